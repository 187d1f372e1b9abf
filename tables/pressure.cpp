// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pressure page: 1 hektopascal is exactly 0.75 mmHg on this page, so an
// atmosphere is 759.9375 mmHg and 1 mmHg is 400/3 Pa.  The sentences spell
// the pascals "paskal" as Polish does; the list entries keep "pascal", and a
// query may use either.
#include "engine/messages.h"
#include "tables/pages.h"

namespace welmiar {

constexpr Unit kPressureUnits[] = {
    {.entry = "atmosfera",
     .otherNames = "atm|atmosphere",
     .forms = {.nominativeSingular = "atmosfera",
               .nominativePlural = "atmosfery",
               .genitivePlural = "atmosfer",
               .genitiveSingular = "atmosfery",
               .locativePlural = "atmosferach",
               .accusativeSingular = "atmosferę"}},
    {.entry = "bar",
     .forms = {.nominativeSingular = "bar",
               .nominativePlural = "bary",
               .genitivePlural = "barów",
               .genitiveSingular = "bara",
               .locativePlural = "barach",
               .accusativeSingular = "bar"}},
    {.entry = "hektopascal",
     .otherNames = "hPa|hectopascal",
     .forms = {.nominativeSingular = "hektopaskal",
               .nominativePlural = "hektopaskale",
               .genitivePlural = "hektopaskali",
               .genitiveSingular = "hektopaskala",
               .locativePlural = "hektopaskalach",
               .accusativeSingular = "hektopaskal"},
     .polishNames = "hektopascale|hektopascali|hektopascala|hektopascalach"},
    {.entry = "pascal",
     .otherNames = "Pa",
     .forms = {.nominativeSingular = "paskal",
               .nominativePlural = "paskale",
               .genitivePlural = "paskali",
               .genitiveSingular = "paskala",
               .locativePlural = "paskalach",
               .accusativeSingular = "paskal"},
     .polishNames = "pascale|pascali|pascala|pascalach"},
    {.entry = "kilopascal",
     .otherNames = "kPa",
     .forms = {.nominativeSingular = "kilopaskal",
               .nominativePlural = "kilopaskale",
               .genitivePlural = "kilopaskali",
               .genitiveSingular = "kilopaskala",
               .locativePlural = "kilopaskalach",
               .accusativeSingular = "kilopaskal"},
     .polishNames = "kilopascale|kilopascali|kilopascala|kilopascalach"},
    {.entry = "milimetry słupa rtęci",
     .otherNames = "mmHg",
     .forms = {.nominativeSingular = "milimetr słupa rtęci",
               .nominativePlural = "milimetry słupa rtęci",
               .genitivePlural = "milimetrów słupa rtęci",
               .genitiveSingular = "milimetra słupa rtęci",
               .locativePlural = "milimetrach słupa rtęci",
               .accusativeSingular = "milimetr słupa rtęci"},
     .polishNames = "mm Hg"},
};

// In the order the conversion procedure tests the rows.
constexpr ConversionRow kPressureRows[] = {
    {"atmosfera", "bar", Op::Multiply, 1.01325},
    {"bar", "atmosfera", Op::Divide, 1.01325},
    {"atmosfera", "hektopascal", Op::Multiply, 1013.25},
    {"hektopascal", "atmosfera", Op::Divide, 1013.25},
    {"atmosfera", "kilopascal", Op::Multiply, 101.325},
    {"kilopascal", "atmosfera", Op::Divide, 101.325},
    {"atmosfera", "milimetry słupa rtęci", Op::Multiply, 759.9375},
    {"milimetry słupa rtęci", "atmosfera", Op::Divide, 759.9375},
    {"atmosfera", "pascal", Op::Multiply, 101325},
    {"pascal", "atmosfera", Op::Divide, 101325},
    {"bar", "hektopascal", Op::Multiply, 1000},
    {"hektopascal", "bar", Op::Divide, 1000},
    {"bar", "kilopascal", Op::Multiply, 100},
    {"kilopascal", "bar", Op::Divide, 100},
    {"bar", "milimetry słupa rtęci", Op::Multiply, 750},
    {"milimetry słupa rtęci", "bar", Op::Divide, 750},
    {"bar", "pascal", Op::Multiply, 100000},
    {"pascal", "bar", Op::Divide, 100000},
    {"hektopascal", "kilopascal", Op::Multiply, 0.1},
    {"kilopascal", "hektopascal", Op::Divide, 0.1},
    {"hektopascal", "milimetry słupa rtęci", Op::Multiply, 0.75},
    {"milimetry słupa rtęci", "hektopascal", Op::Divide, 0.75},
    {"hektopascal", "pascal", Op::Multiply, 100},
    {"pascal", "hektopascal", Op::Divide, 100},
    {"kilopascal", "milimetry słupa rtęci", Op::Multiply, 7.5},
    {"milimetry słupa rtęci", "kilopascal", Op::Divide, 7.5},
    {"kilopascal", "pascal", Op::Multiply, 1000},
    {"pascal", "kilopascal", Op::Divide, 1000},
    // 400/3 rounded to 15 digits; the reverse row divides by it too.
    {"milimetry słupa rtęci", "pascal", Op::Multiply, 133.333333333333},
    {"pascal", "milimetry słupa rtęci", Op::Divide, 133.333333333333},
};

// Names of units no page has, refused rather than read as another unit.
// "at" is the technical atmosphere of Polish technical writing, 98 066,5 Pa,
// about 3 % less than the atmosphere; its beginning would find "atmosfera".
constexpr AbsentUnit kPressureAbsent[] = {
    {"at", TrMark("the technical atmosphere (98066.5 Pa)"), "atm"},
};

constexpr Quantity kPressure{
    .caption = "Ciśnienie",
    .units = kPressureUnits,
    .firstStartEntry = "pascal",
    .secondStartEntry = "pascal",
    .table = kPressureRows,
    .absentUnits = kPressureAbsent,
};
static_assert(StartSelectionsAreEntries(kPressure));

}  // namespace welmiar
