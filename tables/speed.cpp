// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed page: the mile is 1.609 km here (not the statute mile of the length
// page), a knot 1.852 km/h, Mach 1 is 340 m/s and light 299792000 m/s.
// Quotients with more than 15 significant digits are rounded to 15, and both
// rows of a pair use the rounded constant, so the results show the rounding.
#include "tables/pages.h"

namespace welmiar {

// Sentences pick a form by the number as written: for the knot, "2" gives "węzły", "5" and "12"
// give "węzłów", and "2,5" gives "węzła". The repeated forms of the speed of light are still
// separate cases: its nominative plural, genitive plural and genitive singular are all "prędkości
// światła", so 2, 5 and 2,5 read alike. Only the first word is inflected; "na godzinę", "na
// sekundę" and "światła" stay fixed in all six forms. Other names are separated by '|' alone, so
// the slash in "km/h" and the spaces in "speed of light" belong to the name.
constexpr Unit kSpeedUnits[] = {
    {.entry = "kilometr na godzinę",
     .otherNames = "km/h|kph",
     .forms = {.nominativeSingular = "kilometr na godzinę",
               .nominativePlural = "kilometry na godzinę",
               .genitivePlural = "kilometrów na godzinę",
               .genitiveSingular = "kilometra na godzinę",
               .locativePlural = "kilometrach na godzinę",
               .accusativeSingular = "kilometr na godzinę"},
     .polishNames = "km/godz.|km/godz"},
    {.entry = "metr na sekundę",
     .otherNames = "m/s",
     .forms = {.nominativeSingular = "metr na sekundę",
               .nominativePlural = "metry na sekundę",
               .genitivePlural = "metrów na sekundę",
               .genitiveSingular = "metra na sekundę",
               .locativePlural = "metrach na sekundę",
               .accusativeSingular = "metr na sekundę"}},
    {.entry = "mila na godzinę",
     .otherNames = "mph",
     .forms = {.nominativeSingular = "mila na godzinę",
               .nominativePlural = "mile na godzinę",
               .genitivePlural = "mil na godzinę",
               .genitiveSingular = "mili na godzinę",
               .locativePlural = "milach na godzinę",
               .accusativeSingular = "milę na godzinę"}},
    {.entry = "węzeł",
     .otherNames = "kn|kt|knot|knots",
     .forms = {.nominativeSingular = "węzeł",
               .nominativePlural = "węzły",
               .genitivePlural = "węzłów",
               .genitiveSingular = "węzła",
               .locativePlural = "węzłach",
               .accusativeSingular = "węzeł"}},
    {.entry = "mach",
     .otherNames = "Ma",
     .forms = {.nominativeSingular = "mach",
               .nominativePlural = "machy",
               .genitivePlural = "machów",
               .genitiveSingular = "macha",
               .locativePlural = "machach",
               .accusativeSingular = "mach"}},
    {.entry = "prędkość światła",
     .otherNames = "c|speed of light",
     .forms = {.nominativeSingular = "prędkość światła",
               .nominativePlural = "prędkości światła",
               .genitivePlural = "prędkości światła",
               .genitiveSingular = "prędkości światła",
               .locativePlural = "prędkościach światła",
               .accusativeSingular = "prędkość światła"}},
};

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

// The units span refers to kSpeedUnits without copying it, which holds because the array has
// static storage. The 30 rows cover the 15 pairs of six units in both directions, so a seventh
// unit needs 12 more. The factors derive from a few base speeds, and changing one of these touches
// several pairs. With Mach 1 at 340 m/s, km/h to mach divides by 340 * 3.6 = 1224, miles per hour
// to mach by 1224 / 1.609, about 760.72, and mach to knots multiplies by 1224 / 1.852, about
// 660.91; light to mach is 299792000 / 340, about 881741.18.
constexpr Quantity kSpeed{
    .caption = "Prędkość",
    .units = kSpeedUnits,
    .firstStartEntry = "kilometr na godzinę",
    .secondStartEntry = "kilometr na godzinę",
    .table = kSpeedRows,
};
// Both start texts equal the first entry, so both flags turn true on the first unit. The whole
// text has to match, letter case included: a symbol such as "km/h", which is only in otherNames,
// would stop the build. DescribePage searches for the same texts again at run time to get the list
// positions. The names in kSpeedRows are not looked at here.
static_assert(StartSelectionsAreEntries(kSpeed));

}  // namespace welmiar
