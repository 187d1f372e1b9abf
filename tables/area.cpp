// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Area page: exact powers of ten.  A constant below 1 stays a fraction in the
// dividing row (divide by 0.01 rather than multiply by 100).
#include "tables/pages.h"

namespace welmiar {

// clang-format off
constexpr Unit kAreaUnits[] = {
    {"ar", "a|are",
     {"ar", "ary", "arów", "ara",
      "arach", "ar"},
     ""},
    {"centymetr kwadratowy", "cm²|cm2",
     {"centymetr kwadratowy", "centymetry kwadratowe", "centymetrów kwadratowych", "centymetra kwadratowego",
      "centymetrach kwadratowych", "centymetr kwadratowy"},
     "cm kw."},
    {"hektar", "ha|hectare|hectares",
     {"hektar", "hektary", "hektarów", "hektara",
      "hektarach", "hektar"},
     ""},
    {"kilometr kwadratowy", "km²|km2",
     {"kilometr kwadratowy", "kilometry kwadratowe", "kilometrów kwadratowych", "kilometra kwadratowego",
      "kilometrach kwadratowych", "kilometr kwadratowy"},
     "km kw."},
    {"metr kwadratowy", "m²|m2",
     {"metr kwadratowy", "metry kwadratowe", "metrów kwadratowych", "metra kwadratowego",
      "metrach kwadratowych", "metr kwadratowy"},
     "m kw."},
    {"milimetr kwadratowy", "mm²|mm2",
     {"milimetr kwadratowy", "milimetry kwadratowe", "milimetrów kwadratowych", "milimetra kwadratowego",
      "milimetrach kwadratowych", "milimetr kwadratowy"},
     "mm kw."},
};
// clang-format on

// In the order the conversion procedure tests the rows.
constexpr ConversionRow kAreaRows[] = {
    {"ar", "centymetr kwadratowy", Op::Multiply, 1000000},
    {"centymetr kwadratowy", "ar", Op::Divide, 1000000},
    {"ar", "hektar", Op::Multiply, 0.01},
    {"hektar", "ar", Op::Divide, 0.01},
    {"ar", "kilometr kwadratowy", Op::Multiply, 0.0001},
    {"kilometr kwadratowy", "ar", Op::Divide, 0.0001},
    {"ar", "metr kwadratowy", Op::Multiply, 100},
    {"metr kwadratowy", "ar", Op::Divide, 100},
    {"ar", "milimetr kwadratowy", Op::Multiply, 100000000},
    {"milimetr kwadratowy", "ar", Op::Divide, 100000000},
    {"centymetr kwadratowy", "hektar", Op::Multiply, 0.00000001},
    {"hektar", "centymetr kwadratowy", Op::Divide, 0.00000001},
    {"centymetr kwadratowy", "kilometr kwadratowy", Op::Multiply, 0.0000000001},
    {"kilometr kwadratowy", "centymetr kwadratowy", Op::Divide, 0.0000000001},
    {"centymetr kwadratowy", "metr kwadratowy", Op::Multiply, 0.0001},
    {"metr kwadratowy", "centymetr kwadratowy", Op::Divide, 0.0001},
    {"centymetr kwadratowy", "milimetr kwadratowy", Op::Multiply, 100},
    {"milimetr kwadratowy", "centymetr kwadratowy", Op::Divide, 100},
    {"hektar", "kilometr kwadratowy", Op::Multiply, 0.01},
    {"kilometr kwadratowy", "hektar", Op::Divide, 0.01},
    {"hektar", "metr kwadratowy", Op::Multiply, 10000},
    {"metr kwadratowy", "hektar", Op::Divide, 10000},
    {"hektar", "milimetr kwadratowy", Op::Multiply, 10000000000},
    {"milimetr kwadratowy", "hektar", Op::Divide, 10000000000},
    {"kilometr kwadratowy", "metr kwadratowy", Op::Multiply, 1000000},
    {"metr kwadratowy", "kilometr kwadratowy", Op::Divide, 1000000},
    {"kilometr kwadratowy", "milimetr kwadratowy", Op::Multiply, 1000000000000},
    {"milimetr kwadratowy", "kilometr kwadratowy", Op::Divide, 1000000000000},
    {"metr kwadratowy", "milimetr kwadratowy", Op::Multiply, 1000000},
    {"milimetr kwadratowy", "metr kwadratowy", Op::Divide, 1000000},
};

// Ties the unit list to its rows by text: a unit's name must be spelled the same in kAreaUnits, in
// kAreaRows and in the two start values, so a rename has to touch them all. The six units make 30
// ordered pairs, and each has its own row. The two directions of a pair share one constant,
// multiplied one way and divided the other: 5 ar is 5 * 0.01 = 0.05 hektar, and 0.05 / 0.01 leads
// back to 5. A seventh unit would need 12 more rows. No row pairs a unit with itself, although
// both start values are "ar".
const Quantity kArea{
    .caption = "Powierzchnia",
    .units = kAreaUnits,
    .firstStart = "ar",
    .secondStart = "ar",
    .table = kAreaRows,
};

}  // namespace welmiar
