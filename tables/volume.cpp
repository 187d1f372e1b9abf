// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Volume page: the gallon is 4.5459 litres here.
#include "tables/pages.h"

namespace welmiar {

// clang-format off
constexpr Unit kVolumeUnits[] = {
    {"centymetr sześcienny", "cm³|cm3|ccm",
     {"centymetr sześcienny", "centymetry sześcienne", "centymetrów sześciennych", "centymetra sześciennego",
      "centymetrach sześciennych", "centymetr sześcienny"},
     "cm sześc."},
    {"decymetr sześcienny", "dm³|dm3",
     {"decymetr sześcienny", "decymetry sześcienne", "decymetrów sześciennych", "decymetra sześciennego",
      "decymetrach sześciennych", "decymetr sześcienny"},
     "dm sześc."},
    {"galon", "gal|gallon|gallons",
     {"galon", "galony", "galonów", "galona",
      "galonach", "galon"},
     ""},
    {"litr", "l|L|litre|liter",
     {"litr", "litry", "litrów", "litra",
      "litrach", "litr"},
     ""},
    {"metr sześcienny", "m³|m3",
     {"metr sześcienny", "metry sześcienne", "metrów sześciennych", "metra sześciennego",
      "metrach sześciennych", "metr sześcienny"},
     "m sześc."},
    {"mililitr", "ml|mL|millilitre|milliliter",
     {"mililitr", "mililitry", "mililitrów", "mililitra",
      "mililitrach", "mililitr"},
     ""},
};
// clang-format on

// In the order the conversion procedure tests the rows.
constexpr ConversionRow kVolumeRows[] = {
    {"centymetr sześcienny", "decymetr sześcienny", Op::Multiply, 0.001},
    {"decymetr sześcienny", "centymetr sześcienny", Op::Divide, 0.001},
    {"centymetr sześcienny", "galon", Op::Divide, 4545.9},
    {"galon", "centymetr sześcienny", Op::Multiply, 4545.9},
    {"centymetr sześcienny", "litr", Op::Multiply, 0.001},
    {"litr", "centymetr sześcienny", Op::Divide, 0.001},
    {"centymetr sześcienny", "metr sześcienny", Op::Multiply, 0.000001},
    {"metr sześcienny", "centymetr sześcienny", Op::Divide, 0.000001},
    {"centymetr sześcienny", "mililitr", Op::Multiply, 1},
    {"mililitr", "centymetr sześcienny", Op::Multiply, 1},
    // 1/4.5459 rounded to 15 digits, while litre-gallon uses 4.5459 itself.
    {"decymetr sześcienny", "galon", Op::Multiply, 0.219978442112673},
    {"galon", "decymetr sześcienny", Op::Divide, 0.219978442112673},
    {"decymetr sześcienny", "litr", Op::Multiply, 1},
    {"litr", "decymetr sześcienny", Op::Multiply, 1},
    {"decymetr sześcienny", "metr sześcienny", Op::Multiply, 0.001},
    {"metr sześcienny", "decymetr sześcienny", Op::Divide, 0.001},
    {"decymetr sześcienny", "mililitr", Op::Multiply, 1000},
    {"mililitr", "decymetr sześcienny", Op::Divide, 1000},
    {"galon", "litr", Op::Multiply, 4.5459},
    {"litr", "galon", Op::Divide, 4.5459},
    {"galon", "metr sześcienny", Op::Multiply, 0.0045459},
    {"metr sześcienny", "galon", Op::Divide, 0.0045459},
    {"galon", "mililitr", Op::Multiply, 4545.9},
    {"mililitr", "galon", Op::Divide, 4545.9},
    {"litr", "metr sześcienny", Op::Multiply, 0.001},
    {"metr sześcienny", "litr", Op::Divide, 0.001},
    {"litr", "mililitr", Op::Multiply, 1000},
    {"mililitr", "litr", Op::Divide, 1000},
    {"metr sześcienny", "mililitr", Op::Multiply, 1000000},
    {"mililitr", "metr sześcienny", Op::Divide, 1000000},
};

// Ties the volume units to their conversion rows. The rows and both start fields name a unit by
// the first string of its entry in kVolumeUnits, so renaming a unit means changing that string in
// all three places. The 30 rows give each ordered pair of different units its own row, so no pair
// needs a third unit in between: 2 galon to litr multiplies by 4.5459 and gives 9.0918, and the
// reverse row divides by the same constant. A seventh unit would need 12 more rows. No row pairs a
// unit with itself, though both lists start on the same one.
const Quantity kVolume{
    .caption = "Objętość",
    .units = kVolumeUnits,
    .firstStart = "centymetr sześcienny",
    .secondStart = "centymetr sześcienny",
    .table = kVolumeRows,
};

}  // namespace welmiar
