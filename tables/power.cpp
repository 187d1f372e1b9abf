// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Power page: wat, kilokaloria na sekundę (4186.2 W here), koń mechaniczny
// (735.4 W here).
#include "tables/pages.h"

namespace welmiar {

// clang-format off
constexpr Unit kPowerUnits[] = {
    {"wat", "W|watt|watts",
     {"wat", "waty", "watów", "wata",
      "watach", "wat"},
     ""},
    {"kilokaloria na sekundę", "kcal/s",
     {"kilokaloria na sekundę", "kilokalorie na sekundę", "kilokalorii na sekundę", "kilokalorii na sekundę",
      "kilokaloriach na sekundę", "kilokalorię na sekundę"},
     ""},
    {"koń mechaniczny", "KM|hp|horsepower",
     {"koń mechaniczny", "konie mechaniczne", "koni mechanicznych", "konia mechanicznego",
      "koniach mechanicznych", "konia mechanicznego"},
     ""},
};
// clang-format on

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

const Quantity kPower{
    .caption = "Moc",
    .units = kPowerUnits,
    .firstStart = "wat",
    .secondStart = "wat",
    .table = kPowerRows,
};

}  // namespace welmiar
