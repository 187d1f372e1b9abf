// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Energy page: dżul, kilokaloria (4186 J here), kilowatogodzina.
#include "tables/pages.h"

namespace welmiar {

// clang-format off
constexpr Unit kEnergyUnits[] = {
    {"dżul", "J|joule|joules",
     {"dżul", "dżule", "dżuli", "dżula",
      "dżulach", "dżul"},
     "dżulów"},
    {"kilokaloria", "kcal|kilocalorie|kilocalories",
     {"kilokaloria", "kilokalorie", "kilokalorii", "kilokalorii",
      "kilokaloriach", "kilokalorię"},
     ""},
    {"kilowatogodzina", "kWh|kilowatt-hour|kilowatt hour",
     {"kilowatogodzina", "kilowatogodziny", "kilowatogodzin", "kilowatogodziny",
      "kilowatogodzinach", "kilowatogodzinę"},
     ""},
};
// clang-format on

// In the order the conversion procedure tests the rows.
constexpr ConversionRow kEnergyRows[] = {
    {"kilokaloria", "dżul", Op::Multiply, 4186},
    {"dżul", "kilokaloria", Op::Divide, 4186},
    {"dżul", "kilowatogodzina", Op::Divide, 3600000},
    {"kilowatogodzina", "dżul", Op::Multiply, 3600000},
    // 3600000 / 4186 rounded to 15 digits; both directions use it.
    {"kilokaloria", "kilowatogodzina", Op::Divide, 860.00955566173},
    {"kilowatogodzina", "kilokaloria", Op::Multiply, 860.00955566173},
};

const Quantity kEnergy{
    .caption = "Energia",
    .units = kEnergyUnits,
    .firstStart = "dżul",
    .secondStart = "dżul",
    .table = kEnergyRows,
};

}  // namespace welmiar
