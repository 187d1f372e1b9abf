// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The number text rules step by step, as number_text.h numbers them (G, R
// and W), over the one copy of the process-wide settings.
#include "engine/number_text.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/errors.h"
#include "engine/extended.h"
#include "engine/utf8.h"

namespace welmiar {
namespace {

using ext::Extended;

// The process-wide settings, with the decimal separator encoded once as
// UTF-8 for the reading and writing steps.
struct SettingsState {
  NumberSettings settings;
  char decimalUtf8[5] = ".";
  std::size_t decimalLength = 1;
};
SettingsState g_state;

// A text that holds exactly one well-formed UTF-8 character.
bool SingleCharacter(std::string_view text, char32_t& out) {
  std::size_t i = 0;
  return !text.empty() && DecodeUtf8(text, i, out) && i == text.size();
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// R3 (and W2.3): v scaled by ten to the power k in up to three steps, each
// rounded: P(|k| mod 32), then P(32·((|k| div 32) mod 16)), then
// P(512·(|k| div 512)).
Extended ScaleByPowerOfTen(Extended v, std::int64_t k) {
  if (k == 0) return v;
  const bool up = k > 0;
  const std::uint64_t a = up ? static_cast<std::uint64_t>(k) : 0 - static_cast<std::uint64_t>(k);
  auto step = [&](int n) {
    v = up ? ext::MultiplyByPowerOfTen(v, n) : ext::DivideByPowerOfTen(v, n);
  };
  step(static_cast<int>(a % 32));
  if ((a / 32) % 16 != 0) step(static_cast<int>(32 * ((a / 32) % 16)));
  std::uint64_t big = a / 512;
  // Powers beyond 10^5119 only arise from texts with thousands of fraction
  // digits; they are divided out 10^4608 at a time, which keeps the value
  // as close to the true quotient as the largest power allows.
  while (big > 9) {
    step(9 * 512);
    big -= 9;
    if (ext::IsZero(v)) return v;
  }
  if (big != 0) step(static_cast<int>(512 * big));
  return v;
}

// The grammar G1 to G7 over `text` with `decimal` (UTF-8) as the separator,
// and with `kValue` the value R1 to R6 into `value`: Overflow only from the
// final rounding.  Without it the grammar alone: Ok for every text it takes,
// whatever R5 would say of its value, and `value` untouched.  One reading,
// so that the query reader's question "is this word a number?" is the
// rule's own.
template <bool kValue>
ReadStatus Read(std::string_view text, std::string_view decimal, double& value) {
  const char* s = text.data();
  const std::size_t n = text.size();
  std::size_t i = 0;

  // G1: leading spaces.  G2: sign.
  while (i < n && s[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

  // G3 and G4: integer digits, separator, fraction digits; R1: the value is
  // built digit by digit in extended, and stays infinite once it overflows.
  // While it is an integer below 2^64 both operations of a digit are exact
  // in extended, so up to there (19 digits at least) it is built in a plain
  // 64-bit integer and moved to extended once: the same value, several times
  // quicker on the long texts people paste.
  constexpr std::uint64_t kWholeLimit = (std::numeric_limits<std::uint64_t>::max() - 9) / 10;
  std::uint64_t whole = 0;  // the value while inExtended is false
  bool inExtended = false;
  Extended v;
  bool taken = false;
  bool overflow = false;
  std::int64_t fractionDigits = 0;
  auto digits = [&](bool fraction) {
    const std::size_t first = i;
    std::size_t k = i;
    if constexpr (kValue) {
      if (!inExtended) {
        std::uint64_t w = whole;
        while (k < n && IsDigit(s[k]) && w <= kWholeLimit) w = w * 10 + (s[k++] - '0');
        whole = w;
        if (k < n && IsDigit(s[k])) {
          v = ext::FromInteger(whole);
          inExtended = true;
        }
      }
    }
    for (; k < n && IsDigit(s[k]); ++k) {
      if constexpr (kValue) {
        if (!overflow) {
          v = ext::TimesTenPlusDigit(v, s[k] - '0');
          overflow = ext::IsInfinite(v);
        }
      }
    }
    i = k;
    if (fraction) fractionDigits += static_cast<std::int64_t>(k - first);
    if (k != first) taken = true;
  };
  digits(false);
  if (n - i >= decimal.size() && std::memcmp(s + i, decimal.data(), decimal.size()) == 0) {
    i += decimal.size();
    taken = true;
    digits(true);
  }
  if (!taken) return ReadStatus::NotANumber;

  // G5: the exponent.  Digits are taken while the value read so far is below
  // 500, so it never exceeds 4999.
  std::int64_t exponent = 0;
  if (i < n && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
    while (i < n && IsDigit(s[i]) && exponent < 500) exponent = exponent * 10 + (s[i++] - '0');
    if (negativeExponent) exponent = -exponent;
  }

  // G6 and G7: trailing spaces, then the end of the text.
  while (i < n && s[i] == ' ') ++i;
  if (i != n) return ReadStatus::NotANumber;
  if constexpr (!kValue) {
    return ReadStatus::Ok;
  } else {
    // R5 for R1.
    if (overflow) return ReadStatus::NotANumber;
    if (!inExtended) v = ext::FromInteger(whole);
    // R2 and R3: scale by the exponent less the fraction digits; R5.
    v = ScaleByPowerOfTen(v, exponent - fractionDigits);
    if (ext::IsInfinite(v)) return ReadStatus::NotANumber;
    // R4: the sign (exact, so it may come before the rounding).
    if (negative) v = ext::Negate(v);
    // R6: round to double.
    double d;
    if (!ext::ToDouble(v, d)) return ReadStatus::Overflow;
    value = d;
    return ReadStatus::Ok;
  }
}

// The number rules' reading with the current decimal separator.
ReadStatus Read(std::string_view text, double& value) {
  return Read<true>(text, {g_state.decimalUtf8, g_state.decimalLength}, value);
}

std::uint32_t BuiltInLocaleReader(std::string_view text, double& value) {
  switch (Read(text, value)) {
    case ReadStatus::Ok:
      return locale_code::kOk;
    case ReadStatus::NotANumber:
      return locale_code::kTypeMismatch;
    case ReadStatus::Overflow:
      break;
  }
  return locale_code::kOverflow;
}

}  // namespace

const NumberSettings& CurrentNumberSettings() {
  return g_state.settings;
}

void SetNumberSettings(NumberSettings settings) {
  SetSeparators(settings.separators);
  SetLocaleReader(std::move(settings.localeReader));
}

Separators CurrentSeparators() {
  return g_state.settings.separators;
}

void SetSeparators(Separators s) {
  g_state.settings.separators = s;
  const std::string decimal = EncodeUtf8(s.decimal);
  std::memcpy(g_state.decimalUtf8, decimal.data(), decimal.size());
  g_state.decimalUtf8[decimal.size()] = '\0';
  g_state.decimalLength = decimal.size();
}

void SetLocaleReader(LocaleReader reader) {
  g_state.settings.localeReader = std::move(reader);
}

void LoadSeparators(SeparatorSource& source) {
  Separators s = kDefaultSeparators;
  std::string text;
  char32_t c;
  if (source.thousandsSeparator(text) && SingleCharacter(text, c)) s.thousands = c;
  text.clear();
  if (source.decimalSeparator(text) && SingleCharacter(text, c)) s.decimal = c;
  SetSeparators(s);
}

ReadStatus ReadNumberStatus(std::string_view text, double& value) {
  return Read(text, value);
}

bool IsNumberText(std::string_view text, std::string_view decimal) {
  double unused = 0;
  return Read<false>(text, decimal, unused) == ReadStatus::Ok;
}

double ReadNumber(std::string_view text) {
  double value = 0;
  switch (Read(text, value)) {
    case ReadStatus::Ok:
      return value;
    case ReadStatus::NotANumber:
      throw EConvertError(NotAFloatingPointValueMessage(text));
    case ReadStatus::Overflow:
      break;
  }
  throw EOverflow();
}

std::string WriteNumber(double x) {
  // W1: zero, infinities and NaN.
  if (x == 0) return "0";
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";

  // W2: 18 leading digits and the decimal exponent N, |x| ≈ 0.D × 10^N.
  const double ax = std::fabs(x);
  int binaryExponent;
  std::frexp(ax, &binaryExponent);  // ax = m·2^e with 0.5 <= m < 1
  const int e2 = binaryExponent - 1;
  // W2.2: floor(e2 · 19728 / 65536) + 1 (the shift floors negative values
  // too).  19728/65536 is a little below log10(2), so N may be one too small
  // for e2 >= 0, which W2.4 corrects, and one too large for some e2 < 0
  // (just above 2^-681, say), which nothing corrects: y then has only 17
  // digits, D starts with "0" and the text shows that zero.  The rules say
  // so; it is not to be fixed here.
  int N = ((e2 * 19728) >> 16) + 1;
  // W2.3 and W2.4.
  std::uint64_t y = ext::RoundToInteger(ScaleByPowerOfTen(ext::FromDouble(ax), 18 - N));
  constexpr std::uint64_t k1e18 = 1000000000000000000ull;
  if (y >= k1e18) {
    y = ext::RoundToInteger(ext::DivideByTen(ext::FromInteger(y)));
    ++N;
  }
  // W2.5: D with leading zeros.
  char D[18];
  for (int i = 17; i >= 0; --i, y /= 10) D[i] = static_cast<char>('0' + y % 10);

  // W3: cut to 15 significant digits, rounding on the 16th.
  char S[15];
  int length = 15;
  std::memcpy(S, D, 15);
  if (D[15] >= '5') {
    int i = 14;
    while (i >= 0 && S[i] == '9') S[i--] = '0';
    if (i >= 0) {
      ++S[i];
    } else {
      S[0] = '1';
      length = 1;
      ++N;
    }
  }
  while (length > 1 && S[length - 1] == '0') --length;

  // W4: lay out, into a buffer of the longest text ("-", 15 digits, a
  // separator of up to 4 bytes, "E-324"), so that the string is made once and
  // a short result needs no allocation.
  char out[32];
  std::size_t len = 0;
  const auto put = [&](const char* p, std::size_t count) {
    std::memcpy(out + len, p, count);
    len += count;
  };
  const auto zeros = [&](int count) {
    std::memset(out + len, '0', static_cast<std::size_t>(count));
    len += static_cast<std::size_t>(count);
  };
  if (x < 0) out[len++] = '-';  // W5
  const char* sep = g_state.decimalUtf8;
  const std::size_t sepLength = g_state.decimalLength;
  const auto count = [](int c) { return static_cast<std::size_t>(c); };
  if (N > 15 || N < -3) {
    out[len++] = S[0];
    if (length > 1) {
      put(sep, sepLength);
      put(S + 1, count(length - 1));
    }
    out[len++] = 'E';
    int e = N - 1;
    if (e < 0) {
      out[len++] = '-';
      e = -e;
    }
    char digits[8];
    int k = 0;
    do {
      digits[k++] = static_cast<char>('0' + e % 10);
      e /= 10;
    } while (e != 0);
    while (k > 0) out[len++] = digits[--k];
  } else if (N >= 1) {
    if (length <= N) {
      put(S, count(length));
      zeros(N - length);
    } else {
      put(S, count(N));
      put(sep, sepLength);
      put(S + N, count(length - N));
    }
  } else {
    out[len++] = '0';
    put(sep, sepLength);
    zeros(-N);
    put(S, count(length));
  }
  return std::string(out, len);
}

namespace {

// ReadNumberLocale without throwing: Ok with `value`, Overflow for the
// grammar's overflow, NotANumber with the locale conversion's result code.
ReadStatus ReadLocale(std::string_view text, double& value, std::uint32_t& code) {
  const LocaleReader& reader = g_state.settings.localeReader;
  code = reader ? reader(text, value) : BuiltInLocaleReader(text, value);
  if (code == locale_code::kOk) return ReadStatus::Ok;
  return Read(text, value);
}

}  // namespace

double ReadNumberLocale(std::string_view text) {
  double value = 0;
  std::uint32_t code;
  switch (ReadLocale(text, value, code)) {
    case ReadStatus::Ok:
      return value;
    case ReadStatus::Overflow:
      throw EOverflow();
    case ReadStatus::NotANumber:
      break;
  }
  ThrowLocaleError(code);
}

bool SameUnitConvert(std::string_view text, std::string& result, std::string& error) {
  double value = 0;
  std::uint32_t code;
  switch (ReadLocale(text, value, code)) {
    case ReadStatus::Ok: {
      // Times the integer 1 taken as a double, which leaves every value as it is.
      const double one = 1;
      result = WriteNumber(value * one);
      return true;
    }
    case ReadStatus::Overflow:
      error = Tr(kFloatingPointOverflowMessage);
      return false;
    case ReadStatus::NotANumber:
      break;
  }
  error = LocaleErrorMessage(code);
  return false;
}

}  // namespace welmiar
