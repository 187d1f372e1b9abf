// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 from the wide texts of Windows and back, for every program built for
// it: the core speaks UTF-8, Windows hands over and takes UTF-16.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace welmiar {

// `text` (UTF-16) as UTF-8.
//   Utf8FromWide(L"mila l\u0105dowa") == "mila lądowa"
std::string Utf8FromWide(std::wstring_view text);

// `text` (UTF-8) as UTF-16, for the wide calls of Windows.
//   WideFromUtf8("mila lądowa") == L"mila l\u0105dowa"
std::wstring WideFromUtf8(std::string_view text);

// The program's arguments, its name first, as UTF-8 from the wide command
// line: the narrow argv holds them in the ANSI code page, where "mila
// lądowa" may not survive.  Empty when Windows gives no command line.
std::vector<std::string> Utf8Arguments();

}  // namespace welmiar
