// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The regional settings as Qt reports them; run with LC_ALL=pl_PL.UTF-8.
#include "qtlocale/qt_locale.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <cstring>
#include <random>

#include "engine/errors.h"
#include "engine/number_text.h"

namespace welmiar {
namespace {

class PolishLocale : public ::testing::Test {
 protected:
  void SetUp() override { UseSystemRegionalSettings(); }
  NumberSettingsScope m_saved;
  SystemLocaleReader m_reader;
};

TEST_F(PolishLocale, SeparatorsAreCommaAndNoBreakSpace) {
  EXPECT_EQ(CurrentSeparators().decimal, U',');
  EXPECT_EQ(CurrentSeparators().thousands, U'\u00A0');
  EXPECT_EQ(WriteNumber(2.5), "2,5");
}

TEST_F(PolishLocale, LocaleReadingFollowsItsContract) {
  struct Case {
    const char* text;
    std::uint32_t code;
    double value;
  };
  const Case cases[] = {
      {"2,5", 0, 2.5},
      {"-2,5", 0, -2.5},
      {"1\u00A0000", 0, 1000},  // what the spinner writes
      {"32\u00A0767", 0, 32767},
      {"1\u00A0234\u00A0567,5", 0, 1234567.5},
      {"10\u00A0000", 0, 10000},
      {"1e400", locale_code::kOverflow, 0},
      {"-1e400", locale_code::kOverflow, 0},
      {"inf", locale_code::kTypeMismatch, 0},
      {"nan", locale_code::kTypeMismatch, 0},
      {"abc", locale_code::kTypeMismatch, 0},
      {"", locale_code::kTypeMismatch, 0},
      {"2.5", locale_code::kTypeMismatch, 0},
      {"1\u00A000", locale_code::kTypeMismatch, 0},       // a group of two
      {"1\u00A00000", locale_code::kTypeMismatch, 0},     // a group of four
      {"12345\u00A0678", locale_code::kTypeMismatch, 0},  // too many leading digits
      {"1\u00A0000\u00A0", locale_code::kTypeMismatch, 0},
      {"\xFF", locale_code::kTypeMismatch, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    double v = -1;
    EXPECT_EQ(m_reader(c.text, v), c.code);
    if (c.code == 0) {
      EXPECT_EQ(v, c.value);
    }
  }
}

TEST_F(PolishLocale, SameUnitConversion) {
  const std::pair<const char*, const char*> cases[] = {
      {"2,50", "2,5"}, {"1", "1"},  {"1\u00A0000", "1000"},
      {"1e-400", "0"},  // refused by the locale, read by the grammar
      {",", "0"},      {"5e", "5"},
  };
  std::string result, error;
  for (const auto& [in, out] : cases) {
    SCOPED_TRACE(in);
    EXPECT_TRUE(SameUnitConvert(in, result, error));
    EXPECT_EQ(result, out);
  }
  for (const char* bad : {"abc", "inf", "nan", "2.5", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(SameUnitConvert(bad, result, error));
    EXPECT_EQ(error, "Could not convert variant of type (String) into type (Double)");
  }
  EXPECT_FALSE(SameUnitConvert("1e400", result, error));
  EXPECT_EQ(error, "Floating point overflow");
}

// Plain decimals are read without a trip through Qt wherever the locale
// writes them with the ASCII digits and minus sign; in the three settings
// the tests run in, it does.
TEST(PlainDecimals, AreReadWithoutQt) {
  EXPECT_TRUE(SystemLocaleReader().readsPlainDecimalsWithoutQt());
}

TEST(PlainDecimals, ReadsOnlyTheirOwnShape) {
  struct Case {
    const char* text;
    const char* point;
    bool read;
    double value;
  };
  const Case cases[] = {
      {"2,5", ",", true, 2.5},
      {"-2,5", ",", true, -2.5},
      {"0,1", ",", true, 0.1},
      {"123456789012345", ",", true, 123456789012345.0},
      {"0,0000000000000000000001", ",", true, 1e-22},
      {"2\u066B5", "\u066B", true, 2.5},             // a point of two bytes
      {"1234567890123456", ",", false, 0},           // 16 significant digits
      {"0,00000000000000000000001", ",", false, 0},  // 23 fraction digits
      {"2.5", ",", false, 0},
      {"2,", ",", false, 0},
      {",5", ",", false, 0},
      {"+2", ",", false, 0},
      {" 2", ",", false, 0},
      {"1e5", ",", false, 0},
      {"0", ",", false, 0},  // zero's sign is Qt's to decide
      {"-", ",", false, 0},
      {"", ",", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    double v = -1;
    EXPECT_EQ(ReadPlainDecimal(c.text, c.point, v), c.read);
    if (c.read) {
      EXPECT_EQ(v, c.value);
    }
  }
}

// The reader reads some texts without asking Qt, and asks Qt through a locale
// made from the system locale's name; whatever it answers must be exactly
// what the system locale answers for the same text.
TEST(QuickReading, AgreesWithTheSystemLocale) {
  const SystemLocaleReader reader;
  const QLocale locale = QLocale::system();
  const std::string point = locale.decimalPoint().toStdString();
  const QString group = locale.groupSeparator();
  std::mt19937_64 random(20261215);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto digits = [&](int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + pick(10));
    return s;
  };
  const char* const oddities[] = {" ", "+", "-", "e", "E", ".", ",", "inf", "nan", "x", "\t"};
  int compared = 0, rejected = 0, plain = 0;
  for (int n = 0; n < 60000; ++n) {
    std::string text;
    if (pick(8) == 0) text += ' ';
    if (pick(4) == 0) text += pick(3) == 0 ? '+' : '-';
    if (pick(8) == 0) text += std::string(pick(3) + 1, '0');
    text += digits(pick(pick(6) == 0 ? 30 : 17) + (pick(16) == 0 ? 0 : 1));
    if (pick(3) != 0) text += point + digits(pick(25));
    if (pick(5) == 0) {
      text += pick(2) ? 'e' : 'E';
      if (pick(2)) text += pick(2) ? '-' : '+';
      text += digits(pick(4) + (pick(10) == 0 ? 0 : 1));
    }
    if (pick(10) == 0) text.insert(pick(static_cast<int>(text.size()) + 1), oddities[pick(11)]);
    if (pick(12) == 0) text += ' ';
    const QString qtext = QString::fromStdString(text);
    if (qtext.contains(group)) continue;  // groups of three are read on purpose
    bool ok = false;
    const double expected = locale.toDouble(qtext, &ok);
    double got = -1;
    const std::uint32_t code = reader(text, got);
    SCOPED_TRACE(text);
    double unused;
    if (ReadPlainDecimal(text, point, unused)) ++plain;
    if (ok && std::isfinite(expected)) {
      ASSERT_EQ(code, 0u);
      std::uint64_t a, b;
      std::memcpy(&a, &expected, 8);
      std::memcpy(&b, &got, 8);
      ASSERT_EQ(a, b);
      ++compared;
    } else {
      ASSERT_EQ(code,
                !ok && std::isinf(expected) ? locale_code::kOverflow : locale_code::kTypeMismatch);
      ++rejected;
    }
  }
  std::printf("%d texts read alike (%d of them plain decimals), %d refused alike\n", compared,
              plain, rejected);
  EXPECT_GT(plain, 1000);  // the texts do reach the quick reading
}

}  // namespace
}  // namespace welmiar
