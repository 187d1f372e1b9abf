// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion procedure's paths, on a small page of its own.
#include "engine/conversion.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/errors.h"
#include "engine/number_text.h"
#include "query/list_page.h"

namespace welmiar {
namespace {

using query::ListPage;
using Entries = std::vector<std::string>;

const std::vector<std::string> kUnits = {"cal", "centymetr", "kilometr", "milimetr", "mila lądowa"};
constexpr ConversionRow kRows[] = {
    {"cal", "centymetr", Op::Multiply, 2.54},        {"centymetr", "cal", Op::Divide, 2.54},
    {"kilometr", "milimetr", Op::Multiply, 1000000}, {"mila lądowa", "cal", Op::Multiply, 63360},
    {"cal", "mila lądowa", Op::Divide, 63360},
};
constexpr ConversionTable kTable{kRows};

class Procedure : public ::testing::Test {
 protected:
  void SetUp() override { SetSeparators({U',', U'\u00A0'}); }
  NumberSettingsScope m_saved;
  ListPage page{kUnits, 0, 1, "1"};
};

TEST_F(Procedure, TableStepConvertsTheSelectedPair) {
  const struct {
    int first, second;
    const char* input;
    const char* result;
  } cases[] = {
      {0, 1, "1", "2,54"},
      {0, 1, "2,5", "6,35"},
      {1, 0, "1", "0,393700787401575"},
      {4, 0, "2,5", "158400"},
      {0, 4, "1", "1,57828282828283E-5"},
      {2, 3, "2,5", "2500000"},
      {0, 1, "  -2,5e0 ", "-6,35"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    page.select(c.first, c.second);
    page.setInput(c.input);
    Convert(page, kTable);
    EXPECT_EQ(page.result(), c.result);
    EXPECT_EQ(page.commaNotices(), 0);
  }
}

TEST_F(Procedure, TableStepFailuresAreSilentAndKeepTheResult) {
  page.setInput("1");
  Convert(page, kTable);
  ASSERT_EQ(page.result(), "2,54");
  for (const char* input : {"abc", "", "2.5", "1\u00A0000", "1e400", "1e5000"}) {
    SCOPED_TRACE(input);
    page.setInput(input);
    EXPECT_NO_THROW(Convert(page, kTable));
    EXPECT_EQ(page.result(), "2,54");
  }
  // A product beyond the double range is an error of the step too.
  page.select(2, 3);
  page.setInput("1E305");
  EXPECT_NO_THROW(Convert(page, kTable));
  EXPECT_EQ(page.result(), "2,54");
  // A pair without a row changes nothing either.
  page.select(1, 2);
  page.setInput("1");
  Convert(page, kTable);
  EXPECT_EQ(page.result(), "2,54");
}

TEST_F(Procedure, FullStopShowsTheNoticeOnceAndGoesOn) {
  page.setInput("1");
  Convert(page, kTable);
  page.setInput("2.5.1");
  Convert(page, kTable);
  EXPECT_EQ(page.commaNotices(), 1);
  EXPECT_EQ(page.result(), "2,54");  // no number with the comma as separator

  // With the full stop as separator the notice still comes, and then the
  // value converts.
  SetSeparators({U'.', U','});
  page.setInput("2.5");
  Convert(page, kTable);
  EXPECT_EQ(page.commaNotices(), 2);
  EXPECT_EQ(page.result(), "6.35");
}

TEST_F(Procedure, StepsAfterTheNoticeReadThePageAsItIsThen) {
  // While the notice is open the user fixes the input and picks other units.
  page.onCommaNotice([](ListPage& p) {
    p.setInput("2,5");
    p.select(4, 0);
  });
  page.setInput("2.5");
  Convert(page, kTable);
  EXPECT_EQ(page.result(), "158400");
}

TEST_F(Procedure, ARunWhileTheNoticeIsOpenDoesNothing) {
  // A click on the compute button while the comma notice is open.
  bool running = false;
  ConversionReport again;
  page.onCommaNotice([&](ListPage& p) {
    p.setInput("1");
    again = ConvertUnlessRunning(p, kTable, running);
  });
  page.setInput("2.5");
  const ConversionReport first = ConvertUnlessRunning(page, kTable, running);
  EXPECT_EQ(page.commaNotices(), 1);
  EXPECT_EQ(again.outcome, ConversionReport::Outcome::NoRow);
  EXPECT_EQ(first.outcome, ConversionReport::Outcome::Converted);
  EXPECT_EQ(page.result(), "2,54");
  EXPECT_FALSE(running);
  // The next run runs again.
  page.setInput("2,5");
  EXPECT_EQ(ConvertUnlessRunning(page, kTable, running).outcome,
            ConversionReport::Outcome::Converted);
  EXPECT_EQ(page.result(), "6,35");
}

TEST_F(Procedure, SameUnitPathWritesTheValueBack) {
  page.select(3, 3);
  for (const auto& [input, result] : std::vector<std::pair<const char*, const char*>>{
           {"1", "1"}, {"2,50", "2,5"}, {" 0,00001 ", "1E-5"}, {"-0", "0"}}) {
    page.setInput(input);
    Convert(page, kTable);
    EXPECT_EQ(page.result(), result);
  }
}

TEST_F(Procedure, SameUnitErrorsEndTheProcedureAndKeepTheResult) {
  page.select(0, 0);
  page.setInput("1");
  Convert(page, kTable);
  ASSERT_EQ(page.result(), "1");
  // A row from a unit to itself would write a result if the table step ran.
  constexpr ConversionRow rows[] = {{"cal", "cal", Op::Multiply, 2}};
  page.setInput("1e400");
  const ConversionReport report = Convert(page, ConversionTable{rows});
  EXPECT_EQ(report.outcome, ConversionReport::Outcome::SameUnitFailed);
  EXPECT_EQ(report.error, "Floating point overflow");
  EXPECT_EQ(page.result(), "1");
}

TEST_F(Procedure, SwitchingBackToOneUnitReplacesTheTableResult) {
  page.setInput("1");
  Convert(page, kTable);
  ASSERT_EQ(page.result(), "2,54");
  page.select(0, 0);
  Convert(page, kTable);
  EXPECT_EQ(page.result(), "1");
}

TEST_F(Procedure, RowsMatchRegardlessOfLetterCase) {
  ListPage upper(Entries{"CAL", "Centymetr", "KILOMETR", "Milimetr", "MILA LĄDOWA"}, 4, 0, "1");
  Convert(upper, kTable);
  EXPECT_EQ(upper.result(), "63360");
  upper.select(0, 4);
  Convert(upper, kTable);
  EXPECT_EQ(upper.result(), "1,57828282828283E-5");
}

// What the procedure reports: every outcome, with the message of each error.
// No error of its own leaves it.
TEST_F(Procedure, ReportTellsWhatBecameOfTheConversion) {
  using Outcome = ConversionReport::Outcome;
  const struct {
    int first, second;
    const char* input;
    Outcome outcome;
    const char* error;
  } cases[] = {
      {0, 1, "2,5", Outcome::Converted, ""},
      {0, 1, "abc", Outcome::Failed, "'abc' is not a valid floating point value"},
      {0, 1, " 2.5 ", Outcome::Failed, "' 2.5 ' is not a valid floating point value"},
      {0, 1, "1e400", Outcome::Failed, "Floating point overflow"},
      {2, 3, "1E305", Outcome::Failed, "Floating point overflow"},  // the product
      {1, 2, "1", Outcome::NoRow, ""},                              // a pair without a row
      {3, 3, "1", Outcome::NoRow, ""},                              // the same unit
      {3, 3, "abc", Outcome::SameUnitFailed,
       "Could not convert variant of type (String) into type (Double)"},
      {3, 3, "1e400", Outcome::SameUnitFailed, "Floating point overflow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    page.select(c.first, c.second);
    page.setInput(c.input);
    page.setResult("earlier");
    ConversionReport report;
    EXPECT_NO_THROW(report = Convert(page, kTable));
    EXPECT_EQ(report.outcome, c.outcome);
    EXPECT_EQ(report.error, c.error);
    const bool sameUnitResult = c.first == c.second && c.outcome == Outcome::NoRow;
    EXPECT_EQ(page.result() != "earlier", c.outcome == Outcome::Converted || sameUnitResult);
  }
}

// Any other error inside the table step ends it too, and is reported.
class FailingSearchPage : public ListPage {
 public:
  using ListPage::ListPage;
  int findInSecondUnits(std::string_view) const override { throw EAbort(); }
};

TEST_F(Procedure, AnyErrorOfTheTableStepIsDroppedAndReported) {
  FailingSearchPage failing(kUnits, 0, 1, "1");
  failing.setResult("earlier");
  ConversionReport report;
  EXPECT_NO_THROW(report = Convert(failing, kTable));
  EXPECT_EQ(failing.result(), "earlier");
  EXPECT_EQ(report.outcome, ConversionReport::Outcome::Failed);
  EXPECT_EQ(report.error, "Operation aborted");
}

TEST_F(Procedure, RowsMatchWhateverTheCaseOfTheirFirstLetter) {
  // Capitals in the table's names this time, an ASCII and a Polish one.
  constexpr ConversionRow rows[] = {{"Łokieć", "CAL", Op::Multiply, 23},
                                    {"CAL", "Łokieć", Op::Divide, 23},
                                    {"cal", "kopa", Op::Divide, 60}};
  ListPage lower(Entries{"łokieć", "cal", "kopa"}, 0, 1, "2");
  Convert(lower, ConversionTable{rows});
  EXPECT_EQ(lower.result(), "46");
  lower.select(1, 0);
  lower.setInput("46");
  Convert(lower, ConversionTable{rows});
  EXPECT_EQ(lower.result(), "2");
}

TEST_F(Procedure, NoSelectionMatchesANameMissingFromTheList) {
  // Position -1 (nothing selected) equals the position of a name the list
  // does not hold, so such a row applies; the window never gets there, but
  // the procedure answers the same for any page.
  constexpr ConversionRow rows[] = {{"jard", "centymetr", Op::Multiply, 91.44}};
  page.select(-1, 1);
  page.setInput("2");
  Convert(page, ConversionTable{rows});
  EXPECT_EQ(page.result(), "182,88");
}

TEST(FindStringExact, FoldsLetterCaseAndMatchesWholeTexts) {
  const std::vector<std::string> items = {"metr", "mila lądowa", "Żuraw", "metr"};
  EXPECT_EQ(FindStringExact(items, "metr"), 0);  // the first of two
  EXPECT_EQ(FindStringExact(items, "METR"), 0);
  EXPECT_EQ(FindStringExact(items, "MILA LĄDOWA"), 1);
  EXPECT_EQ(FindStringExact(items, "żURAW"), 2);
  EXPECT_EQ(FindStringExact(items, "met"), -1);
  EXPECT_EQ(FindStringExact(items, "metry"), -1);
  EXPECT_EQ(FindStringExact(items, ""), -1);
  EXPECT_EQ(FindStringExact(items, "\xFF"), -1);
  EXPECT_TRUE(EqualsIgnoringCase("ŁÓDŹ Ÿ", "łódź ÿ"));
  EXPECT_FALSE(EqualsIgnoringCase("ł", "l"));
  // Bytes that are not UTF-8 compare as themselves.
  EXPECT_TRUE(EqualsIgnoringCase("\xFF", "\xFF"));
  EXPECT_TRUE(EqualsIgnoringCase("A\xC4", "a\xC4"));
  EXPECT_FALSE(EqualsIgnoringCase("\xFF", "\xFE"));
}

TEST(ApplyRow, MultipliesOrDividesOnceAndReportsOverflow) {
  EXPECT_EQ(ApplyRow({"a", "b", Op::Multiply, 0.1}, 3), 3 * 0.1);
  EXPECT_EQ(ApplyRow({"a", "b", Op::Divide, 0.1}, 3), 3 / 0.1);
  EXPECT_THROW(ApplyRow({"a", "b", Op::Multiply, 1e10}, 1e300), EOverflow);
  EXPECT_EQ(ApplyRow({"a", "b", Op::Divide, 1e10}, 1e-320), 0.0);  // underflow is fine
}

}  // namespace
}  // namespace welmiar
