// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Time page: sekunda, minuta, godzina, doba.  Every constant is a whole number;
// the row towards the larger unit divides by it.
#include "tables/pages.h"

namespace welmiar {

// clang-format off
constexpr Unit kTimeUnits[] = {
    {"sekunda", "s|sec|second|seconds",
     {"sekunda", "sekundy", "sekund", "sekundy",
      "sekundach", "sekundę"},
     "sek."},
    {"minuta", "min|minute|minutes",
     {"minuta", "minuty", "minut", "minuty",
      "minutach", "minutę"},
     "min."},
    {"godzina", "h|hour|hours",
     {"godzina", "godziny", "godzin", "godziny",
      "godzinach", "godzinę"},
     "godz."},
    {"doba", "d|day|days",
     {"doba", "doby", "dób", "doby",
      "dobach", "dobę"},
     "dzień|dni|dnia|dniach"},
};
// clang-format on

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
    .firstStart = "sekunda",
    .secondStart = "sekunda",
    .table = kTimeRows,
};

}  // namespace welmiar
