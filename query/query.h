// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a conversion typed as one line, "VALUE FROM [w|na|do|to|in|->|→] TO",
// and answering it exactly as the converter window would.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/number_text.h"
#include "query/unit_names.h"

namespace welmiar::query {

// The longest text any of the program's surfaces reads as a query, in
// characters: Unicode code points, so that "ą", "→" and a character UTF-16
// writes as two units each count once.  A longer text is no query: the
// window opens as without one, and the search service gives no result.  A
// conversion needs a few dozen characters; the limit bounds the work that a
// text from another program (the desktop's search, the session bus) can ask
// for.  In UTF-8 such a query takes at most 4 * kLongestQuery bytes.
inline constexpr std::size_t kLongestQuery = 256;

// The characters of a UTF-16 text as kLongestQuery counts them (a surrogate
// pair once, a lone surrogate once), counted only as far as needed:
// kLongestQuery + 1 for any longer text, after at most 2 * kLongestQuery + 2
// units, however long the text.
//   u"2,5 cal na cm" -> 13;  u"😀" (two units) -> 1.
std::size_t QueryCharacters(std::u16string_view text);

// True when the text holds at most kLongestQuery characters.
inline bool FitsQueryLength(std::u16string_view text) {
  return QueryCharacters(text) <= kLongestQuery;
}

struct Query {
  enum class Status {
    Ok,          // units found: pair.page, pair.first, pair.second
    NotAQuery,   // fewer than three words, or too many to be two unit names
    UnitProblem  // the units did not come to one pair: pair.problem, pair.pagesToShow
  };
  Status status = Status::NotAQuery;
  std::string value;  // the value as typed
  // The value as the window reads it: the same text, except that a value
  // written with the full stop where the decimal separator is the comma (or
  // the other way round) has it replaced by the decimal separator.
  std::string valueRead;
  bool separatorReplaced = false;
  // The units.  A query whose words give several pairs is Ambiguous.
  PairMatch pair;
};

// Reads a query with the given separator settings and unit names.  The text
// is read in NFC (query/nfc.h), so that letters typed with combining marks
// read as the composed ones.  Words are separated by blanks (BlankAt:
// spaces, tabs, no-break spaces); "->" and "→" also stand on their own
// between words.  The first word is the value; the rest splits into FROM
// and TO, with or without a connecting word between them.  Every split is
// tried, since unit names hold spaces and even connecting words ("kilometr
// na godzinę"); the query is Ok when exactly one pair of units comes out of
// them, where splits into names found whole come before those that need the
// beginning of a name.
//   "2,5 cal na cm"          -> value "2,5", Długość, cal -> centymetr
//   "100 km/h w m/s"         -> Prędkość, kilometr na godzinę -> metr na sekundę
//   "2.5 in to cm" (comma)   -> valueRead "2,5", separatorReplaced
//   "firefox"                -> NotAQuery
//   "1 milim cm"             -> UnitProblem "'milim' is ambiguous: ..."
//   "1 metr na metr na sekundę" -> UnitProblem "'metr' and 'metr na sekundę'
//                               measure different quantities: ..."
Query ReadQuery(std::string_view text, Separators separators,
                const UnitNames& names = ProgramUnitNames());

// The answer the window gives for a query.
struct Answer {
  Query query;
  bool converted = false;
  std::string result;  // converted: the result edit's text
  // Once the units are found, their page and the units themselves, with their
  // list entries ("cal", "centymetr") and forms; null otherwise.
  const PageDescription* page = nullptr;
  const Unit* from = nullptr;
  const Unit* to = nullptr;
  std::string message;  // not converted: why (the problem or the error)
};

// ReadQuery with the current separator settings, then valueRead converted on
// the pair it found (query/convert.h): the result is exactly what the page's
// result edit shows after its compute button.
Answer AnswerQuery(std::string_view text, const UnitNames& names = ProgramUnitNames());

}  // namespace welmiar::query
