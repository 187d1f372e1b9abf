// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Mass page: the pound is 453.592 g and the ounce 28.34953 g here, yet a
// pound is exactly 16 ounces: the two do not agree, and each row keeps its
// own constant.
#include "engine/messages.h"
#include "tables/pages.h"

namespace welmiar {

constexpr Unit kMassUnits[] = {
    {.entry = "gram",
     .otherNames = "g|grams",
     .forms = {.nominativeSingular = "gram",
               .nominativePlural = "gramy",
               .genitivePlural = "gramów",
               .genitiveSingular = "grama",
               .locativePlural = "gramach",
               .accusativeSingular = "gram"}},
    {.entry = "funt",
     .otherNames = "lb|lbs|pound|pounds",
     .forms = {.nominativeSingular = "funt",
               .nominativePlural = "funty",
               .genitivePlural = "funtów",
               .genitiveSingular = "funta",
               .locativePlural = "funtach",
               .accusativeSingular = "funt"}},
    {.entry = "kilogram",
     .otherNames = "kg|kilograms",
     .forms = {.nominativeSingular = "kilogram",
               .nominativePlural = "kilogramy",
               .genitivePlural = "kilogramów",
               .genitiveSingular = "kilograma",
               .locativePlural = "kilogramach",
               .accusativeSingular = "kilogram"},
     .polishNames = "kilo"},
    {.entry = "tona",
     .otherNames = "t|tonne|tonnes",
     .forms = {.nominativeSingular = "tona",
               .nominativePlural = "tony",
               .genitivePlural = "ton",
               .genitiveSingular = "tony",
               .locativePlural = "tonach",
               .accusativeSingular = "tonę"}},
    {.entry = "uncja",
     .otherNames = "oz|ounce|ounces",
     .forms = {.nominativeSingular = "uncja",
               .nominativePlural = "uncje",
               .genitivePlural = "uncji",
               .genitiveSingular = "uncji",
               .locativePlural = "uncjach",
               .accusativeSingular = "uncję"}},
};

// In the order the conversion procedure tests the rows.
constexpr ConversionRow kMassRows[] = {
    {"funt", "gram", Op::Multiply, 453.592},
    {"gram", "funt", Op::Divide, 453.592},
    {"funt", "kilogram", Op::Multiply, 0.453592},
    {"kilogram", "funt", Op::Divide, 0.453592},
    {"funt", "tona", Op::Multiply, 0.000453592},
    {"tona", "funt", Op::Divide, 0.000453592},
    // Exactly 16, not 453.592 / 28.34953; the reverse row multiplies by 1/16.
    {"funt", "uncja", Op::Multiply, 16},
    {"uncja", "funt", Op::Multiply, 0.0625},
    {"gram", "kilogram", Op::Multiply, 0.001},
    {"kilogram", "gram", Op::Divide, 0.001},
    {"gram", "tona", Op::Multiply, 0.000001},
    {"tona", "gram", Op::Divide, 0.000001},
    {"uncja", "gram", Op::Multiply, 28.34953},
    {"gram", "uncja", Op::Divide, 28.34953},
    {"kilogram", "tona", Op::Multiply, 0.001},
    {"tona", "kilogram", Op::Divide, 0.001},
    // 1000 / 28.34953 rounded to 15 digits.
    {"kilogram", "uncja", Op::Multiply, 35.2739533953473},
    {"uncja", "kilogram", Op::Divide, 35.2739533953473},
    // 1000000 / 28.34953 rounded to 15 digits.
    {"tona", "uncja", Op::Multiply, 35273.9533953473},
    {"uncja", "tona", Op::Divide, 35273.9533953473},
};

// Names of units no page has, refused rather than read as another unit.
// "gr" is the grain and "st" the stone; their beginnings would find
// "gram" and "stopa".
constexpr AbsentUnit kMassAbsent[] = {
    {"gr", TrMark("the grain (64.79891 mg)"), "g"},
    {"st", TrMark("the stone (6.35029318 kg)"), "kg"},
};

constexpr Quantity kMass{
    .caption = "Masa",
    .units = kMassUnits,
    .firstStartEntry = "gram",
    .secondStartEntry = "gram",
    .table = kMassRows,
    .absentUnits = kMassAbsent,
};
static_assert(StartSelectionsAreEntries(kMass));

}  // namespace welmiar
