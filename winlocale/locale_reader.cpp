// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's reading of numbers written again over UTF-8 texts: white space,
// sign, digits, groups of three, separators and exponent as Qt takes them.
#include "winlocale/locale_reader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/digit_groups.h"
#include "engine/errors.h"
#include "engine/number_text.h"
#include "engine/utf8.h"

namespace welmiar {
namespace {

// The characters QChar::isSpace counts as white space.
bool IsSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

// `text` without the white space at both ends; an empty view when the text
// is not well-formed UTF-8.
std::string_view Trimmed(std::string_view text, bool& valid) {
  valid = IsValidUtf8(text);
  if (!valid) return {};
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t next = begin;
    char32_t c = 0;
    DecodeUtf8(text, next, c);
    if (!IsSpace(c)) break;
    begin = next;
  }
  std::size_t end = begin;  // past the last character that is no space
  for (std::size_t next = begin; next < text.size();) {
    char32_t c = 0;
    DecodeUtf8(text, next, c);
    if (!IsSpace(c)) end = next;
  }
  return text.substr(begin, end - begin);
}

}  // namespace

int MinimumGroupingOf(std::string_view name) {
  // The languages (and language-territory pairs) whose four-digit numbers
  // stay ungrouped in the locale data the Linux build reads numbers with.
  static constexpr std::string_view kTwo[] = {"pl", "bg", "lv", "et", "ka", "sq"};
  static constexpr std::string_view kTwoInTerritory[] = {"es-ES", "pt-PT"};
  std::string normal(name.substr(0, name.find('.')));
  for (char& c : normal) {
    if (c == '_') c = '-';
  }
  const std::string_view language = std::string_view(normal).substr(0, normal.find('-'));
  for (std::string_view l : kTwo) {
    if (language == l) return 2;
  }
  if (language == "es" && normal.size() == 2) return 2;
  for (std::string_view pair : kTwoInTerritory) {
    if (normal == pair) return 2;
  }
  return 1;
}

SeparatorLocaleReader::SeparatorLocaleReader(std::string decimal, std::string thousands,
                                             int minimumGrouping)
    : m_decimal(std::move(decimal)),
      m_thousands(std::move(thousands)),
      m_spaceForThousands(m_thousands == "\u00A0" || m_thousands == "\u202F"),
      m_minimumGrouping(minimumGrouping) {}

std::uint32_t SeparatorLocaleReader::operator()(std::string_view text, double& value) const {
  Parse result = parse(text, value);
  std::string stripped;
  if (result == Parse::NotANumber && StripDigitGroups(text, m_thousands, stripped)) {
    result = parse(stripped, value);
  }
  switch (result) {
    case Parse::Ok:
      return locale_code::kOk;
    case Parse::Overflow:
      return locale_code::kOverflow;
    case Parse::NotANumber:
      break;
  }
  return locale_code::kTypeMismatch;
}

