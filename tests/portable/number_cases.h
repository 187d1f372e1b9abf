// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed stream of reading and writing cases, the same on every platform
// (its own generator, no standard distributions): random doubles across the
// whole range, and number texts from the corners of the grammar (long digit
// strings, exponents near the limits, subnormal values, both separators).
#pragma once

#include <string>
#include <string_view>

#include "tests/portable/prng.h"

namespace welmiar::testing {

struct RuleSet {
  std::string (*readThenWrite)(std::string_view text);
  std::string (*write)(double value);
  void (*useDecimal)(char32_t decimal);
};

// The next case drawn from `prng`, as one line computed with `rules`:
//   "W <bits of the double in hex> <WriteNumber text>" or
//   "R<separator> [<text>] <WriteNumber(ReadNumber(text)) or the error name>".
std::string NextNumberLine(Prng& prng, const RuleSet& rules);

// The seed of the table both platforms print.
inline constexpr std::uint64_t kNumberTableSeed = 0x57E1A2;

}  // namespace welmiar::testing
