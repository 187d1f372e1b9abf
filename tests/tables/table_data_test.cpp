// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ten pages as data: their entries and start selections, the names of
// their controls, and the shape of every conversion table.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tables/pages.h"

namespace welmiar {
namespace {

// Compares contents, not pointers, because name is a std::string. The match is byte for byte, so a
// missing Polish letter or a stray space makes it false.
bool IsEntry(const PageDescription& page, const std::string& name) {
  for (const char* unit : page.entries()) {
    if (name == unit) return true;
  }
  return false;
}

TEST(Pages, CaptionsEntriesAndStartSelectionsInTabOrder) {
  struct Expected {
    const char* caption;
    std::vector<std::string> units;
    int firstStartIndex;
    int secondStartIndex;
  };
  // The rows stand in tab order and the start indices count from zero. For "Długość", index 4 is
  // "metr", after cal, centymetr, decymetr and kilometr; for "Ciśnienie", index 3 is "pascal".
  const Expected expected[] = {
      {"Długość",
       {"cal", "centymetr", "decymetr", "kilometr", "metr", "mila lądowa", "milimetr", "stopa"},
       4,
       4},
      {"Masa", {"gram", "funt", "kilogram", "tona", "uncja"}, 0, 0},
      {"Energia", {"dżul", "kilokaloria", "kilowatogodzina"}, 0, 0},
      {"Moc", {"wat", "kilokaloria na sekundę", "koń mechaniczny"}, 0, 0},
      {"Czas", {"sekunda", "minuta", "godzina", "doba"}, 0, 0},
      {"Prędkość",
       {"kilometr na godzinę", "metr na sekundę", "mila na godzinę", "węzeł", "mach",
        "prędkość światła"},
       0,
       0},
      {"Powierzchnia",
       {"ar", "centymetr kwadratowy", "hektar", "kilometr kwadratowy", "metr kwadratowy",
        "milimetr kwadratowy"},
       0,
       0},
      {"Komputerowe",
       {"bit", "bajt", "kilobajt", "megabajt", "gigabajt", "kilobit", "megabit"},
       0,
       1},
      {"Ciśnienie",
       {"atmosfera", "bar", "hektopascal", "pascal", "kilopascal", "milimetry słupa rtęci"},
       3,
       3},
      {"Objętość",
       {"centymetr sześcienny", "decymetr sześcienny", "galon", "litr", "metr sześcienny",
        "mililitr"},
       0,
       0},
  };
  const auto pages = ConverterPages();
  // ASSERT rather than EXPECT: the loop runs over pages but also indexes expected, and would read
  // past its end if there were more pages than rows.
  ASSERT_EQ(pages.size(), std::size(expected));
  for (size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(expected[i].caption);
    EXPECT_STREQ(pages[i].caption(), expected[i].caption);
    // The entries are copied into strings so that == compares their text; two vectors of const
    // char* would compare addresses.
    EXPECT_EQ(std::vector<std::string>(pages[i].entries().begin(), pages[i].entries().end()),
              expected[i].units);
    EXPECT_EQ(pages[i].firstStartIndex, expected[i].firstStartIndex);
    EXPECT_EQ(pages[i].secondStartIndex, expected[i].secondStartIndex);
  }
}

TEST(Pages, ControlNamesAreNumberedByPageAndUnique) {
  // Written out because the numbers skip 7. The buttons, spinners and edits have no such gap, so
  // the seventh page has TabSheet8 and Panel8 but Button7, UpDown7, Edit13 and Edit14.
  const char* const tabSheets[] = {"TabSheet1",  "TabSheet2", "TabSheet3", "TabSheet4",
                                   "TabSheet5",  "TabSheet6", "TabSheet8", "TabSheet9",
                                   "TabSheet10", "TabSheet11"};
  // One set for all the pages, so a name may not come back on another page either.
  std::set<std::string> names;
  int k = 0;
  for (const auto& page : ConverterPages()) {
    ++k;
    SCOPED_TRACE(page.caption());
    EXPECT_STREQ(page.tabSheet, tabSheets[k - 1]);
    // The page's panel carries the number of its tab sheet.
    EXPECT_EQ(std::string(page.panel), "Panel" + std::string(page.tabSheet).substr(8));
    EXPECT_EQ(std::string(page.button), "Button" + std::to_string(k));
    EXPECT_EQ(std::string(page.spinner), "UpDown" + std::to_string(k));
    // Each page takes two edit numbers in turn: the third page has Edit5 for the input and Edit6
    // for the result.
    EXPECT_EQ(std::string(page.inputEdit), "Edit" + std::to_string(2 * k - 1));
    EXPECT_EQ(std::string(page.resultEdit), "Edit" + std::to_string(2 * k));
    EXPECT_NE(std::string(page.firstList), page.secondList);
    for (const char* name :
         {page.tabSheet, page.panel, page.firstList, page.secondList, page.inputEdit, page.spinner,
          page.resultEdit, page.button, page.firstLabel, page.secondLabel, page.valueLabel,
          page.resultLabel}) {
      // This must come before the insert, which builds a std::string from the pointer and may not
      // be given null.
      ASSERT_NE(name, nullptr);
      EXPECT_TRUE(names.insert(name).second) << "used twice: " << name;
    }
  }
}

TEST(Pages, PageCarriesItsOwnQuantity) {
  const Quantity* quantities[] = {&kLength, &kMass,     &kEnergy,   &kPower,    &kTime,
                                  &kSpeed,  &kArea,     &kDataSize, &kPressure, &kVolume};
  // Written as literals so that a lost unit is noticed even if its rows went with it: eight
  // lengths give 8·7 = 56 rows, seven data sizes 7·6 = 42.
  const size_t rowCounts[] = {56, 20, 6, 6, 12, 30, 30, 42, 30, 30};
  const auto pages = ConverterPages();
  ASSERT_EQ(pages.size(), std::size(quantities));
  for (size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(pages[i].caption());
    // Compares addresses: the page must point at the quantity object itself, and an equal copy
    // would fail.
    EXPECT_EQ(pages[i].quantity, quantities[i]);
    EXPECT_EQ(pages[i].table().size(), rowCounts[i]);
  }
}

// A start selection names its entry; one that names none selects nothing
// instead of a wrong unit, and fails the compile-time check that every
// quantity file makes.
TEST(Pages, StartSelectionsAreLookedUpByName) {
  constexpr Unit units[] = {{"jeden", "", {}, ""}, {"dwa", "", {}, ""}};
  const Quantity quantity{.caption = "Próba",
                          .units = units,
                          .firstStartEntry = "dwa",
                          .secondStartEntry = "trzy",
                          .table = {}};
  // "dwa" is the second of two units, so its index is 1; "trzy" is no unit, so its index is -1.
  const PageDescription page = DescribePage(quantity, {});
  EXPECT_EQ(page.firstStartIndex, 1);
  EXPECT_EQ(page.secondStartIndex, -1);
  EXPECT_STREQ(page.entries()[1], "dwa");
  EXPECT_FALSE(StartSelectionsAreEntries(quantity));
  // The same units with both names present must pass, which shows that the failure above comes
  // from "trzy" alone.
  EXPECT_TRUE(StartSelectionsAreEntries({.caption = "Próba",
                                         .units = units,
                                         .firstStartEntry = "dwa",
                                         .secondStartEntry = "jeden",
                                         .table = {}}));
}

// n units give n·(n−1) rows: every ordered pair of two different entries
// exactly once, names spelled exactly as the entries, constants usable.
TEST(Tables, OneRowForEveryOrderedPairOfDifferentEntries) {
  for (const auto& page : ConverterPages()) {
    SCOPED_TRACE(page.caption());
    const size_t n = page.entries().size();
    // The count proves completeness together with the checks below. If n·(n−1) rows all join two
    // different entries and no pair repeats, no pair can be missing: three units need exactly six
    // rows.
    EXPECT_EQ(page.table().size(), n * (n - 1));
    std::set<std::pair<std::string, std::string>> pairs;
    for (const auto& row : page.table()) {
      const std::string source(row.source), target(row.target);
      SCOPED_TRACE(source + " -> " + target);
      EXPECT_TRUE(IsEntry(page, source));
      EXPECT_TRUE(IsEntry(page, target));
      EXPECT_NE(source, target);
      EXPECT_TRUE(pairs.insert({source, target}).second) << "pair listed twice";
      // Needed beside the next check, since infinity is also greater than zero.
      EXPECT_TRUE(std::isfinite(row.constant));
      EXPECT_GT(row.constant, 0.0);
    }
  }
}

}  // namespace
}  // namespace welmiar
