// How a typed text becomes a number and a number becomes a text.
//
// Texts are UTF-8.  Apart from the decimal separator, every character that
// carries meaning is ASCII.  The rules compute in the 80-bit extended format
// (64-bit significand) and hand doubles in and out; see extended.h.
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
// results as TryReadNumber.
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

// Reads a number by the number grammar with the current decimal separator.
// Precondition: none; any text.
// Errors:
//   EConvertError "'%s' is not a valid floating point value" (the whole text)
//     for a text that is not a number, or whose value overflows the extended
//     range ("1e4999", "abc", "1 000", "2.5" with the comma as separator);
//   EOverflow "Floating point overflow" for a number beyond the double range
//     ("1e400").
// Example: with the comma, ReadNumber("  2,5e-3 ") == 0.0025.
double ReadNumber(std::string_view text);

// As ReadNumber, but returns false (leaving `value` alone) where ReadNumber
// throws EConvertError.  Still throws EOverflow.
bool TryReadNumber(std::string_view text, double& value);

// As ReadNumber, without exceptions: Ok with `value` set, or the error that
// ReadNumber would throw (NotANumber: EConvertError; Overflow: EOverflow),
// leaving `value` alone.  For callers on which a failure is common.
enum class ReadStatus { Ok, NotANumber, Overflow };
ReadStatus ReadNumberStatus(std::string_view text, double& value);

// Writes a double with 15 significant digits and the current decimal
// separator: fixed notation from 0.0001 up to below 1E15, scientific notation
// otherwise; no thousands separators, no trailing zeros, no "+".
// Examples with the comma: 2.5 -> "2,5", 1/3 -> "0,333333333333333",
// 0.00001 -> "1E-5", DBL_MAX -> "1,79769313486232E308", -0.0 -> "0".
std::string WriteNumber(double value);

// Reads with the locale conversion first; when it fails, with TryReadNumber
// (whose EOverflow escapes); when both fail, throws the error of the locale
// conversion's result code (EVariantTypeCastError "Could not convert variant
// of type (String) into type (Double)" for a text that is no number).
double ReadNumberLocale(std::string_view text);

// The same-unit conversion: ReadNumberLocale, times the integer 1, WriteNumber.
// Errors as ReadNumberLocale.
std::string SameUnitConvert(std::string_view text);

}  // namespace welmiar
