// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The number reading of the Windows build against the Linux build's reading
// through Qt, under the locale of the environment (run under Polish and C
// settings): every text must give the same result code and the same value,
// bit for bit.
#include <gtest/gtest.h>

#include <QLocale>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "qtlocale/qt_locale.h"
#include "winlocale/locale_reader.h"

namespace welmiar {
namespace {

SeparatorLocaleReader ReaderForSystemLocale() {
  const QLocale system = QLocale::system();
  return SeparatorLocaleReader(system.decimalPoint().toStdString(),
                               system.groupSeparator().toStdString(),
                               MinimumGroupingOf(system.name().toStdString()));
}

// Both readers on one text; a failure names the text and both answers.
void ExpectSameReading(const SeparatorLocaleReader& ours, const SystemLocaleReader& qt,
                       const std::string& text) {
  double ourValue = 0, qtValue = 0;
  const std::uint32_t ourCode = ours(text, ourValue);
  const std::uint32_t qtCode = qt(text, qtValue);
  ASSERT_EQ(ourCode, qtCode) << "text [" << text << "]";
  if (qtCode == locale_code::kOk) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ourValue), std::bit_cast<std::uint64_t>(qtValue))
        << "text [" << text << "]: " << ourValue << " against " << qtValue;
  }
}

TEST(SeparatorLocaleReader, ReadsAwkwardTextsAsQtDoes) {
  const QLocale system = QLocale::system();
  const std::string point = system.decimalPoint().toStdString();
  const std::string group = system.groupSeparator().toStdString();
  const SeparatorLocaleReader ours = ReaderForSystemLocale();
  const SystemLocaleReader qt;
  const std::vector<std::string> texts = {
      // signs, white space, the parts of a number
      "2" + point + "5", " 2" + point + "5 ", "+2" + point + "5", "-2" + point + "5",
      "\u22122" + point + "5", "\u00A02\u3000", "\t1\n", "2" + point + "5e3", "2" + point + "5E+3",
      "1e\u22125", "1e+-5", "+-1", "2" + point + "5e", "e3", point + "5", "5" + point,
      "-" + point + "5", point, "-", "+", "", "   ", "1" + point + "e5", "2" + point + "5" + point + "5",
      "1e 5", "1 e5", "\u20131", "\uFF11", "0x10", "inf", "-INF", "nan", "Infinity", "1,5", "1.5",
      // groups: where the separator may stand, and the spaces that stand for one
      "1" + group + "000", "10" + group + "000", "1000" + group + "000", "10000" + group + "000",
      "1" + group + "000" + group + "000", "12" + group + "345" + group + "678" + point + "5",
      "123" + group + "4", "1" + group + "0000", "10" + group + group + "000",
      "-1" + group + "000", "-10" + group + "000", "10" + group + "000e5",
      "1" + group + "000e5", "1" + point + "5" + group + "000", group + "1", "1" + group,
      "10 000", "10\u00A0000", "10\u202F000", "1 000", "1\u00A0000", "1\u202F000",
      // range: overflow, values lost to 0, the smallest denormal, long digits and exponents
      "1e400", "-1e400", "1e-400", "2e-324", "3e-324", "1e-320", "0e99999",
      "1e0000000000000000000000005", "1e1000000000000", "1e-1000000000000",
      "1" + point + "79769313486232e308", "1" + point + "7976931348623157e308",
      "0" + point + "1000000000000000055511151231257827",
      "0" + point + "0000000000000000000000000000000001e-290", "00012", "-0", "-0e5",
      "123456789012345678901234567890", "9007199254740993", "4" + point + "35"};
  for (const std::string& text : texts) ExpectSameReading(ours, qt, text);
}

// Texts drawn from the characters a number is made of, in any order: the
// two readers must never disagree.
TEST(SeparatorLocaleReader, AgreesWithQtOnDrawnTexts) {
  const QLocale system = QLocale::system();
  const std::vector<std::string> alphabet = {
      "0", "1", "5", "9", "0", "3", "7", system.decimalPoint().toStdString(),
      system.groupSeparator().toStdString(), "-", "+", "e", "E", " ", "\u00A0", "\u2212", ".",
      ","};
  const SeparatorLocaleReader ours = ReaderForSystemLocale();
  const SystemLocaleReader qt;
  std::mt19937 random(20261216);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(1, 14);
  for (int n = 0; n < 200000; ++n) {
    std::string text;
    for (int k = length(random); k > 0; --k) text += alphabet[pick(random)];
    ExpectSameReading(ours, qt, text);
    if (HasFatalFailure()) return;
  }
}

// Texts built like numbers, part by part, each part sometimes left out or
// written wrong: these reach the grouping and range rules far more often.
TEST(SeparatorLocaleReader, AgreesWithQtOnNumberLikeTexts) {
  const QLocale system = QLocale::system();
  const std::string point = system.decimalPoint().toStdString();
  const std::string group = system.groupSeparator().toStdString();
  const SeparatorLocaleReader ours = ReaderForSystemLocale();
  const SystemLocaleReader qt;
  std::mt19937 random(1216);
  auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
  auto digits = [&](int most) {
    std::string d;
    for (int k = static_cast<int>(random() % most); k >= 0; --k) d += char('0' + random() % 10);
    return d;
  };
  const std::vector<std::string> signs = {"-", "+", "\u2212", "--"};
  const std::vector<std::string> spaces = {" ", "\u00A0", "\t", "\u202F"};
  for (int n = 0; n < 200000; ++n) {
    std::string text;
    if (chance(10)) text += spaces[random() % spaces.size()];
    if (chance(30)) text += signs[random() % signs.size()];
    text += digits(5);
    for (int g = static_cast<int>(random() % 4); g > 0 && chance(40); --g) {
      text += chance(90) ? group : spaces[random() % spaces.size()];
      text += chance(85) ? digits(1) + digits(1) + digits(1) : digits(4);
    }
    if (chance(50)) text += point + (chance(80) ? digits(20) : "");
    if (chance(40)) {
      text += chance(50) ? "e" : "E";
      if (chance(40)) text += signs[random() % signs.size()];
      text += std::to_string(random() % 400);
    }
    if (chance(10)) text += spaces[random() % spaces.size()];
    ExpectSameReading(ours, qt, text);
    if (HasFatalFailure()) return;
  }
}

TEST(MinimumGrouping, ComesFromTheLanguage) {
  EXPECT_EQ(MinimumGroupingOf("pl-PL"), 2);
  EXPECT_EQ(MinimumGroupingOf("pl_PL.UTF-8"), 2);
  EXPECT_EQ(MinimumGroupingOf("es"), 2);
  EXPECT_EQ(MinimumGroupingOf("es-MX"), 1);
  EXPECT_EQ(MinimumGroupingOf("en-US"), 1);
  EXPECT_EQ(MinimumGroupingOf("C"), 1);
}

}  // namespace
}  // namespace welmiar
