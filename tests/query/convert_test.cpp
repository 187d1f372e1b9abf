// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions by unit names on the program's pages: every kind of outcome
// with its one wording, the comma notice, and a converter that is used again
// and again without carrying anything from one conversion into the next.
#include "query/convert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/number_text.h"

namespace welmiar::query {
namespace {

using Status = Conversion::Status;

constexpr Separators kPolish{U',', U'\u00A0'};
constexpr Separators kEnglish{U'.', U','};

struct Case {
  const char* value;
  const char* from;
  const char* to;
  Status status;
  const char* text;  // the result, or the message
  std::vector<int> pagesToShow;
};

// Polish regional settings; pages 0 Długość, 1 Masa.
const Case kCases[] = {
    {"2,5", "cal", "centymetr", Status::Converted, "6,35", {}},
    {"2,5", "in", "cm", Status::Converted, "6,35", {}},
    {"1", "Mila Ladowa", "stop", Status::Converted, "5280", {}},
    // Names as pasted: a no-break space, letters written with combining marks.
    {"1", "mila\u00A0l\u0105dowa", "stop", Status::Converted, "5280", {}},
    {"1", "mila la\u0328dowa", "stopa\u00A0", Status::Converted, "5280", {}},
    {"2,50", "m", "metr", Status::Converted, "2,5", {}},
    {"1", "metrz", "cal", Status::UnknownUnit, "unknown unit 'metrz' (did you mean 'metr'?)", {0}},
    {"1",
     "x",
     "y",
     Status::UnknownUnit,
     "unknown units 'x' and 'y'",
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"1",
     "mila na",
     "km",
     Status::DifferentQuantities,
     "'mila na' (mila na godzinę) and 'km' (kilometr) measure different quantities: Prędkość "
     "and Długość",
     {5, 0}},
    {"1", "mili", "mm", Status::Converted, "1609344", {}},
    {"1",
     "milim",
     "km",
     Status::Ambiguous,
     "'milim' is ambiguous: milimetr (Długość), milimetr kwadratowy (Powierzchnia), milimetry "
     "słupa rtęci (Ciśnienie)",
     {}},
    {"1",
     "at",
     "Pa",
     Status::UnknownUnit,
     "'at' is the technical atmosphere (98066.5 Pa), which no page has; the nearest unit is "
     "'atm' (atmosfera)",
     {8}},
    {"1",
     "metr",
     "gram",
     Status::DifferentQuantities,
     "'metr' and 'gram' measure different quantities: Długość and Masa",
     {0, 1}},
    {"1",
     "km",
     "kg",
     Status::DifferentQuantities,
     "'km' (kilometr) and 'kg' (kilogram) measure different quantities: Długość and Masa",
     {0, 1}},
    {"abc", "cal", "cm", Status::Failed, "'abc' is not a valid floating point value", {}},
    {"1E305", "km", "mm", Status::Failed, "Floating point overflow", {}},
    {"abc",
     "m",
     "metr",
     Status::Failed,
     "Could not convert variant of type (String) into type (Double)",
     {}},
};

TEST(ConvertByNames, EachOutcomeWithItsWording) {
  NumberSettingsScope saved;
  SetNumberSettings({kPolish, nullptr});
  Converter converter;
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.value) + " " + c.from + " -> " + c.to);
    const Conversion& got = converter.convert(c.value, c.from, c.to);
    EXPECT_EQ(got.status, c.status);
    EXPECT_EQ(got.converted() ? got.result : got.message, c.text);
    EXPECT_EQ(got.converted() ? got.message : got.result, "");
    EXPECT_EQ(got.units.pagesToShow, c.pagesToShow);
    EXPECT_FALSE(got.commaNotice);
  }
}

TEST(ConvertByNames, TheUnitsAndTheirPage) {
  Converter converter;
  const Conversion& got = converter.convert("1", "mi", "ft");
  ASSERT_NE(got.page, nullptr);
  EXPECT_STREQ(got.page->caption(), "Długość");
  EXPECT_STREQ(got.page->entries()[got.units.first], "mila lądowa");
  EXPECT_STREQ(got.page->entries()[got.units.second], "stopa");
  EXPECT_EQ(converter.convert("1", "mi", "kg").page, nullptr);
}

// The window asks for a comma whenever the value holds a full stop; where the
// full stop is the decimal separator that advice is not given.
TEST(ConvertByNames, CommaNoticeOnlyWhereTheCommaIsTheSeparator) {
  NumberSettingsScope saved;
  Converter converter;
  SetNumberSettings({kPolish, nullptr});
  const Conversion& polish = converter.convert("2.5", "cal", "cm");
  EXPECT_EQ(polish.status, Status::Failed);
  EXPECT_EQ(polish.message, "'2.5' is not a valid floating point value");
  EXPECT_TRUE(polish.commaNotice);
  // The notice comes before the same-unit path too, which then fails.
  EXPECT_TRUE(converter.convert("2.5", "cal", "cal").commaNotice);
  EXPECT_FALSE(converter.convert("2,5", "cal", "cm").commaNotice);

  SetNumberSettings({kEnglish, nullptr});
  const Conversion& english = converter.convert("2.5", "cal", "cm");
  EXPECT_EQ(english.status, Status::Converted);
  EXPECT_EQ(english.result, "6.35");
  EXPECT_FALSE(english.commaNotice);
}

// One converter for many lines, as --batch uses it: a result never survives
// into a failure, nor a message or notice into a result.
TEST(ConvertByNames, NothingCarriesOverFromTheConversionBefore) {
  NumberSettingsScope saved;
  SetNumberSettings({kPolish, nullptr});
  Converter converter;
  EXPECT_TRUE(converter.convert("1", "cal", "cm").converted());
  const Conversion& failed = converter.convert("x", "cal", "cm");
  EXPECT_EQ(failed.result, "");
  EXPECT_EQ(converter.convert("2.5", "cal", "cm").status, Status::Failed);
  const Conversion& next = converter.convert("3", "cal", "cm");
  EXPECT_EQ(next.status, Status::Converted);
  EXPECT_EQ(next.result, "7,62");
  EXPECT_EQ(next.message, "");
  EXPECT_FALSE(next.commaNotice);
  const Conversion& unknown = converter.convert("3", "cal", "x");
  EXPECT_EQ(unknown.result, "");
  EXPECT_EQ(unknown.page, nullptr);
}

}  // namespace
}  // namespace welmiar::query
