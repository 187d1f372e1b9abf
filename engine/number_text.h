// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a typed text becomes a number and a number becomes a text.
//
// Texts are UTF-8.  Apart from the decimal separator, every character that
// carries meaning is ASCII.  The rules compute in the 80-bit extended format
// (64-bit significand, see extended.h), every operation rounded to nearest
// with ties to even, and hand doubles in and out.  P(n) is ten to the power
// n rounded to extended (exact up to n = 27); the rules use only P(0) to
// P(31), P(32·j) for j = 1..15 and P(512·j) for j = 1..9.
//
// The examples below take the comma as the decimal separator.
//
// Number grammar (ReadNumber, ReadNumberStatus), left to right over the whole
// text:
//   G1. Any number of spaces (character 32 only).
//   G2. An optional sign, "+" or "-".
//   G3. Integer digits "0" to "9", any number, none at all allowed.
//   G4. Optionally the decimal separator, then fraction digits, any number,
//       none at all allowed.  G3 and G4 together take at least one
//       character: "," and "-," are numbers (zero), "" and "-" are not.
//   G5. Optionally an exponent: "E" or "e", an optional "+" or "-", then
//       digits, taken while the exponent read so far is below 500 (the digit
//       that brings it to 500 or more is the last one taken).  No digits at
//       all count as 0: "5e" and "5E+" are 5.  "1e5000" stops after "1e500"
//       and leaves a "0" over, so it is no number.
//   G6. Any number of spaces.
//   G7. The end of the text; anything left over makes the text no number.
//   Not numbers therefore: "1 000", "\t5", "- 5", "5 e3", "0x10", "INF",
//   "NAN", and "2.5" while the separator is the comma.
//
// Value of a number text:
//   R1. v := 0; for every digit d, integer digits then fraction digits:
//       v := v × 10, then v := v + d, each rounded to extended (exact up to
//       19 digits).
//   R2. k := the exponent with its sign, minus the number of fraction digits.
//   R3. Scale v by ten to the power |k|, multiplying for k > 0 and dividing
//       for k < 0, in up to three steps, each rounded to extended: by
//       P(|k| mod 32); then by P(32·((|k| div 32) mod 16)) unless that is
//       P(0); then by P(512·(|k| div 512)) unless that is P(0).
//   R4. Negate v for a "-" sign ("-0" gives negative zero).
//   R5. If R1 or R3 overflowed the extended range (about 1.19 × 10^4932),
//       the text is no number.  An underflow is no error.
//   R6. Round v to double: beyond the largest double it is an overflow
//       (EOverflow); below the smallest it becomes subnormal or zero.
//   Worked example: "  -12,5e-3 " has digits 1, 2, 5 (v = 125), one fraction
//   digit and the exponent -3, so k = -4; v ÷ P(4) = 0.0125 rounded to
//   extended, negated, rounded to double: -0.0125.
//   "1e400": v = 1, k = 400, v × P(16) × P(384) = 10^400, a number (below
//   the extended limit) but beyond the double range: EOverflow.
//   "1e4999": R3 overflows the extended range: no number (EConvertError).
//
// Writing a double x (WriteNumber), with the current decimal separator:
//   W1. Zero of either sign: "0".  Infinities "INF" and "-INF", a NaN "NAN"
//       (the conversion procedure never hands these over).
//   W2. 18 leading digits D and the decimal exponent N, |x| ≈ 0.D × 10^N:
//       1. e2 with 2^e2 <= |x| < 2^(e2+1) (a subnormal has its true e2);
//       2. N := floor(e2 × 19728 / 65536) + 1, an estimate of the number of
//          integer digits of |x|;
//       3. y := |x| scaled by ten to the power 18 − N as in R3, rounded to an
//          integer, ties to even;
//       4. if y >= 10^18: y := y ÷ 10 rounded to extended, rounded to an
//          integer again, and N := N + 1;
//       5. D := y in exactly 18 digits, with leading zeros where y is shorter.
//       19728 / 65536 is a little below log10(2).  For e2 >= 0 the estimate
//       can fall one short, which 4 puts right.  For e2 < 0 it can be one too
//       high, which nothing puts right: y then has 17 digits and D starts
//       with "0", which the text keeps (2^-681 is written
//       "0,99671949510976E-205").
//   W3. Cut to 15 significant digits: if the 16th digit of D is 5 or more,
//       add 1 to the first 15 digits, carrying to the left (a carry out of
//       the first digit leaves "1" and adds 1 to N); then drop trailing
//       zeros.  S is what is left, 1 to 15 digits.  The 16th digit is that of
//       D, not of the exact value: 1.365426782339215 (exactly
//       1.3654267823392149949...) has D = 136542678233921500 and is written
//       "1,36542678233922".
//   W4. Lay out: N > 15 or N < -3: scientific, the first digit of S, the
//       separator and the other digits when there are any, "E" and N − 1
//       ("1E15", "1,5E-5", "1,79769313486232E308"); 1 <= N <= 15: the first
//       N digits of S, filled up with "0", then the separator and the rest
//       ("123456,789", "150"); -3 <= N <= 0: "0", the separator, −N zeros,
//       S ("0,0001", "0,333333333333333").
//   W5. A negative x gets "-" in front.
//   Worked example: x = 2.5: e2 = 1, N = 1, y = 2.5 × P(17) =
//   250000000000000000, D = "250000000000000000", S = "25", "2,5".
//   x = 99999999999999.99 (the double 99999999999999.984375): e2 = 46,
//   N = 14, y = x × P(4) = 999999999999999843.75 rounded to
//   999999999999999844; its 16th digit 8 carries through all 15 nines, so
//   S = "1" with N = 15: "100000000000000".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace welmiar {

