// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed page: the mile is 1.609 km here (not the statute mile of the length
// page), a knot 1.852 km/h, Mach 1 is 340 m/s and light 299792000 m/s.
// Quotients with more than 15 significant digits are rounded to 15, and both
// rows of a pair use the rounded constant, so the results show the rounding.
#include "tables/pages.h"

namespace welmiar {

// clang-format off
constexpr Unit kSpeedUnits[] = {
    {"kilometr na godzinę", "km/h|kph",
     {"kilometr na godzinę", "kilometry na godzinę", "kilometrów na godzinę", "kilometra na godzinę",
      "kilometrach na godzinę", "kilometr na godzinę"},
     "km/godz.|km/godz"},
    {"metr na sekundę", "m/s",
     {"metr na sekundę", "metry na sekundę", "metrów na sekundę", "metra na sekundę",
      "metrach na sekundę", "metr na sekundę"},
     ""},
    {"mila na godzinę", "mph",
     {"mila na godzinę", "mile na godzinę", "mil na godzinę", "mili na godzinę",
      "milach na godzinę", "milę na godzinę"},
     ""},
    {"węzeł", "kn|kt|knot|knots",
     {"węzeł", "węzły", "węzłów", "węzła",
      "węzłach", "węzeł"},
     ""},
    {"mach", "Ma",
     {"mach", "machy", "machów", "macha",
      "machach", "mach"},
     ""},
    {"prędkość światła", "c|speed of light",
     {"prędkość światła", "prędkości światła", "prędkości światła", "prędkości światła",
      "prędkościach światła", "prędkość światła"},
     ""},
};
// clang-format on

// In the order the conversion procedure tests the rows.
constexpr ConversionRow kSpeedRows[] = {
    {"kilometr na godzinę", "metr na sekundę", Op::Multiply, 0.277777777777778},
    {"metr na sekundę", "kilometr na godzinę", Op::Divide, 0.277777777777778},
    {"kilometr na godzinę", "mila na godzinę", Op::Multiply, 0.621504039776259},
    {"mila na godzinę", "kilometr na godzinę", Op::Divide, 0.621504039776259},
    {"kilometr na godzinę", "węzeł", Op::Multiply, 0.539956803455724},
    {"węzeł", "kilometr na godzinę", Op::Divide, 0.539956803455724},
    {"kilometr na godzinę", "mach", Op::Divide, 1224},
    {"mach", "kilometr na godzinę", Op::Multiply, 1224},
    {"kilometr na godzinę", "prędkość światła", Op::Divide, 1079251200},
    {"prędkość światła", "kilometr na godzinę", Op::Multiply, 1079251200},
    {"metr na sekundę", "mila na godzinę", Op::Multiply, 2.23741454319453},
    {"mila na godzinę", "metr na sekundę", Op::Divide, 2.23741454319453},
    // 3.6 / 1.852 rounded to 15 digits, the fifteenth being a zero.
    {"metr na sekundę", "węzeł", Op::Multiply, 1.9438444924406},
    {"węzeł", "metr na sekundę", Op::Divide, 1.9438444924406},
    {"metr na sekundę", "mach", Op::Divide, 340},
    {"mach", "metr na sekundę", Op::Multiply, 340},
    {"metr na sekundę", "prędkość światła", Op::Divide, 299792000},
    {"prędkość światła", "metr na sekundę", Op::Multiply, 299792000},
    {"mila na godzinę", "węzeł", Op::Multiply, 0.868790496760259},
    {"węzeł", "mila na godzinę", Op::Divide, 0.868790496760259},
    {"mila na godzinę", "mach", Op::Divide, 760.72094468614},
    {"mach", "mila na godzinę", Op::Multiply, 760.72094468614},
    {"prędkość światła", "mila na godzinę", Op::Multiply, 670758980.733375},
    {"mila na godzinę", "prędkość światła", Op::Divide, 670758980.733375},
    {"mach", "węzeł", Op::Multiply, 660.907127429806},
    {"węzeł", "mach", Op::Divide, 660.907127429806},
    {"prędkość światła", "węzeł", Op::Multiply, 582749028.077754},
    {"węzeł", "prędkość światła", Op::Divide, 582749028.077754},
    {"prędkość światła", "mach", Op::Multiply, 881741.176470588},
    {"mach", "prędkość światła", Op::Divide, 881741.176470588},
};

const Quantity kSpeed{
    .caption = "Prędkość",
    .units = kSpeedUnits,
    .firstStart = "kilometr na godzinę",
    .secondStart = "kilometr na godzinę",
    .table = kSpeedRows,
};

}  // namespace welmiar
