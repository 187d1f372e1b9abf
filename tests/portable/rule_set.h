// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The number rules seen through plain functions, so that two builds of the
// rules (the engine's, and on x86 one computing with the x87 unit) can be run
// side by side on the same inputs.
#pragma once

#include <string>
#include <string_view>

namespace welmiar::rules_check {

// WriteNumber(ReadNumber(text)), or the name of the error ReadNumber throws
// ("EConvertError", "EOverflow").
std::string ReadThenWrite(std::string_view text);
std::string Write(double value);
// Sets the decimal separator (the thousands separator stays ",").
void UseDecimal(char32_t decimal);
// The conversion procedure on a page with the units "cal" and "centymetr"
// and the one row cal -> centymetr × 2.54: the result text for `input`.
std::string ConvertInchesToCentimetres(std::string_view input);

}  // namespace welmiar::rules_check
