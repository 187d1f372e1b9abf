// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Power page: wat, kilokaloria na sekundę (4186.2 W here), koń mechaniczny
// (735.4 W here).
#include "tables/pages.h"

namespace welmiar {

// Both unit lists hold these entries, in this order.
constexpr const char* kPowerEntries[] = {
    "wat",
    "kilokaloria na sekundę",
    "koń mechaniczny",
};
const UnitList kPowerUnits{kPowerEntries};

// In the order the conversion procedure tests the rows.
constexpr ConversionRow kPowerRows[] = {
    {"wat", "kilokaloria na sekundę", Op::Divide, 4186.2},
    {"kilokaloria na sekundę", "wat", Op::Multiply, 4186.2},
    {"wat", "koń mechaniczny", Op::Divide, 735.4},
    {"koń mechaniczny", "wat", Op::Multiply, 735.4},
    // 4186.2 / 735.4 rounded to 15 digits; both directions use it.
    {"koń mechaniczny", "kilokaloria na sekundę", Op::Divide, 5.69241229262986},
    {"kilokaloria na sekundę", "koń mechaniczny", Op::Multiply, 5.69241229262986},
};

const ConversionTable kPowerTable{kPowerRows};

}  // namespace welmiar
