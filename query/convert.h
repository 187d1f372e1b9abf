// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one way from a value and two unit names to the text the converter
// window would show.  The command line, the query reader (and through it
// the search service), the tests, the benchmarks and the fuzz targets all
// convert through here or on its ListPage.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/conversion.h"
#include "query/list_page.h"
#include "query/unit_names.h"
#include "tables/pages.h"

namespace welmiar::query {

// What a conversion came to: a result, or one failure with its message.
struct Conversion {
  enum class Status {
    Converted,            // result
    UnknownUnit,          // a name, or both, named no unit
    Ambiguous,            // a name stands for several units, or a query reads several ways
    DifferentQuantities,  // both units known, but no page holds both
    Failed,               // the procedure ran into an error: no number, a result
                          // beyond the double range, ...
    NoRow,                // the page holds both units but no row from one to the other
  };
  Status status = Status::UnknownUnit;
  // The units as found, or why they were not (its pagesToShow: the pages
  // whose units a message about them should list).
  PairMatch units;
  const PageDescription* page = nullptr;  // the units' page, once found
  std::string result;                     // Converted: the result edit's text
  // The value held a full stop where the decimal separator is another: the
  // window would have asked for a comma (and then converted all the same).
  bool commaNotice = false;
  // Not Converted: what went wrong, one wording for each kind of failure:
  //   UnknownUnit          "unknown unit 'metry'", "unknown units 'x' and 'y'"
  //   Ambiguous            "'mili' is ambiguous: milimetr (Długość), ..."
  //   DifferentQuantities  "'metr' and 'gram' measure different quantities:
  //                        Długość and Masa"
  //   Failed               the procedure's own message, e.g. "'abc' is not a
  //                        valid floating point value", "Floating point overflow"
  //   NoRow                "no conversion from 'x' to 'y' on the page Długość"
  std::string message;

  bool converted() const { return status == Status::Converted; }
  bool unitProblem() const {
    return status == Status::UnknownUnit || status == Status::Ambiguous ||
           status == Status::DifferentQuantities;
  }
};

// Converts by unit names on the pages of a UnitNames.  It keeps the page of
// each quantity it has converted on, made at the first such conversion, and
// its answer between calls, so that a long run of conversions allocates
// nothing for a line that converts.
class Converter {
 public:
  explicit Converter(const UnitNames& names = ProgramUnitNames());
  // The names must outlive the converter.
  explicit Converter(const UnitNames&&) = delete;

  const UnitNames& names() const { return m_names; }

  // `value` from the unit named `from` into the unit named `to`, both found
  // by UnitNames::resolvePair, converted by the conversion procedure on their
  // page exactly as the window does.  Valid until the next call.
  //   "2,5", "cal", "cm"    -> Converted "6,35"
  //   "2.5", "in", "cm"     -> Failed "'2.5' is not a valid floating point value",
  //                            commaNotice (Polish settings)
  //   "1", "metr", "gram"   -> DifferentQuantities
  const Conversion& convert(std::string_view value, std::string_view from, std::string_view to);

  // The same for units already found by names() (the query reader's pair).
  const Conversion& convert(std::string_view value, PairMatch units);

 private:
  const UnitNames& m_names;
  std::vector<std::optional<ListPage>> m_pages;  // made when first converted on
  Conversion m_conversion;
};

}  // namespace welmiar::query
