// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks shared by the fuzz targets: what every result text and every error
// of the number rules must look like, whatever the input.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/errors.h"
#include "engine/number_text.h"
#include "engine/utf8.h"

namespace welmiar::fuzz {

// Stops the run with a message; libFuzzer then saves the input as a crash.
[[noreturn]] inline void Fail(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "PROPERTY VIOLATED: %s\n  detail (%zu bytes): '", what, detail.size());
  for (unsigned char c : detail.substr(0, 400)) {
    if (c >= 32 && c != 127) {
      std::fputc(c, stderr);
    } else {
      std::fprintf(stderr, "\\x%02x", c);
    }
  }
  std::fputs("'\n", stderr);
  std::abort();
}

// Separator settings the targets switch between: the Polish and English
// ones, a German-style pair, and two non-ASCII decimal separators.
inline constexpr Separators kSeparatorChoices[] = {
    {U',', U'\u00A0'}, {U'.', U','}, {U',', U'.'}, {U'\u066B', U'\u066C'}, {U'\u00B7', U' '},
};
inline constexpr std::size_t kSeparatorChoiceCount =
    sizeof kSeparatorChoices / sizeof kSeparatorChoices[0];

// What every text that WriteNumber gives for a finite double must be:
// [-]digits[<sep>digits][E[-]digits], never empty, never a "+", never the
// thousands separator, never a zero right before the end of the fraction.
inline void CheckResultText(std::string_view text, Separators sep) {
  if (text.empty()) Fail("empty result text");
  const std::string decimal = EncodeUtf8(sep.decimal);
  const std::string thousands = EncodeUtf8(sep.thousands);
  if (text.find('+') != text.npos) Fail("result holds a '+'", text);
  if (sep.thousands != sep.decimal && text.find(thousands) != text.npos) {
    Fail("result holds the thousands separator", text);
  }
  std::size_t i = 0;
  if (text[i] == '-') ++i;
  const std::size_t mantissaDigits = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  if (i == mantissaDigits) Fail("result does not start with a digit", text);
  if (text.substr(i).starts_with(decimal)) {
    i += decimal.size();
    const std::size_t fraction = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == fraction) Fail("separator without fraction digits", text);
    if (text[i - 1] == '0') Fail("trailing zero after the separator", text);
  }
  if (i < text.size() && text[i] == 'E') {
    ++i;
    if (i < text.size() && text[i] == '-') ++i;
    const std::size_t exponent = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == exponent) Fail("exponent without digits", text);
    if (text[exponent] == '0') Fail("exponent with a leading zero", text);
  }
  if (i != text.size()) Fail("unexpected character in result", text);
  // At most 15 significant digits: leading and trailing zeros aside.
  std::string digits;
  for (char c : text.substr(0, text.find('E'))) {
    if (c >= '0' && c <= '9') digits += c;
  }
  const std::size_t first = digits.find_first_not_of('0');
  const std::size_t last = digits.find_last_not_of('0');
  if (first != digits.npos && last - first + 1 > 15) Fail("more than 15 significant digits", text);
}

// True when WriteNumber's 18 leading digits of |x| start with a zero: the
// rules estimate the decimal exponent N from the binary exponent e2 as
// floor(e2 * 19728 / 65536) + 1, which for e2 < 0 can be one too high, and
// only a value of 10^18 or more is corrected.  Such values (just above a
// power of two that lies below a power of ten, like 2^-681 < 10^-205) are
// written with 14 significant digits, e.g. "0,99671949510976E-205", so
// write, read, write need not give the same text for them.
inline bool LeadingZeroDigits(double x) {
  const double a = std::fabs(x);
  if (a == 0 || !std::isfinite(a)) return false;
  const int e2 = std::ilogb(a);
  const int n = (e2 * 19728 >= 0 ? e2 * 19728 / 65536 : -((-e2 * 19728 + 65535) / 65536)) + 1;
  return static_cast<long double>(a) < std::pow(10.0L, n - 1);
}

// The only characters an accepted number text may hold: spaces, signs,
// digits, "e"/"E" and the decimal separator.
inline bool OnlyNumberCharacters(std::string_view text, Separators sep) {
  const std::string decimal = EncodeUtf8(sep.decimal);
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i).starts_with(decimal)) {
      i += decimal.size();
      continue;
    }
    const char c = text[i++];
    if (!(c == ' ' || c == '+' || c == '-' || c == 'e' || c == 'E' || (c >= '0' && c <= '9'))) {
      return false;
    }
  }
  return true;
}

}  // namespace welmiar::fuzz