// The separator settings: two single characters (Unicode code points).  The
// defaults apply whenever the regional settings cannot be read or give a
// separator that is not exactly one character.
struct Separators {
  char32_t decimal = U'.';
  char32_t thousands = U',';
};
inline constexpr Separators kDefaultSeparators{};

// The locale conversion behind ReadNumberLocale: returns 0 and sets `value`
// for a text it reads, otherwise a non-zero result code (see errors.h):
// a type mismatch for a text it cannot read, an overflow for a value beyond
// the double range.  An empty one stands for the built-in one, which reads
// the number grammar with the current separators and so gives the same
// results as ReadNumberStatus.
using LocaleReader = std::function<std::uint32_t(std::string_view text, double& value)>;

// Everything process-wide that the number rules read, in one place: the
// separator settings and the locale conversion.  Every reading and writing
// uses the settings current at that moment; there is no other copy of them.
// The program sets them at start and again when the regional settings change.
struct NumberSettings {
  Separators separators;
  LocaleReader localeReader;
};

const NumberSettings& CurrentNumberSettings();
void SetNumberSettings(NumberSettings settings);
// One part of the settings each; the other part stays.
Separators CurrentSeparators();
void SetSeparators(Separators s);
void SetLocaleReader(LocaleReader reader);

// Keeps the settings current at its construction and puts them back when it
// goes out of scope: a test that changes the settings holds one.
class NumberSettingsScope {
 public:
  NumberSettingsScope() : m_saved(CurrentNumberSettings()) {}
  ~NumberSettingsScope() { SetNumberSettings(std::move(m_saved)); }
  NumberSettingsScope(const NumberSettingsScope&) = delete;
  NumberSettingsScope& operator=(const NumberSettingsScope&) = delete;

 private:
  NumberSettings m_saved;
};

// Where LoadSeparators gets the regional settings from.  Each query returns
// the setting's text (UTF-8) and true, or false when the setting cannot be
// read.  A text that is not exactly one character counts as a failed query.
struct SeparatorSource {
  virtual ~SeparatorSource() = default;
  virtual bool thousandsSeparator(std::string& out) = 0;
  virtual bool decimalSeparator(std::string& out) = 0;
};

// Queries the thousands and then the decimal separator; each successful query
// sets its setting, each failed one sets the default.
void LoadSeparators(SeparatorSource& source);

// Reads a number by the grammar G1 to G7 with the current decimal separator
// and gives its value by R1 to R6.
// Precondition: none; any text.
// Errors:
//   EConvertError "'%s' is not a valid floating point value" (the whole text)
//     for a text that is not a number, or whose value overflows the extended
//     range ("1e4999", "abc", "1 000", "2.5" with the comma as separator);
//   EOverflow "Floating point overflow" for a number beyond the double range
//     ("1e400").
// Example: with the comma, ReadNumber("  2,5e-3 ") == 0.0025.
double ReadNumber(std::string_view text);

// As ReadNumber, without exceptions: Ok with `value` set, or the error that
// ReadNumber would throw (NotANumber: EConvertError; Overflow: EOverflow),
// leaving `value` alone.  The program reads numbers this way; ReadNumber
// states the rule with the errors it names.
enum class ReadStatus { Ok, NotANumber, Overflow };
ReadStatus ReadNumberStatus(std::string_view text, double& value);

// Whether `text` is a number by the grammar G1 to G7 alone, with `decimal`
// (UTF-8) as the decimal separator instead of the current one: the value
// rules are not asked, so "1e4999" is one although R5 refuses its value.
// For a reader that takes texts apart before the number rules read them (the
// query reader, whose separators are its own).
//   IsNumberText("-2,5e3", ",") and IsNumberText("5e", ",") are true;
//   IsNumberText("2.5", ","), IsNumberText("1e5000", ",") and
//   IsNumberText("", ",") are false.
bool IsNumberText(std::string_view text, std::string_view decimal);

// Writes a double by W1 to W5: 15 significant digits and the current decimal
// separator, fixed notation from 0.0001 up to below 1E15, scientific notation
// otherwise; no thousands separators, no trailing zeros, no "+".
// Examples with the comma: 2.5 -> "2,5", 1/3 -> "0,333333333333333",
// 0.00001 -> "1E-5", DBL_MAX -> "1,79769313486232E308", -0.0 -> "0".
std::string WriteNumber(double value);

// Reads with the locale conversion first; when it fails, with the grammar
// (whose EOverflow escapes); when both fail, throws the error of the locale
// conversion's result code (EVariantTypeCastError "Could not convert variant
// of type (String) into type (Double)" for a text that is no number).
double ReadNumberLocale(std::string_view text);

// The same-unit conversion: ReadNumberLocale, times the integer 1,
// WriteNumber.  True with the text in `result`, or false with the message of
// the error ReadNumberLocale would throw in `error`, and `result` left alone.
//   "2,50" -> true, "2,5";  "abc" -> false,
//   "Could not convert variant of type (String) into type (Double)".
bool SameUnitConvert(std::string_view text, std::string& result, std::string& error);

}  // namespace welmiar
