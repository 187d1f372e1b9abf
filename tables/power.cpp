// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Power page: a kilocalorie per second is 4186.2 W here, and a horsepower
// 735.4 W.
#include "tables/pages.h"

namespace welmiar {

// Position matters here: ResultNotice uses the second list's selection as an index into this
// array, so an entry and its forms have to move together. Each entry text is repeated in
// kPowerRows, and "wat" also in the start entries of kPower, so a changed spelling has to change
// there too.
constexpr Unit kPowerUnits[] = {
    {.entry = "wat",
     .otherNames = "W|watt|watts",
     .forms = {.nominativeSingular = "wat",
               .nominativePlural = "waty",
               .genitivePlural = "watów",
               .genitiveSingular = "wata",
               .locativePlural = "watach",
               .accusativeSingular = "wat"}},
    {.entry = "kilokaloria na sekundę",
     .otherNames = "kcal/s",
     .forms = {.nominativeSingular = "kilokaloria na sekundę",
               .nominativePlural = "kilokalorie na sekundę",
               .genitivePlural = "kilokalorii na sekundę",
               .genitiveSingular = "kilokalorii na sekundę",
               .locativePlural = "kilokaloriach na sekundę",
               .accusativeSingular = "kilokalorię na sekundę"}},
    {.entry = "koń mechaniczny",
     .otherNames = "KM|hp|horsepower",
     .forms = {.nominativeSingular = "koń mechaniczny",
               .nominativePlural = "konie mechaniczne",
               .genitivePlural = "koni mechanicznych",
               .genitiveSingular = "konia mechanicznego",
               .locativePlural = "koniach mechanicznych",
               .accusativeSingular = "konia mechanicznego"}},
};

// In the order the conversion procedure tests the rows.
constexpr ConversionRow kPowerRows[] = {
    {"wat", "kilokaloria na sekundę", Op::Divide, 4186.2},
    {"kilokaloria na sekundę", "wat", Op::Multiply, 4186.2},
    {"wat", "koń mechaniczny", Op::Divide, 735.4},
    {"koń mechaniczny", "wat", Op::Multiply, 735.4},
    // 4186.2 / 735.4 rounded to 15 digits; both directions use it.
    {"koń mechaniczny", "kilokaloria na sekundę", Op::Divide, 5.69241229262986},
    {"kilokaloria na sekundę", "koń mechaniczny", Op::Multiply, 5.69241229262986},
};

// The extern declaration in pages.h gives this constexpr object external linkage; without it, a
// namespace-scope constant would stay private to this file. The six rows cover the three pairs of
// units in both directions, so a fourth unit needs six more.
constexpr Quantity kPower{
    .caption = "Moc",
    .units = kPowerUnits,
    .firstStartEntry = "wat",
    .secondStartEntry = "wat",
    .table = kPowerRows,
};
// The check compares text, not pointers, and looks at the two start entries only; the unit names
// in kPowerRows are not covered by it.
static_assert(StartSelectionsAreEntries(kPower));

}  // namespace welmiar
