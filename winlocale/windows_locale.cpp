// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The separators and the locale's name from GetLocaleInfoEx for the user's
// default locale, never from the environment.
#include "winlocale/windows_locale.h"

#include <windows.h>

#include <string>

#include "engine/number_text.h"
#include "winlocale/locale_reader.h"
#include "winlocale/windows_text.h"

namespace welmiar {
namespace {

// One text of the user's regional settings, UTF-8; false when Windows gives none.
bool UserSetting(LCTYPE what, std::string& out) {
  wchar_t buffer[LOCALE_NAME_MAX_LENGTH] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, what, buffer, LOCALE_NAME_MAX_LENGTH);
  if (length <= 0) return false;
  out = Utf8FromWide({buffer, static_cast<std::size_t>(length - 1)});  // without the null
  return true;
}

class WindowsSeparatorSource : public SeparatorSource {
 public:
  bool thousandsSeparator(std::string& out) override { return UserSetting(LOCALE_STHOUSAND, out); }
  bool decimalSeparator(std::string& out) override { return UserSetting(LOCALE_SDECIMAL, out); }
};

}  // namespace

void UseSystemRegionalSettings() {
  WindowsSeparatorSource source;
  LoadSeparators(source);
  std::string decimal = ".", thousands = ",", name;
  UserSetting(LOCALE_SDECIMAL, decimal);
  UserSetting(LOCALE_STHOUSAND, thousands);
  UserSetting(LOCALE_SNAME, name);
  SetLocaleReader(SeparatorLocaleReader(decimal, thousands, MinimumGroupingOf(name)));
}

}  // namespace welmiar
