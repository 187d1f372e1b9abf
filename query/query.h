// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a conversion typed as one line, "VALUE FROM [w|na|do|to|in|->|→] TO",
// and answering it exactly as the converter window would.
#pragma once

#include <string>
#include <string_view>

#include "engine/number_text.h"
#include "query/unit_names.h"

namespace welmiar::query {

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

// Reads a query with the given separator settings and unit names.  Words are separated by
// spaces or tabs; "->" and "→" also stand on their own between words.  The
// first word is the value; the rest splits into FROM and TO, with or without
// a connecting word between them.  Every split is tried, since unit names
// hold spaces and even connecting words ("kilometr na godzinę"); the query is
// Ok when exactly one pair of units comes out of them.
//   "2,5 cal na cm"          -> value "2,5", Długość, cal -> centymetr
//   "100 km/h w m/s"         -> Prędkość, kilometr na godzinę -> metr na sekundę
//   "2.5 in to cm" (comma)   -> valueRead "2,5", separatorReplaced
//   "firefox"                -> NotAQuery
//   "1 mili cm"              -> UnitProblem "'mili' is ambiguous: ..."
Query ReadQuery(std::string_view text, Separators separators,
                const UnitNames& names = ProgramUnitNames());

// The answer the window gives for a query.
struct Answer {
  Query query;
  bool converted = false;
  std::string result;  // converted: the result edit's text
  std::string from;    // the list entries, e.g. "cal" and "centymetr"
  std::string to;
  std::string caption;  // the page's tab caption
  std::string message;  // not converted: why (the problem or the error)
};

// ReadQuery with the current separator settings, then valueRead converted on
// the pair it found (query/convert.h): the result is exactly what the page's
// result edit shows after its compute button.
Answer AnswerQuery(std::string_view text, const UnitNames& names = ProgramUnitNames());

// "2,5 cal = 6,35 centymetr"; empty unless converted.
std::string ResultLine(const Answer& answer);

}  // namespace welmiar::query
