// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion procedure over the ten real pages: any page, any pair of
// list positions (nothing selected and positions past the end included),
// any input text, the comma or the full stop as decimal separator, and a
// user who may change the selection while the comma notice is open.
//
// Input: byte 0 picks the page, bytes 1 and 2 the list positions, byte 3 the
// separator and what happens during the notice; the rest is the input text.
//
// Properties: an error leaves the procedure only on the same-unit path, and
// it is EOverflow or of the EVariant family; an error leaves the result as it
// was; a result is the same-unit conversion's text or the selected row's
// value, written with the rules; the comma notice comes exactly for a full
// stop.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/conversion.h"
#include "fuzz/fuzz_check.h"
#include "query/convert.h"
#include "tables/pages.h"

using namespace welmiar;
using welmiar::fuzz::Fail;
using welmiar::query::ListPage;

namespace {

constexpr const char* kBefore = "earlier result";

// A page on which the user picks other units while the comma notice is open.
class ReselectingPage : public ListPage {
 public:
  using ListPage::ListPage;
  void reselectOnNotice(int first, int second) {
    m_reselect = true;
    m_first = first;
    m_second = second;
  }
  void showCommaNotice() override {
    ListPage::showCommaNotice();
    if (m_reselect) select(m_first, m_second);
  }

 private:
  bool m_reselect = false;
  int m_first = -1;
  int m_second = -1;
};

// Positions -1 (nothing selected) to units + 1 (past the end).
int Position(std::uint8_t byte, int units) {
  return static_cast<int>(byte % (units + 3)) - 1;
}

// The table step's outcome computed directly from the selected row.
bool ExpectedTableResult(const PageDescription& page, const ListPage& memory, std::string& out) {
  const int first = memory.firstUnitIndex();
  const int second = memory.secondUnitIndex();
  for (const ConversionRow& row : page.table()) {
    if (memory.findInFirstUnits(row.source) != first) continue;
    if (memory.findInSecondUnits(row.target) != second) continue;
    // No number, a number beyond the double range (EOverflow from the
    // reading) or a result beyond it (EOverflow from the row): no result.
    double value;
    if (ReadNumberStatus(memory.inputText(), value) != ReadStatus::Ok) return false;
    try {
      value = ApplyRow(row, value);
    } catch (const EOverflow&) {
      return false;
    }
    out = WriteNumber(value);
    return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const auto pages = ConverterPages();
  const PageDescription& page = pages[data[0] % pages.size()];
  const int n = static_cast<int>(page.entries().size());
  const Separators sep = data[3] & 1 ? Separators{U'.', U','} : Separators{U',', U'\u00A0'};
  SetSeparators(sep);
  SetLocaleReader(nullptr);

  const std::string input(reinterpret_cast<const char*>(data + 4), size - 4);
  ReselectingPage memory(page, Position(data[1], n), Position(data[2], n), input);
  memory.setResult(kBefore);
  // While the notice is open the user may pick other units: the procedure
  // works with what the lists show once it is closed.
  if (data[3] & 2) memory.reselectOnNotice(Position(data[2], n), Position(data[1], n));
  const bool expectNotice = input.find('.') != std::string::npos;

  ConversionReport report;
  try {
    report = Convert(memory, page.table());
  } catch (...) {
    Fail("the procedure let an error out", input);
  }
  if (memory.commaNotices() != (expectNotice ? 1 : 0)) Fail("comma notice count", input);

  const bool sameUnit = memory.firstUnitText() == memory.secondUnitText();
  std::string sameUnitResult, sameUnitError;
  const bool sameUnitOk = sameUnit && SameUnitConvert(input, sameUnitResult, sameUnitError);
  if (report.outcome == ConversionReport::Outcome::SameUnitFailed) {
    if (!sameUnit || sameUnitOk) Fail("a same-unit failure without a failing same-unit path", input);
    if (report.error != sameUnitError) Fail("same-unit error message differs", report.error);
    if (memory.result() != kBefore) Fail("a failed conversion changed the result", input);
    return 0;
  }
  if (sameUnit && !sameUnitOk) Fail("a failing same-unit path was not reported", input);

  std::string expected;
  if (ExpectedTableResult(page, memory, expected)) {
    if (report.outcome != ConversionReport::Outcome::Converted) Fail("not reported as converted", input);
    if (memory.result() != expected) Fail("table step result differs", memory.result());
  } else if (sameUnit) {
    if (memory.result() != sameUnitResult) Fail("same-unit result differs", input);
  } else if (memory.result() != kBefore) {
    Fail("a failed table step changed the result", memory.result());
  }
  if (memory.result() != kBefore) fuzz::CheckResultText(memory.result(), sep);
  return 0;
}
