// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Length page: cal, centymetr, decymetr, kilometr, metr, mila lądowa,
// milimetr, stopa.  The mile is the statute mile of 1609.344 m.
#include "engine/messages.h"
#include "tables/pages.h"

namespace welmiar {

// clang-format off
constexpr Unit kLengthUnits[] = {
    {"cal", "in|inch|inches",
     {"cal", "cale", "cali", "cala",
      "calach", "cal"},
     "calów"},
    {"centymetr", "cm|centimetre|centimeter",
     {"centymetr", "centymetry", "centymetrów", "centymetra",
      "centymetrach", "centymetr"},
     ""},
    {"decymetr", "dm|decimetre|decimeter",
     {"decymetr", "decymetry", "decymetrów", "decymetra",
      "decymetrach", "decymetr"},
     ""},
    {"kilometr", "km|kilometre|kilometer",
     {"kilometr", "kilometry", "kilometrów", "kilometra",
      "kilometrach", "kilometr"},
     ""},
    {"metr", "m|metre|meter",
     {"metr", "metry", "metrów", "metra",
      "metrach", "metr"},
     ""},
    {"mila lądowa", "mi|mile|miles",
     {"mila lądowa", "mile lądowe", "mil lądowych", "mili lądowej",
      "milach lądowych", "milę lądową"},
     "mila|mil|mili|milach|milę|milą|milami"},
    {"milimetr", "mm|millimetre|millimeter",
     {"milimetr", "milimetry", "milimetrów", "milimetra",
      "milimetrach", "milimetr"},
     ""},
    {"stopa", "ft|foot|feet",
     {"stopa", "stopy", "stóp", "stopy",
      "stopach", "stopę"},
     ""},
};
// clang-format on

// In the order the conversion procedure tests the rows.
constexpr ConversionRow kLengthRows[] = {
    {"cal", "centymetr", Op::Multiply, 2.54},
    {"centymetr", "cal", Op::Divide, 2.54},
    {"cal", "decymetr", Op::Multiply, 0.254},
    {"decymetr", "cal", Op::Divide, 0.254},
    // Kilometre in inches: 1/0.0000254 rounded to 15 digits on purpose.
    {"cal", "kilometr", Op::Divide, 39370.0787401575},
    {"kilometr", "cal", Op::Multiply, 39370.0787401575},
    {"cal", "metr", Op::Multiply, 0.0254},
    {"metr", "cal", Op::Divide, 0.0254},
    {"mila lądowa", "cal", Op::Multiply, 63360},
    {"cal", "mila lądowa", Op::Divide, 63360},
    {"cal", "milimetr", Op::Multiply, 25.4},
    {"milimetr", "cal", Op::Divide, 25.4},
    {"cal", "stopa", Op::Divide, 12},
    {"stopa", "cal", Op::Multiply, 12},
    {"centymetr", "decymetr", Op::Multiply, 0.1},
    {"decymetr", "centymetr", Op::Divide, 0.1},
    // The only pair written with two literals: × 0.00001 here, × 100000 back.
    {"centymetr", "kilometr", Op::Multiply, 0.00001},
    {"kilometr", "centymetr", Op::Multiply, 100000},
    {"centymetr", "metr", Op::Multiply, 0.01},
    {"metr", "centymetr", Op::Divide, 0.01},
    {"mila lądowa", "centymetr", Op::Multiply, 160934.4},
    {"centymetr", "mila lądowa", Op::Divide, 160934.4},
    {"centymetr", "milimetr", Op::Multiply, 10},
    {"milimetr", "centymetr", Op::Divide, 10},
    {"stopa", "centymetr", Op::Multiply, 30.48},
    {"centymetr", "stopa", Op::Divide, 30.48},
    {"decymetr", "kilometr", Op::Multiply, 0.0001},
    {"kilometr", "decymetr", Op::Divide, 0.0001},
    {"decymetr", "metr", Op::Multiply, 0.1},
    {"metr", "decymetr", Op::Divide, 0.1},
    {"mila lądowa", "decymetr", Op::Multiply, 16093.44},
    {"decymetr", "mila lądowa", Op::Divide, 16093.44},
    {"decymetr", "milimetr", Op::Multiply, 100},
    {"milimetr", "decymetr", Op::Divide, 100},
    {"stopa", "decymetr", Op::Multiply, 3.048},
    {"decymetr", "stopa", Op::Divide, 3.048},
    {"kilometr", "metr", Op::Multiply, 1000},
    {"metr", "kilometr", Op::Divide, 1000},
    {"mila lądowa", "kilometr", Op::Multiply, 1.609344},
    {"kilometr", "mila lądowa", Op::Divide, 1.609344},
    {"kilometr", "milimetr", Op::Multiply, 1000000},
    {"milimetr", "kilometr", Op::Divide, 1000000},
    // Kilometre in feet: 1/0.0003048 rounded to 15 digits on purpose.
    {"kilometr", "stopa", Op::Multiply, 3280.83989501312},
    {"stopa", "kilometr", Op::Divide, 3280.83989501312},
    {"mila lądowa", "metr", Op::Multiply, 1609.344},
    {"metr", "mila lądowa", Op::Divide, 1609.344},
    {"metr", "milimetr", Op::Multiply, 1000},
    {"milimetr", "metr", Op::Divide, 1000},
    {"stopa", "metr", Op::Multiply, 0.3048},
    {"metr", "stopa", Op::Divide, 0.3048},
    {"mila lądowa", "milimetr", Op::Multiply, 1609344},
    {"milimetr", "mila lądowa", Op::Divide, 1609344},
    {"mila lądowa", "stopa", Op::Multiply, 5280},
    {"stopa", "mila lądowa", Op::Divide, 5280},
    {"milimetr", "stopa", Op::Divide, 304.8},
    {"stopa", "milimetr", Op::Multiply, 304.8},
};

// Names of units no page has, refused rather than read as another unit.
// "Mm" is the Polish symbol of the nautical mile; without its letter case
// it would be read as "mm".
constexpr AbsentUnit kLengthAbsent[] = {
    {"Mm", TrMark("the nautical mile (1852 m)"), "mi"},
};

const Quantity kLength{
    .caption = "Długość",
    .units = kLengthUnits,
    .firstStart = "metr",
    .secondStart = "metr",
    .table = kLengthRows,
    .absentUnits = kLengthAbsent,
};

}  // namespace welmiar
