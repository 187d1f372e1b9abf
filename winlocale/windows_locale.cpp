// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "winlocale/windows_locale.h"

#include <windows.h>

#include <optional>
#include <string>

#include "winlocale/locale_reader.h"

namespace welmiar {
namespace {

std::string ToUtf8(const wchar_t* text, int length) {
  if (length <= 0) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
  return out;
}

// One text of the user's regional settings, UTF-8; nullopt when Windows gives none.
std::optional<std::string> UserSetting(LCTYPE what) {
  wchar_t buffer[LOCALE_NAME_MAX_LENGTH] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, what, buffer, LOCALE_NAME_MAX_LENGTH);
  if (length <= 0) return std::nullopt;
  return ToUtf8(buffer, length - 1);  // without the terminating null
}

}  // namespace

void UseSystemRegionalSettings() {
  UseRegionalSettings(UserSetting(LOCALE_SDECIMAL), UserSetting(LOCALE_STHOUSAND),
                      UserSetting(LOCALE_SNAME).value_or(""));
}

}  // namespace welmiar
