// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The separators and the locale's name from GetLocaleInfoEx for the user's
// default locale, never from the environment.
#include "winlocale/windows_locale.h"

#include <windows.h>

#include <optional>
#include <string>

#include "winlocale/locale_reader.h"
#include "winlocale/windows_text.h"

namespace welmiar {
namespace {

// One text of the user's regional settings, UTF-8; nullopt when Windows gives none.
std::optional<std::string> UserSetting(LCTYPE what) {
  wchar_t buffer[LOCALE_NAME_MAX_LENGTH] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, what, buffer, LOCALE_NAME_MAX_LENGTH);
  if (length <= 0) return std::nullopt;
  return Utf8FromWide({buffer, static_cast<std::size_t>(length - 1)});  // without the null
}

}  // namespace

void UseSystemRegionalSettings() {
  UseRegionalSettings(UserSetting(LOCALE_SDECIMAL), UserSetting(LOCALE_STHOUSAND),
                      UserSetting(LOCALE_SNAME).value_or(""));
}

}  // namespace welmiar
