// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Time page: sekunda, minuta, godzina, doba.  Every constant is a whole number;
// the row towards the larger unit divides by it.
#include "tables/pages.h"

namespace welmiar {

// The units in list order: the entry both lists show, the symbols and
// English names a typed query may use, and the Polish forms a sentence
// about an amount needs (nominative singular and plural, genitive plural
// and singular).
// clang-format off
constexpr Unit kTimeUnits[] = {
    {"sekunda", "s|sec|second|seconds",
     {"sekunda", "sekundy", "sekund", "sekundy"}},
    {"minuta", "min|minute|minutes",
     {"minuta", "minuty", "minut", "minuty"}},
    {"godzina", "h|hour|hours",
     {"godzina", "godziny", "godzin", "godziny"}},
    {"doba", "d|day|days",
     {"doba", "doby", "dób", "doby"}},
};
// clang-format on
constexpr auto kTimeEntries = EntriesOf(kTimeUnits);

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

const Quantity kTime{
    .caption = "Czas",
    .units = kTimeUnits,
    .entries = kTimeEntries,
    .firstStart = "sekunda",
    .secondStart = "sekunda",
    .table = kTimeRows,
};

}  // namespace welmiar
