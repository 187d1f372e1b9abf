#include "engine/number_text.h"

#include <cmath>
#include <cstring>

#include "engine/errors.h"
#include "engine/extended.h"

namespace welmiar {
namespace {

using ext::Extended;

// The separator settings and the decimal separator encoded once as UTF-8.
struct SeparatorState {
  Separators chars;
  char decimalUtf8[5] = ".";
  std::size_t decimalLength = 1;
};
SeparatorState g_separators;

LocaleReader g_localeReader = nullptr;

std::size_t EncodeUtf8(char32_t c, char* out) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (c >> 18));
  out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

// Decodes a text that must hold exactly one well-formed UTF-8 character.
bool SingleCharacter(const std::string& text, char32_t& out) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t n = text.size();
  if (n == 0) return false;
  std::size_t len;
  char32_t c;
  if (s[0] < 0x80) {
    len = 1, c = s[0];
  } else if ((s[0] & 0xE0) == 0xC0) {
    len = 2, c = s[0] & 0x1F;
  } else if ((s[0] & 0xF0) == 0xE0) {
    len = 3, c = s[0] & 0x0F;
  } else if ((s[0] & 0xF8) == 0xF0) {
    len = 4, c = s[0] & 0x07;
  } else {
    return false;
  }
  if (n != len) return false;
  for (std::size_t i = 1; i < len; ++i) {
    if ((s[i] & 0xC0) != 0x80) return false;
    c = (c << 6) | (s[i] & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  out = c;
  return true;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// v scaled by ten to the power k in up to three steps, each rounded:
// P(|k| mod 32), then P(32·((|k| div 32) mod 16)), then P(512·(|k| div 512)).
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

enum class ReadResult { Ok, NotANumber };

// Steps 1 to 6 of reading; throws EOverflow only from the final rounding.
ReadResult Read(std::string_view text, double& value) {
  const char* s = text.data();
  const std::size_t n = text.size();
  std::size_t i = 0;

  // Step 1: leading spaces.  Step 2: sign.
  while (i < n && s[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

  // Steps 3 and 4: integer digits, separator, fraction digits; the value is
  // built digit by digit in extended, and stays infinite once it overflows.
  Extended v;
  bool taken = false;
  bool overflow = false;
  std::int64_t fractionDigits = 0;
  auto digits = [&](bool fraction) {
    while (i < n && IsDigit(s[i])) {
      if (!overflow) {
        v = ext::TimesTenPlusDigit(v, s[i] - '0');
        overflow = ext::IsInfinite(v);
      }
      if (fraction) ++fractionDigits;
      taken = true;
      ++i;
    }
  };
  digits(false);
  const auto& sep = g_separators;
  if (n - i >= sep.decimalLength && std::memcmp(s + i, sep.decimalUtf8, sep.decimalLength) == 0) {
    i += sep.decimalLength;
    taken = true;
    digits(true);
  }
  if (!taken) return ReadResult::NotANumber;

  // Step 5 of the grammar: the exponent.  Digits are taken while the value
  // read so far is below 500, so it never exceeds 4999.
  std::int64_t exponent = 0;
  if (i < n && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
    while (i < n && IsDigit(s[i]) && exponent < 500) exponent = exponent * 10 + (s[i++] - '0');
    if (negativeExponent) exponent = -exponent;
  }

  // Steps 6 and 7: trailing spaces, then the end of the text.
  while (i < n && s[i] == ' ') ++i;
  if (i != n || overflow) return ReadResult::NotANumber;

  // Value steps 2 and 3: scale by the exponent less the fraction digits.
  v = ScaleByPowerOfTen(v, exponent - fractionDigits);
  if (ext::IsInfinite(v)) return ReadResult::NotANumber;
  // Step 4: the sign (exact, so it may come before the rounding).
  if (negative) v = ext::Negate(v);
  // Step 6: round to double.
  double d;
  if (!ext::ToDouble(v, d)) throw EOverflow();
  value = d;
  return ReadResult::Ok;
}

std::uint32_t BuiltInLocaleReader(std::string_view text, double& value) {
  try {
    return TryReadNumber(text, value) ? locale_code::kOk : locale_code::kTypeMismatch;
  } catch (const EOverflow&) {
    return locale_code::kOverflow;
  }
}

}  // namespace

Separators CurrentSeparators() {
  return g_separators.chars;
}

void SetSeparators(Separators s) {
  g_separators.chars = s;
  g_separators.decimalLength = EncodeUtf8(s.decimal, g_separators.decimalUtf8);
  g_separators.decimalUtf8[g_separators.decimalLength] = '\0';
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

double ReadNumber(std::string_view text) {
  double value = 0;
  if (Read(text, value) != ReadResult::Ok) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
  }
  return value;
}

bool TryReadNumber(std::string_view text, double& value) {
  return Read(text, value) == ReadResult::Ok;
}

std::string WriteNumber(double x) {
  // Step 1: zero, infinities and NaN.
  if (x == 0) return "0";
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";

  // Step 2: 18 leading digits and the decimal exponent N, |x| ≈ 0.D × 10^N.
  const double ax = std::fabs(x);
  int binaryExponent;
  std::frexp(ax, &binaryExponent);  // ax = m·2^e with 0.5 <= m < 1
  const int e2 = binaryExponent - 1;
  int N = ((e2 * 19728) >> 16) + 1;  // floor(e2 · 19728 / 65536) + 1
  std::uint64_t y = ext::RoundToInteger(ScaleByPowerOfTen(ext::FromDouble(ax), 18 - N));
  constexpr std::uint64_t k1e18 = 1000000000000000000ull;
  if (y >= k1e18) {
    y = ext::RoundToInteger(ext::DivideByTen(ext::FromInteger(y)));
    ++N;
  }
  char D[18];
  for (int i = 17; i >= 0; --i, y /= 10) D[i] = static_cast<char>('0' + y % 10);

  // Step 3: cut to 15 significant digits, rounding on the 16th.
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

  // Step 4: lay out.
  std::string out;
  out.reserve(32);
  if (x < 0) out += '-';  // step 5
  const std::string_view sep(g_separators.decimalUtf8, g_separators.decimalLength);
  if (N > 15 || N < -3) {
    out += S[0];
    if (length > 1) {
      out += sep;
      out.append(S + 1, length - 1);
    }
    out += 'E';
    out += std::to_string(N - 1);
  } else if (N >= 1) {
    if (length <= N) {
      out.append(S, length);
      out.append(N - length, '0');
    } else {
      out.append(S, N);
      out += sep;
      out.append(S + N, length - N);
    }
  } else {
    out += '0';
    out += sep;
    out.append(-N, '0');
    out.append(S, length);
  }
  return out;
}

void SetLocaleReader(LocaleReader reader) {
  g_localeReader = reader;
}

double ReadNumberLocale(std::string_view text) {
  double value = 0;
  const LocaleReader reader = g_localeReader ? g_localeReader : BuiltInLocaleReader;
  const std::uint32_t code = reader(text, value);
  if (code == locale_code::kOk) return value;
  if (TryReadNumber(text, value)) return value;
  ThrowLocaleError(code);
}

std::string SameUnitConvert(std::string_view text) {
  const double value = ReadNumberLocale(text);
  const double one = 1;
  return WriteNumber(value * one);
}

}  // namespace welmiar