SeparatorLocaleReader::Parse SeparatorLocaleReader::parse(std::string_view text,
                                                          double& value) const {
  bool valid = false;
  const std::string_view s = Trimmed(text, valid);
  if (!valid || s.empty()) return Parse::NotANumber;

  // The number in the form from_chars reads: "[-]digits[.digits][e[-]digits]".
  std::string plain;
  plain.reserve(s.size());
  enum class Part { Integer, Fraction, Exponent } part = Part::Integer;
  bool signAllowed = true;  // at the start and right after the "e"
  bool mantissaDigits = false, exponentDigits = false;
  bool grouped = false;
  int groupDigits = 0;  // digits since the start of the integer part or the last separator
  int firstNonZero = -1;        // index among the mantissa digits
  int integerDigits = 0;
  int mantissaCount = 0;
  bool exponentNegative = false;
  std::string exponent;

  // The integer part ends: after a separator, exactly three digits must follow.
  auto endInteger = [&] { return !grouped || groupDigits == 3; };

  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (IsAsciiDigit(c)) {
      if (part == Part::Exponent) {
        exponentDigits = true;
        if (!(exponent.empty() && c == '0') && exponent.size() < 12) exponent += c;
      } else {
        mantissaDigits = true;
        if (c != '0' && firstNonZero < 0) firstNonZero = mantissaCount;
        ++mantissaCount;
        if (part == Part::Integer) {
          ++integerDigits;
          ++groupDigits;
        }
        plain += c;
      }
      signAllowed = false;
      ++i;
      continue;
    }
    auto at = [&](std::string_view what) { return s.substr(i, what.size()) == what; };
    if (signAllowed && (c == '-' || c == '+' || at("\u2212"))) {
      const bool minus = c != '+';
      if (part == Part::Exponent) {
        exponentNegative = minus;
      } else if (minus) {
        plain += '-';
      }
      i += c == '-' || c == '+' ? 1 : 3;
      signAllowed = false;
      continue;
    }
    signAllowed = false;
    if (part == Part::Integer && !m_decimal.empty() && at(m_decimal)) {
      if (!endInteger()) return Parse::NotANumber;
      part = Part::Fraction;
      plain += '.';
      i += m_decimal.size();
      continue;
    }
    if ((c == 'e' || c == 'E') && part != Part::Exponent) {
      if (!mantissaDigits || (part == Part::Integer && !endInteger())) return Parse::NotANumber;
      part = Part::Exponent;
      signAllowed = true;
      ++i;
      continue;
    }
    std::size_t separator = 0;
    if (!m_thousands.empty() && at(m_thousands)) {
      separator = m_thousands.size();
    } else if (c == ' ' && m_spaceForThousands) {
      separator = 1;
    }
    if (separator > 0 && part == Part::Integer && integerDigits > 0) {
      if (!grouped) {
        if (groupDigits < m_minimumGrouping || groupDigits >= m_minimumGrouping + 3) {
          return Parse::NotANumber;
        }
      } else if (groupDigits != 3) {
        return Parse::NotANumber;
      }
      grouped = true;
      groupDigits = 0;
      i += separator;
      continue;
    }
    return Parse::NotANumber;
  }
  if (!mantissaDigits || (part == Part::Exponent && !exponentDigits)) return Parse::NotANumber;
  if (part == Part::Integer && !endInteger()) return Parse::NotANumber;

  if (firstNonZero < 0) {
    value = plain.starts_with('-') ? -0.0 : 0.0;
    return Parse::Ok;
  }
  // Exponents of more than 11 digits are far beyond any double either way;
  // twelve digits keep that so while from_chars still reads them.
  if (!exponent.empty()) {
    plain += 'e';
    if (exponentNegative) plain += '-';
    plain += exponent;
  }
  double d = 0;
#ifdef __EMSCRIPTEN__
  // emscripten's libc++ reads no floating point with from_chars; its C
  // library's strtod rounds correctly too, and knows no other decimal point
  // than ".", whatever the locale.  A value beyond the range comes back as
  // infinity or 0, which the checks below take as from_chars's error.
  char* end = nullptr;
  d = std::strtod(plain.c_str(), &end);
  const std::errc error{};
#else
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), d);
#endif
  if (end != plain.data() + plain.size()) return Parse::NotANumber;
  // The decimal exponent of the first significant digit, rounded down: beyond
  // the double range one way is an overflow, the other way a value lost to 0.
  long long exponentValue = exponent.empty() ? 0 : std::stoll(exponent);
  if (exponentNegative) exponentValue = -exponentValue;
  const long long magnitude = exponentValue + integerDigits - 1 - firstNonZero;
  if (error == std::errc::result_out_of_range || std::isinf(d) || d == 0) {
    return magnitude > 0 ? Parse::Overflow : Parse::NotANumber;
  }
  if (error != std::errc()) return Parse::NotANumber;
  value = d;
  return Parse::Ok;
}

void UseRegionalSettings(const std::optional<std::string>& decimal,
                         const std::optional<std::string>& thousands, std::string_view localeName) {
  struct Given : SeparatorSource {
    const std::optional<std::string>& decimal;
    const std::optional<std::string>& thousands;
    Given(const std::optional<std::string>& d, const std::optional<std::string>& t)
        : decimal(d), thousands(t) {}
    static bool Take(const std::optional<std::string>& text, std::string& out) {
      if (text) out = *text;
      return text.has_value();
    }
    bool thousandsSeparator(std::string& out) override { return Take(thousands, out); }
    bool decimalSeparator(std::string& out) override { return Take(decimal, out); }
  } source(decimal, thousands);
  LoadSeparators(source);
  SetLocaleReader(SeparatorLocaleReader(decimal.value_or("."), thousands.value_or(","),
                                        MinimumGroupingOf(localeName)));
}

}  // namespace welmiar
