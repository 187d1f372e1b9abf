// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands grouping: a group after a separator, the grouped integer part
// the locale conversions read, and the spinner's text written and read back.
#include "engine/digit_groups.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace welmiar {
namespace {

const std::string kNbsp = "\u00A0";

TEST(DigitGroups, GroupAfterASeparator) {
  const struct {
    std::string text;
    std::string separator;
    std::size_t bytes;
  } cases[] = {
      {" 000", " ", 4},          {" 000,5", " ", 4},
      {" 000 000", " ", 4},                          // the next separator may follow
      {kNbsp + "345", kNbsp, 5}, {" 0001", " ", 0},  // a group of four
      {" 00", " ", 0},           {" 00a", " ", 0},
      {"000", " ", 0},  // no separator
      {"  000", " ", 0},         {" 000", "", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DigitGroupAt(c.text, c.separator), c.bytes) << '"' << c.text << '"';
  }
}

TEST(DigitGroups, SeparatorsTakenOutOfAGroupedNumber) {
  const struct {
    std::string text;
    std::string separator;
    std::optional<std::string> stripped;
  } cases[] = {
      {"1 000", " ", "1000"},
      {"-12 345 678,5", " ", "-12345678,5"},
      {"12" + kNbsp + "345e5", kNbsp, "12345e5"},
      {"0 000", " ", "0000"},  // whether that is a number is the reader's business
      {"1.000.000", ".", "1000000"},
      {"1000", " ", std::nullopt},  // nothing to take out
      {"1234 567", " ", std::nullopt},
      {" 000", " ", std::nullopt},
      {"1 00", " ", std::nullopt},
      {"1 0000", " ", std::nullopt},
      {"1 000 5", " ", std::nullopt},
      {"1 000,5 000", " ", std::nullopt},
      {"1 000 ", " ", std::nullopt},
      {"1 000", "", std::nullopt},
  };
  for (const auto& c : cases) {
    std::string out;
    const bool stripped = StripDigitGroups(c.text, c.separator, out);
    EXPECT_EQ(stripped ? std::optional<std::string>(out) : std::nullopt, c.stripped)
        << '"' << c.text << '"';
  }
}

TEST(DigitGroups, DigitsGroupedFromTheRight) {
  EXPECT_EQ(GroupDigits("", " "), "");
  EXPECT_EQ(GroupDigits("999", " "), "999");
  EXPECT_EQ(GroupDigits("1000", " "), "1 000");
  EXPECT_EQ(GroupDigits("1234567", kNbsp), "1" + kNbsp + "234" + kNbsp + "567");
}

// Every position, written and read back, with one-byte and multi-byte
// separators.
TEST(SpinnerText, EveryPositionReadsBack) {
  for (const char32_t thousands : {U'\u00A0', U',', U'\u202F'}) {
    for (int position = 0; position <= 32767; ++position) {
      ASSERT_EQ(ReadSpinnerText(WriteSpinnerText(position, thousands), thousands, 32767), position);
    }
  }
  EXPECT_EQ(WriteSpinnerText(999, U'\u00A0'), "999");
  EXPECT_EQ(WriteSpinnerText(1000, U'\u00A0'), "1" + kNbsp + "000");
  EXPECT_EQ(WriteSpinnerText(32767, U'\u00A0'), "32" + kNbsp + "767");
}

TEST(SpinnerText, OtherTextsAreNoPosition) {
  const struct {
    std::string text;
    std::optional<int> position;
  } cases[] = {
      {"1000", 1000},
      {"007", 7},
      {"00000", 0},
      {"000007", std::nullopt},  // more digits than 32767 has
      {"", std::nullopt},
      {"2,5", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {"32768", std::nullopt},
      {"99999999999", std::nullopt},
      {"1" + kNbsp + "00", std::nullopt},
      {"10" + kNbsp + "00", std::nullopt},
      {"01" + kNbsp + "000", std::nullopt},
      {"0" + kNbsp + "999", std::nullopt},
      {"1" + kNbsp + "000" + kNbsp, std::nullopt},
      {"1 000", std::nullopt},  // a plain space is not the separator
      {"12a", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadSpinnerText(c.text, U'\u00A0', 32767), c.position) << '"' << c.text << '"';
  }
  EXPECT_EQ(ReadSpinnerText("100", U'\u00A0', 99), std::nullopt);
  EXPECT_EQ(ReadSpinnerText("099", U'\u00A0', 99), std::nullopt);
  EXPECT_EQ(ReadSpinnerText("99", U'\u00A0', 99), 99);
}

}  // namespace
}  // namespace welmiar
