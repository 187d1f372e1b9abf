// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Polish number agreement: which of a unit's forms (UnitForms) goes with a
// number, for the sentences the program says about an amount ("1 metr",
// "2 metry", "5 metrów", "2,5 metra").  The unit lists, the window's visible
// texts and the command line keep the list entries; only sentences use this.
#pragma once

#include <string>
#include <string_view>

#include "tables/pages.h"

namespace welmiar {

enum class GrammaticalForm {
  NominativeSingular,  // "1 metr"
  NominativePlural,    // "2 metry", "23 metry", "104 metry"
  GenitivePlural,      // "0 metrów", "5 metrów", "12 metrów", "21 metrów"
  GenitiveSingular,    // "2,5 metra", "1E-5 metra"
};

// The form a number asks of the unit after it, judged on the number as
// written with the decimal separator `decimal`; spaces around it and its
// sign do not count ("-2 metry"):
//   - a whole number: 1 the nominative singular (leading zeros aside: "01"
//     is one); a last digit 2, 3 or 4 with last two digits other than 12, 13,
//     14 the nominative plural; every other one the genitive plural;
//   - a number with a positive exponent whose value is whole is that whole
//     number: "1E20" and "2,5E2" the genitive plural, "2,5E1" (25) too,
//     "2,2E1" (22) the nominative plural, "0,1E1" (1) the nominative
//     singular;
//   - any other number with the decimal separator (a fractional part, "2,5",
//     "2,0", "5,") or an exponent ("1E-3", "1,5E0", "1,25E1", "5E0"): the
//     genitive singular.
// A text that is no plain decimal number (grouped digits such as "1 000"
// that the regional settings accept, or no number at all) takes the genitive
// plural, the form of most counts ("1 000 metrów").
GrammaticalForm FormForNumber(std::string_view number, char32_t decimal);

// The unit's name in that form: "2" -> "metry", "2,5" -> "mili lądowej".
const char* UnitFormFor(const UnitForms& forms, std::string_view number, char32_t decimal);

// The number as written, a space and the unit in its form: "2,5 cala".
// An empty number gives an empty text.
std::string AmountText(std::string_view number, const UnitForms& forms, char32_t decimal);

// The two above with the current decimal separator (CurrentSeparators()).
const char* UnitFormFor(const UnitForms& forms, std::string_view number);
std::string AmountText(std::string_view number, const UnitForms& forms);

// What a screen reader is told of a page's new result: "Wynik: " and the
// result, with the unit at position `unit` of the quantity (the second
// list's selection; none when it is out of range) in the form the result
// asks for: "Wynik: 6,35 centymetra"; "Wynik: " for an empty result.  Every
// window says it in these words.
std::string ResultNotice(std::string_view result, const Quantity& quantity, int unit);

}  // namespace welmiar
