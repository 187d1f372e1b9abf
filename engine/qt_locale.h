// The regional settings as Qt sees them (QLocale::system(): LC_ALL, then
// LC_NUMERIC, then LANG).  The only part of the engine that needs Qt.
#pragma once

#include <cstdint>
#include <string_view>

namespace welmiar {

// Loads the separator settings from QLocale::system().  Call it before the
// first conversion and again whenever Qt announces a locale change.
void LoadSystemSeparators();

// The locale conversion through QLocale::system(), with the contract of
// LocaleReader: 0 and the value for a finite number it reads; a type mismatch
// for a text it cannot read ("inf" and "nan" included); an overflow for a
// value beyond the double range.  Groups of three digits separated by the
// user's thousands separator are read too ("1 000" in Polish).
std::uint32_t ReadWithSystemLocale(std::string_view text, double& value);

// LoadSystemSeparators, and ReadWithSystemLocale installed as the locale
// conversion: what the window and the command line call at start.
void UseSystemRegionalSettings();

}  // namespace welmiar
