// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Data-size page: kilo is 1024 and a byte 8 bits.  Every constant is a power
// of two, so dividing by it is exact.
#include "engine/messages.h"
#include "tables/pages.h"

namespace welmiar {

// Supplies the names, grammatical forms and constants for converting between seven data-size
// units. A ConversionRow names its two units by the .entry text used here, so a renamed entry must
// be renamed in its rows too, and in the start entries if it is one of them. Both directions of
// all 21 pairs have a row, and the two share one constant: 3 megabytes are 3 × 8192 = 24576
// kilobits, and 24576 / 8192 is 3 again. Only letter case separates "kb" from "kB" and "Mb" from
// "MB", so these names must keep it.
constexpr Unit kDataSizeUnits[] = {
    {.entry = "bit",
     .otherNames = "b|bits",
     .forms = {.nominativeSingular = "bit",
               .nominativePlural = "bity",
               .genitivePlural = "bitów",
               .genitiveSingular = "bita",
               .locativePlural = "bitach",
               .accusativeSingular = "bit"}},
    {.entry = "bajt",
     .otherNames = "B|byte|bytes",
     .forms = {.nominativeSingular = "bajt",
               .nominativePlural = "bajty",
               .genitivePlural = "bajtów",
               .genitiveSingular = "bajta",
               .locativePlural = "bajtach",
               .accusativeSingular = "bajt"}},
    {.entry = "kilobajt",
     .otherNames = "kB|KB|KiB|kilobyte",
     .forms = {.nominativeSingular = "kilobajt",
               .nominativePlural = "kilobajty",
               .genitivePlural = "kilobajtów",
               .genitiveSingular = "kilobajta",
               .locativePlural = "kilobajtach",
               .accusativeSingular = "kilobajt"}},
    {.entry = "megabajt",
     .otherNames = "MB|MiB|megabyte",
     .forms = {.nominativeSingular = "megabajt",
               .nominativePlural = "megabajty",
               .genitivePlural = "megabajtów",
               .genitiveSingular = "megabajta",
               .locativePlural = "megabajtach",
               .accusativeSingular = "megabajt"}},
    {.entry = "gigabajt",
     .otherNames = "GB|GiB|gigabyte",
     .forms = {.nominativeSingular = "gigabajt",
               .nominativePlural = "gigabajty",
               .genitivePlural = "gigabajtów",
               .genitiveSingular = "gigabajta",
               .locativePlural = "gigabajtach",
               .accusativeSingular = "gigabajt"}},
    {.entry = "kilobit",
     .otherNames = "kb|Kb|kbit",
     .forms = {.nominativeSingular = "kilobit",
               .nominativePlural = "kilobity",
               .genitivePlural = "kilobitów",
               .genitiveSingular = "kilobita",
               .locativePlural = "kilobitach",
               .accusativeSingular = "kilobit"}},
    {.entry = "megabit",
     .otherNames = "Mb|Mbit",
     .forms = {.nominativeSingular = "megabit",
               .nominativePlural = "megabity",
               .genitivePlural = "megabitów",
               .genitiveSingular = "megabita",
               .locativePlural = "megabitach",
               .accusativeSingular = "megabit"}},
};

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

// Ties the tables above into the one object that ConverterPages in tables/pages.cpp hands to
// DescribePage. That file is another translation unit, and a constexpr at namespace scope is
// private to its own unless an earlier declaration makes it extern, so the include of
// tables/pages.h must stay before this definition. The search service shows .caption as the
// description of a result and reads it as UTF-8. The page starts with two different units, bit and
// bajt, a pair the first row answers by dividing by 8: 16 bits give 2 bytes.
constexpr Quantity kDataSize{
    .caption = "Komputerowe",
    .units = kDataSizeUnits,
    .firstStartEntry = "bit",
    .secondStartEntry = "bajt",
    .table = kDataSizeRows,
    .absentUnits = kDataSizeAbsent,
};
// Stops the build when the check on the start entries returns false, before DescribePage could
// look up such a name at run time. It needs a constant expression, so kDataSize and the arrays it
// refers to have to stay constexpr.
static_assert(StartSelectionsAreEntries(kDataSize));

}  // namespace welmiar
