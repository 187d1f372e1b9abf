// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Data-size page: kilo is 1024 and a byte 8 bits.  Every constant is a power
// of two, so dividing by it is exact.
#include "engine/messages.h"
#include "tables/pages.h"

namespace welmiar {

// clang-format off
constexpr Unit kDataSizeUnits[] = {
    {"bit", "b|bits",
     {"bit", "bity", "bitów", "bita",
      "bitach", "bit"},
     ""},
    {"bajt", "B|byte|bytes",
     {"bajt", "bajty", "bajtów", "bajta",
      "bajtach", "bajt"},
     ""},
    {"kilobajt", "kB|KB|KiB|kilobyte",
     {"kilobajt", "kilobajty", "kilobajtów", "kilobajta",
      "kilobajtach", "kilobajt"},
     ""},
    {"megabajt", "MB|MiB|megabyte",
     {"megabajt", "megabajty", "megabajtów", "megabajta",
      "megabajtach", "megabajt"},
     ""},
    {"gigabajt", "GB|GiB|gigabyte",
     {"gigabajt", "gigabajty", "gigabajtów", "gigabajta",
      "gigabajtach", "gigabajt"},
     ""},
    {"kilobit", "kb|Kb|kbit",
     {"kilobit", "kilobity", "kilobitów", "kilobita",
      "kilobitach", "kilobit"},
     ""},
    {"megabit", "Mb|Mbit",
     {"megabit", "megabity", "megabitów", "megabita",
      "megabitach", "megabit"},
     ""},
};
// clang-format on

// In the order the conversion procedure tests the rows.
constexpr ConversionRow kDataSizeRows[] = {
    {"bit", "bajt", Op::Divide, 8},
    {"bajt", "bit", Op::Multiply, 8},
    {"bit", "kilobajt", Op::Divide, 8192},
    {"kilobajt", "bit", Op::Multiply, 8192},
    {"bit", "megabajt", Op::Divide, 8388608},
    {"megabajt", "bit", Op::Multiply, 8388608},
    {"gigabajt", "bit", Op::Multiply, 8589934592},
    {"bit", "gigabajt", Op::Divide, 8589934592},
    {"kilobajt", "bajt", Op::Multiply, 1024},
    {"bajt", "kilobajt", Op::Divide, 1024},
    {"bajt", "megabajt", Op::Divide, 1048576},
    {"megabajt", "bajt", Op::Multiply, 1048576},
    {"bajt", "gigabajt", Op::Divide, 1073741824},
    {"gigabajt", "bajt", Op::Multiply, 1073741824},
    {"kilobajt", "megabajt", Op::Divide, 1024},
    {"megabajt", "kilobajt", Op::Multiply, 1024},
    {"kilobajt", "gigabajt", Op::Divide, 1048576},
    {"gigabajt", "kilobajt", Op::Multiply, 1048576},
    {"megabajt", "gigabajt", Op::Divide, 1024},
    {"gigabajt", "megabajt", Op::Multiply, 1024},
    {"kilobit", "bit", Op::Multiply, 1024},
    {"bit", "kilobit", Op::Divide, 1024},
    {"kilobit", "bajt", Op::Multiply, 128},
    {"bajt", "kilobit", Op::Divide, 128},
    {"kilobit", "kilobajt", Op::Divide, 8},
    {"kilobajt", "kilobit", Op::Multiply, 8},
    {"megabajt", "kilobit", Op::Multiply, 8192},
    {"kilobit", "megabajt", Op::Divide, 8192},
    {"kilobit", "megabit", Op::Divide, 1024},
    {"megabit", "kilobit", Op::Multiply, 1024},
    {"bit", "megabit", Op::Divide, 1048576},
    {"megabit", "bit", Op::Multiply, 1048576},
    {"megabit", "kilobajt", Op::Multiply, 128},
    {"kilobajt", "megabit", Op::Divide, 128},
    {"kilobit", "gigabajt", Op::Divide, 8388608},
    {"gigabajt", "kilobit", Op::Multiply, 8388608},
    {"megabit", "bajt", Op::Multiply, 131072},
    {"bajt", "megabit", Op::Divide, 131072},
    {"megabit", "megabajt", Op::Divide, 8},
    {"megabajt", "megabit", Op::Multiply, 8},
    {"megabit", "gigabajt", Op::Divide, 8192},
    {"gigabajt", "megabit", Op::Multiply, 8192},
};

// Names of units no page has, refused rather than read as another unit.
// The gigabit: without their letter case, "Gb" and "Gib" would be read
// as "GB" and "GiB".
constexpr AbsentUnit kDataSizeAbsent[] = {
    {"Gb", TrMark("the gigabit"), "Mb"},
    {"Gib", TrMark("the gibibit"), "Mb"},
};

const Quantity kDataSize{
    .caption = "Komputerowe",
    .units = kDataSizeUnits,
    .firstStart = "bit",
    .secondStart = "bajt",
    .table = kDataSizeRows,
    .absentUnits = kDataSizeAbsent,
};

}  // namespace welmiar
