// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Time page: every constant is a whole number; the row towards the larger
// unit divides by it.
#include "tables/pages.h"

namespace welmiar {

// Describes the time page as constant data: the units with their names and Polish word forms, the
// conversion rows between them, and the Quantity that ties both to a caption and two starting
// selections. Rows and starting selections refer to a unit by the exact text of its entry, so a
// renamed entry has to change in all three places. The rows cover both directions of each pair of
// different units, 12 for four units, so a fifth unit would need eight more. For example, 7200
// from sekunda to godzina is divided by 3600 and gives 2.
constexpr Unit kTimeUnits[] = {
    {.entry = "sekunda",
     .otherNames = "s|sec|second|seconds",
     .forms = {.nominativeSingular = "sekunda",
               .nominativePlural = "sekundy",
               .genitivePlural = "sekund",
               .genitiveSingular = "sekundy",
               .locativePlural = "sekundach",
               .accusativeSingular = "sekundę"},
     .polishNames = "sek."},
    {.entry = "minuta",
     .otherNames = "min|minute|minutes",
     .forms = {.nominativeSingular = "minuta",
               .nominativePlural = "minuty",
               .genitivePlural = "minut",
               .genitiveSingular = "minuty",
               .locativePlural = "minutach",
               .accusativeSingular = "minutę"},
     .polishNames = "min."},
    {.entry = "godzina",
     .otherNames = "h|hour|hours",
     .forms = {.nominativeSingular = "godzina",
               .nominativePlural = "godziny",
               .genitivePlural = "godzin",
               .genitiveSingular = "godziny",
               .locativePlural = "godzinach",
               .accusativeSingular = "godzinę"},
     .polishNames = "godz."},
    {.entry = "doba",
     .otherNames = "d|day|days",
     .forms = {.nominativeSingular = "doba",
               .nominativePlural = "doby",
               .genitivePlural = "dób",
               .genitiveSingular = "doby",
               .locativePlural = "dobach",
               .accusativeSingular = "dobę"},
     .polishNames = "dzień|dni|dnia|dniach"},
};

// In the order the conversion procedure tests the rows, one row a line.
// clang-format off
constexpr ConversionRow kTimeRows[] = {
    {"sekunda", "minuta", Op::Divide, 60},
    {"minuta", "sekunda", Op::Multiply, 60},
    {"sekunda", "godzina", Op::Divide, 3600},
    {"godzina", "sekunda", Op::Multiply, 3600},
    {"sekunda", "doba", Op::Divide, 86400},
    {"doba", "sekunda", Op::Multiply, 86400},
    {"doba", "minuta", Op::Multiply, 1440},
    {"minuta", "doba", Op::Divide, 1440},
    {"doba", "godzina", Op::Multiply, 24},
    {"godzina", "doba", Op::Divide, 24},
    {"godzina", "minuta", Op::Multiply, 60},
    {"minuta", "godzina", Op::Divide, 60},
};
// clang-format on

constexpr Quantity kTime{
    .caption = "Czas",
    .units = kTimeUnits,
    .firstStartEntry = "sekunda",
    .secondStartEntry = "sekunda",
    .table = kTimeRows,
};
// Evaluated while compiling, so a false result stops the build. Both lists start on sekunda, a
// pair of equal units for which kTimeRows holds no row.
static_assert(StartSelectionsAreEntries(kTime));

}  // namespace welmiar
