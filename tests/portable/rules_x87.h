// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The functions of rule_set.h from the build of the rules that computes with
// the x87 unit (x87_rules.cmake renames its namespace to welmiar_x87).
#pragma once

#include <string>
#include <string_view>

namespace welmiar_x87::rules_check {
std::string ReadThenWrite(std::string_view text);
std::string Write(double value);
void UseDecimal(char32_t decimal);
std::string ConvertInchesToCentimetres(std::string_view input);
}  // namespace welmiar_x87::rules_check
