// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's regional settings as Qt sees them (QLocale::system(), which
// follows LC_ALL, then LC_NUMERIC, then LANG), handed to the engine.  The
// only part of the program between the engine and Qt's locale data.
#pragma once

#include <QLocale>
#include <cstdint>
#include <string>
#include <string_view>

namespace welmiar {

// Loads the separator settings from QLocale::system() and installs a
// SystemLocaleReader as the locale conversion.  Call it before the first
// conversion and again whenever Qt announces a locale change.
void UseSystemRegionalSettings();

// The locale conversion through the system locale as it is when the reader
// is made, with the contract of LocaleReader: 0 and the value for a finite
// number it reads; a type mismatch for a text it cannot read ("inf" and "nan"
// included); an overflow for a value beyond the double range.  Groups of
// three digits separated by the user's thousands separator are read too
// ("1 000" in Polish).  Copies are cheap and share the locale.
class SystemLocaleReader {
 public:
  SystemLocaleReader();

  std::uint32_t operator()(std::string_view text, double& value) const;

  // True when the locale writes plain decimals the way ReadPlainDecimal reads
  // them (a one-character decimal point that is no digit, "-" as the minus
  // sign, the digits "0" to "9"), so that such texts are read without Qt.
  bool readsPlainDecimalsWithoutQt() const { return m_plainDecimals; }

 private:
  QLocale m_locale;
  bool m_plainDecimals = false;
  std::string m_point;  // the decimal point, UTF-8
  std::string m_group;  // the group separator, UTF-8
};

// The plain decimals "[-]digits[<point>digits]" with at most 15 significant
// digits and at most 22 fraction digits, read without asking Qt: the digits
// and the power of ten are exact doubles, so one division gives the correctly
// rounded value, which is what Qt answers for such a text.  Returns false for
// every other text, and for zero, whose sign Qt decides.
//   ReadPlainDecimal("-2,5", ",", v) -> true, v == -2.5
//   ReadPlainDecimal("1e5", ",", v)  -> false
bool ReadPlainDecimal(std::string_view text, std::string_view point, double& value);

}  // namespace welmiar
