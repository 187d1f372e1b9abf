// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion procedure that every compute button runs.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace welmiar {

enum class Op { Multiply, Divide };

// One row of a conversion table: from `source` to `target`, apply `op` with
// `constant` (the double nearest to the decimal literal the table is written
// with).  Names are UTF-8 and equal to entries of the page's unit lists.
struct ConversionRow {
  std::string_view source;
  std::string_view target;
  Op op;
  double constant;
};

// A page's rows in the order the table step tests them.
using ConversionTable = std::span<const ConversionRow>;

// The comma notice: text and caption of the information box that asks for a
// comma when the input holds a full stop.
inline constexpr std::string_view kCommaNotice = "Proszę używać przecinka zamiast kropki :)";
inline constexpr std::string_view kProgramTitle = "Welmiar";

// Step 1 of the procedure: an input with a full stop anywhere asks for the
// comma notice ("2.5", "1.000.000"; one notice for any number of them).
bool CommaNoticeDue(std::string_view input);

// What the procedure uses of a converter page.  The window's page widget and
// the query core's in-memory page (query::ListPage) each provide one.
class ConversionPage {
 public:
  virtual ~ConversionPage() = default;
  // The texts the two unit lists show (their selected entries).
  virtual std::string firstUnitText() const = 0;
  virtual std::string secondUnitText() const = 0;
  // Selected positions, counted from 0 (-1 when nothing is selected).
  virtual int firstUnitIndex() const = 0;
  virtual int secondUnitIndex() const = 0;
  // Position of the first entry whose whole text equals `name` when letter
  // case is disregarded, searching from the top; -1 when there is none.
  virtual int findInFirstUnits(std::string_view name) const = 0;
  virtual int findInSecondUnits(std::string_view name) const = 0;
  virtual std::string inputText() const = 0;
  virtual void setResultText(const std::string& text) = 0;
  // Shows the comma notice and returns once it has been closed.
  virtual void showCommaNotice() = 0;
};

// What became of one run of the procedure.  The procedure tells every
// failure this way: the window shows the standard error box for a failed
// same-unit path, and the query core (query::Converter) words a missing
// result for the command line and the desktop search.
struct ConversionReport {
  enum class Outcome {
    NoRow,           // the table step found no row: the same unit twice (the
                     // same-unit path wrote the result), or a pair without a row
    Converted,       // a row applied and its result was written
    Failed,          // the table step ran into an error and dropped it
    SameUnitFailed,  // the same-unit path ran into an error; the table step
                     // did not run
  };
  Outcome outcome = Outcome::NoRow;
  // Failed and SameUnitFailed: the message of the error, e.g.
  // "'abc' is not a valid floating point value", "Floating point overflow" or
  // "Could not convert variant of type (String) into type (Double)".
  std::string error;
};

// Runs the conversion procedure on a page with its table:
//   1. a full stop anywhere in the input shows the comma notice, then goes on;
//   2. when both lists show the same text, the result is SameUnitConvert of
//      the input; its error ends the procedure (SameUnitFailed: the window
//      shows it in the standard error box);
//   3. the table step: the row whose source and target are the selected
//      entries (3.1 and 3.2: each name's position by the list search equals
//      the list's selected position) converts ReadNumber(input) by one
//      multiplication or division and writes WriteNumber of it into the
//      result.  Every error of this step (no number, a result beyond the
//      double range) is dropped and leaves the result as it was (Failed).
// The procedure's own errors are reported, never thrown, and are found
// without throwing.
// Example (separator ","): "2,5", "cal" -> "centymetr" sets "6,35" and
// reports Converted.
ConversionReport Convert(ConversionPage& page, ConversionTable table);

// Convert, unless a run on the same page is still under way: a window's
// comma notice runs a message loop of its own, in which the page's compute
// button can be clicked again.  Then nothing happens and the report is
// NoRow.  `running` is the page's own flag, false between runs.
ConversionReport ConvertUnlessRunning(ConversionPage& page, ConversionTable table, bool& running);

// The table step's arithmetic on its own: `value` op `constant`, rounded to
// a double.  Throws EOverflow when the result is beyond the double range.
double ApplyRow(const ConversionRow& row, double value);

// True when `a` and `b` are the same text with letter case disregarded
// (UTF-8; simple folding of the Latin letters the unit names can hold).
// Bytes that are not well-formed UTF-8 compare as themselves.  The folding
// only joins characters of the same UTF-8 length, so texts of different
// lengths are never equal.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Letter-case-blind exact search of `name` among `items` (UTF-8): the
// position of the first entry equal to it, or -1: the list search that the
// table step relies on, for pages whose lists are plain texts.
//   FindStringExact({"metr", "mila lądowa"}, "MILA LĄDOWA") == 1
template <typename Range>
int FindStringExact(const Range& items, std::string_view name) {
  int i = 0;
  for (const auto& item : items) {
    const std::string_view text(item);
    // Texts of other lengths never match (see EqualsIgnoringCase); testing
    // that first saves a call for most entries.
    if (text.size() == name.size() && EqualsIgnoringCase(text, name)) return i;
    ++i;
  }
  return -1;
}

}  // namespace welmiar
