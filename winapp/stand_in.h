// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window takes from parts of the core that are not there yet: the
// rule for a query the window may open and the spinner's text rule.  Each
// lives here, in one place, until the core has it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace welmiar::win {

// ---- a query the window may open -----------------------------------------
struct WindowConversion {
  int page = 0, first = 0, second = 0;
  std::string value;
};
// The conversion a text asks for, if the window can open on it.
std::optional<WindowConversion> WindowQuery(std::string_view utf8);

// ---- the spinner's text ---------------------------------------------------
// The number as the spinner writes it: grouped from 1000 up.
std::string FormatSpinnerNumber(int value, char32_t thousands);
// The position a text stands for, if it is one the spinner could have written.
std::optional<int> ParseSpinnerText(std::string_view text, char32_t thousands);

}  // namespace welmiar::win
