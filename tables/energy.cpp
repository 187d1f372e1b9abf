// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Energy page: the kilocalorie is 4186 J here.
#include "tables/pages.h"

namespace welmiar {

// Supplies the names, forms and constants for converting between joule, kilocalorie and
// kilowatt-hour. All six directions have a row of their own, so no conversion has to pass through
// a third unit: 2 kcal are 2 × 4186 = 8372 J, and 8372 / 4186 is 2 again. The name "dżulów" is a
// second genitive plural beside "dżuli", for which .forms has no place.
constexpr Unit kEnergyUnits[] = {
    {.entry = "dżul",
     .otherNames = "J|joule|joules",
     .forms = {.nominativeSingular = "dżul",
               .nominativePlural = "dżule",
               .genitivePlural = "dżuli",
               .genitiveSingular = "dżula",
               .locativePlural = "dżulach",
               .accusativeSingular = "dżul"},
     .polishNames = "dżulów"},
    {.entry = "kilokaloria",
     .otherNames = "kcal|kilocalorie|kilocalories",
     .forms = {.nominativeSingular = "kilokaloria",
               .nominativePlural = "kilokalorie",
               .genitivePlural = "kilokalorii",
               .genitiveSingular = "kilokalorii",
               .locativePlural = "kilokaloriach",
               .accusativeSingular = "kilokalorię"}},
    {.entry = "kilowatogodzina",
     .otherNames = "kWh|kilowatt-hour|kilowatt hour",
     .forms = {.nominativeSingular = "kilowatogodzina",
               .nominativePlural = "kilowatogodziny",
               .genitivePlural = "kilowatogodzin",
               .genitiveSingular = "kilowatogodziny",
               .locativePlural = "kilowatogodzinach",
               .accusativeSingular = "kilowatogodzinę"}},
};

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

// Both lists start on the same unit, for which kEnergyRows has no row. With .absentUnits left out,
// that member keeps its default value.
constexpr Quantity kEnergy{
    .caption = "Energia",
    .units = kEnergyUnits,
    .firstStartEntry = "dżul",
    .secondStartEntry = "dżul",
    .table = kEnergyRows,
};
// A start entry changed without its unit is meant to fail here, at build time.
static_assert(StartSelectionsAreEntries(kEnergy));

}  // namespace welmiar
