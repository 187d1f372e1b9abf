// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions on every page through the real procedure, with the comma as
// decimal separator and a no-break space as thousands separator.  Each case
// is a value the page must show exactly, many of them where a rounded
// constant or a 15-digit rounding makes the text differ from the exact value.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/conversion.h"
#include "engine/errors.h"
#include "engine/number_text.h"
#include "query/convert.h"
#include "tables/pages.h"

namespace welmiar {
namespace {

// Matches by the text of the caption, so the spelling has to agree letter for letter, Polish
// characters included. The pointer refers to an element of the sequence that ConverterPages()
// yields, so it is good for as long as that sequence lives.
const PageDescription* FindPage(const std::string& caption) {
  for (const auto& page : ConverterPages()) {
    if (caption == page.caption()) return &page;
  }
  // An unknown caption gives null, which the caller has to test before use. ShowExactly does so
  // with an ASSERT, so a page renamed in the tables fails with its caption in the message.
  return nullptr;
}

query::ListPage StartPage(const PageDescription& desc) {
  return query::ListPage(desc, desc.firstStartIndex, desc.secondStartIndex, "1");
}

// Fixes the number settings for the tests built on it. GoogleTest makes a new fixture object per
// test, so m_saved is constructed before SetUp changes the settings and destroyed after the test
// body has run.
class CommaSeparators : public ::testing::Test {
 protected:
  // With the comma as decimal separator "2,5" reads as a number, while "2.5" does not and brings
  // up the comma notice. A derived fixture that overrides SetUp has to call this one, or the
  // expected texts no longer apply.
  void SetUp() override { SetNumberSettings({{U',', U'\u00A0'}, nullptr}); }

 private:
  NumberSettingsScope m_saved;
};

// The text typed, the two list entries and the text that must appear. The units are looked up as
// list entries, so they keep the wording of the list, such as the plural "milimetry słupa rtęci".
struct Case {
  const char* input;
  const char* from;
  const char* to;
  // Compared as text, so digits and notation both count. Results carry up to 15 significant
  // digits, and below 0,0001 they change to an exponent: 1 decymetr is "0,0001" kilometr, but 1
  // centymetr is "1E-5".
  const char* expected;
};

struct PageCases {
  const char* name;  // for the test's name
  // Ties the cases to a page description, as FindPage looks for exactly this text. The name above
  // is just an ASCII label, such as DataSize for "Komputerowe".
  const char* caption;
  std::vector<Case> cases;
};

// Some rows differ from the exact value because a constant is rounded to 15 digits. Metres per
// second become kilometres per hour through a division by 0,277777777777778, which is slightly too
// large: 2,5 gives 8,9999999999999928, shown as 8,99999999999999, while 1 gives
// 3,5999999999999971, which rounds to 3,6. These texts are the required ones; writing the exact 9
// here would make the test fail.
const PageCases kPageCases[] = {
    {"Length",
     "Długość",
     {
         {"1", "metr", "cal", "39,3700787401575"},
         {"1", "centymetr", "cal", "0,393700787401575"},
         {"1", "cal", "centymetr", "2,54"},
         {"2,5", "cal", "centymetr", "6,35"},
         {"2,5", "cal", "milimetr", "63,5"},
         {"1", "cal", "stopa", "0,0833333333333333"},
         {"2,5", "stopa", "cal", "30"},
         {"1", "mila lądowa", "cal", "63360"},
         {"2,5", "mila lądowa", "cal", "158400"},
         {"1", "cal", "mila lądowa", "1,57828282828283E-5"},
         {"1", "mila lądowa", "metr", "1609,344"},
         {"2,5", "mila lądowa", "kilometr", "4,02336"},
         {"1", "mila lądowa", "stopa", "5280"},
         {"1", "kilometr", "mila lądowa", "0,621371192237334"},
         {"1", "kilometr", "cal", "39370,0787401575"},
         {"1", "kilometr", "stopa", "3280,83989501312"},
         {"2,5", "stopa", "kilometr", "0,000762000000000001"},
         {"1", "cal", "kilometr", "2,54E-5"},
         {"1", "centymetr", "kilometr", "1E-5"},
         {"1", "decymetr", "kilometr", "0,0001"},
         {"2,5", "kilometr", "milimetr", "2500000"},
         {"2,5", "stopa", "metr", "0,762"},
     }},
    {"Mass",
     "Masa",
     {
         {"1", "funt", "gram", "453,592"},
         {"2,5", "funt", "gram", "1133,98"},
         {"1", "gram", "funt", "0,00220462442018378"},
         {"1", "kilogram", "funt", "2,20462442018378"},
         {"1", "tona", "funt", "2204,62442018378"},
         {"1", "funt", "kilogram", "0,453592"},
         {"1", "funt", "tona", "0,000453592"},
         {"1", "funt", "uncja", "16"},
         {"1", "uncja", "funt", "0,0625"},
         {"2,5", "uncja", "funt", "0,15625"},
         {"16", "uncja", "gram", "453,59248"},
         {"453,592", "gram", "uncja", "15,9999830685024"},
         {"1", "uncja", "gram", "28,34953"},
         {"2,5", "uncja", "gram", "70,873825"},
         {"1", "gram", "uncja", "0,0352739533953473"},
         {"1", "kilogram", "uncja", "35,2739533953473"},
         {"2,5", "kilogram", "uncja", "88,1848834883682"},
         {"1", "uncja", "kilogram", "0,02834953"},
         {"1", "tona", "uncja", "35273,9533953473"},
         {"1", "uncja", "tona", "2,834953E-5"},
         {"1", "gram", "tona", "1E-6"},
         {"100", "gram", "tona", "0,0001"},
         {"2,5", "kilogram", "gram", "2500"},
         {"2,5", "tona", "gram", "2500000"},
         {"0,3", "kilogram", "gram", "300"},
     }},
    {"Energy",
     "Energia",
     {
         {"1", "kilokaloria", "dżul", "4186"},
         {"2,5", "kilokaloria", "dżul", "10465"},
         {"1", "dżul", "kilokaloria", "0,000238891543239369"},
         {"0,001", "dżul", "kilokaloria", "2,38891543239369E-7"},
         {"4186", "dżul", "kilokaloria", "1"},
         {"3600000", "dżul", "kilokaloria", "860,00955566173"},
         {"1", "dżul", "kilowatogodzina", "2,77777777777778E-7"},
         {"1000", "dżul", "kilowatogodzina", "0,000277777777777778"},
         {"1", "kilowatogodzina", "dżul", "3600000"},
         {"2,5", "kilowatogodzina", "dżul", "9000000"},
         {"1", "kilokaloria", "kilowatogodzina", "0,00116277777777778"},
         {"860,00955566173", "kilokaloria", "kilowatogodzina", "1"},
         {"1", "kilowatogodzina", "kilokaloria", "860,00955566173"},
         {"4186", "kilowatogodzina", "kilokaloria", "3600000"},
         {"2,5", "kilowatogodzina", "kilokaloria", "2150,02388915432"},
     }},
    {"Power",
     "Moc",
     {
         {"1", "kilokaloria na sekundę", "wat", "4186,2"},
         {"2,5", "kilokaloria na sekundę", "wat", "10465,5"},
         {"4186,2", "wat", "kilokaloria na sekundę", "1"},
         {"1", "wat", "kilokaloria na sekundę", "0,000238880129950791"},
         {"1", "koń mechaniczny", "wat", "735,4"},
         {"2,5", "koń mechaniczny", "wat", "1838,5"},
         {"735,4", "wat", "koń mechaniczny", "1"},
         {"1", "wat", "koń mechaniczny", "0,0013598041881969"},
         {"1000", "wat", "koń mechaniczny", "1,3598041881969"},
         {"1", "kilokaloria na sekundę", "koń mechaniczny", "5,69241229262986"},
         {"5,69241229262986", "koń mechaniczny", "kilokaloria na sekundę", "1"},
     }},
    {"Time",
     "Czas",
     {
         {"1", "minuta", "sekunda", "60"},
         {"2,5", "minuta", "sekunda", "150"},
         {"90", "sekunda", "minuta", "1,5"},
         {"1", "sekunda", "minuta", "0,0166666666666667"},
         {"1", "sekunda", "godzina", "0,000277777777777778"},
         {"1", "sekunda", "doba", "1,15740740740741E-5"},
         {"86400", "sekunda", "doba", "1"},
         {"1", "godzina", "doba", "0,0416666666666667"},
         {"36", "godzina", "doba", "1,5"},
         {"2,5", "godzina", "minuta", "150"},
         {"1000", "minuta", "doba", "0,694444444444444"},
         {"1", "doba", "minuta", "1440"},
         {"2,5", "doba", "sekunda", "216000"},
     }},
    {"Speed",
     "Prędkość",
     {
         {"1", "mila na godzinę", "kilometr na godzinę", "1,609"},
         {"2,5", "mila na godzinę", "kilometr na godzinę", "4,0225"},
         {"1", "kilometr na godzinę", "metr na sekundę", "0,277777777777778"},
         {"1", "metr na sekundę", "kilometr na godzinę", "3,6"},
         {"2,5", "metr na sekundę", "kilometr na godzinę", "8,99999999999999"},
         {"1", "węzeł", "kilometr na godzinę", "1,852"},
         {"1", "metr na sekundę", "węzeł", "1,9438444924406"},
         {"1", "węzeł", "metr na sekundę", "0,514444444444446"},
         {"1", "mach", "kilometr na godzinę", "1224"},
         {"2,5", "mach", "metr na sekundę", "850"},
         {"1", "prędkość światła", "metr na sekundę", "299792000"},
         {"2,5", "prędkość światła", "kilometr na godzinę", "2698128000"},
         {"1", "prędkość światła", "mach", "881741,176470588"},
         {"1", "kilometr na godzinę", "mach", "0,000816993464052288"},
         {"1", "kilometr na godzinę", "prędkość światła", "9,26568346646267E-10"},
         {"1", "mach", "prędkość światła", "1,13411965629503E-6"},
         {"1", "mila na godzinę", "węzeł", "0,868790496760259"},
         {"1", "węzeł", "mila na godzinę", "1,15102548166563"},
     }},
    {"Area",
     "Powierzchnia",
     {
         {"1", "ar", "metr kwadratowy", "100"},
         {"2,5", "hektar", "ar", "250"},
         {"2,5", "ar", "hektar", "0,025"},
         {"1", "metr kwadratowy", "hektar", "0,0001"},
         {"1", "hektar", "kilometr kwadratowy", "0,01"},
         {"2,5", "kilometr kwadratowy", "hektar", "250"},
         {"1", "kilometr kwadratowy", "centymetr kwadratowy", "10000000000"},
         {"1", "kilometr kwadratowy", "milimetr kwadratowy", "1000000000000"},
         {"2,5", "kilometr kwadratowy", "milimetr kwadratowy", "2500000000000"},
         {"2,5", "hektar", "milimetr kwadratowy", "25000000000"},
         {"1", "milimetr kwadratowy", "centymetr kwadratowy", "0,01"},
         {"1", "centymetr kwadratowy", "ar", "1E-6"},
         {"2,5", "centymetr kwadratowy", "kilometr kwadratowy", "2,5E-10"},
         {"1", "milimetr kwadratowy", "kilometr kwadratowy", "1E-12"},
         {"2,5", "metr kwadratowy", "hektar", "0,00025"},
         {"0,5", "metr kwadratowy", "hektar", "5E-5"},
     }},
    {"DataSize",
     "Komputerowe",
     {
         {"1", "bit", "bajt", "0,125"},           {"3", "bit", "bajt", "0,375"},
         {"2,5", "bit", "bajt", "0,3125"},        {"2,5", "bajt", "bit", "20"},
         {"1", "gigabajt", "bajt", "1073741824"}, {"2,5", "gigabajt", "bajt", "2684354560"},
         {"1", "gigabajt", "bit", "8589934592"},  {"2,5", "gigabajt", "bit", "21474836480"},
         {"1", "megabajt", "bajt", "1048576"},    {"2,5", "megabajt", "kilobajt", "2560"},
         {"1", "kilobajt", "bit", "8192"},        {"1", "kilobit", "bajt", "128"},
         {"1", "megabit", "bajt", "131072"},      {"1", "bajt", "kilobajt", "0,0009765625"},
         {"1", "bit", "kilobit", "0,0009765625"}, {"1", "kilobajt", "megabit", "0,0078125"},
         {"1", "megabit", "megabajt", "0,125"},   {"2,5", "bajt", "megabit", "1,9073486328125E-5"},
         {"2,5", "gigabajt", "megabit", "20480"},
     }},
    {"Pressure",
     "Ciśnienie",
     {
         {"1", "atmosfera", "milimetry słupa rtęci", "759,9375"},
         {"2,5", "atmosfera", "milimetry słupa rtęci", "1899,84375"},
         {"760", "milimetry słupa rtęci", "atmosfera", "1,00008224360556"},
         {"1", "milimetry słupa rtęci", "pascal", "133,333333333333"},
         {"3", "milimetry słupa rtęci", "pascal", "399,999999999999"},
         {"0,75", "milimetry słupa rtęci", "pascal", "99,9999999999997"},
         {"1", "pascal", "milimetry słupa rtęci", "0,00750000000000002"},
         {"100", "pascal", "milimetry słupa rtęci", "0,750000000000002"},
         {"1", "hektopascal", "milimetry słupa rtęci", "0,75"},
         {"1", "milimetry słupa rtęci", "hektopascal", "1,33333333333333"},
         {"1", "milimetry słupa rtęci", "bar", "0,00133333333333333"},
         {"1", "milimetry słupa rtęci", "kilopascal", "0,133333333333333"},
         {"1", "bar", "milimetry słupa rtęci", "750"},
         {"2,5", "kilopascal", "milimetry słupa rtęci", "18,75"},
         {"1", "atmosfera", "pascal", "101325"},
         {"2,5", "atmosfera", "pascal", "253312,5"},
         {"1", "atmosfera", "bar", "1,01325"},
         {"1", "bar", "atmosfera", "0,986923266716013"},
         {"1013,25", "hektopascal", "atmosfera", "1"},
         {"1", "kilopascal", "hektopascal", "10"},
         {"2,5", "hektopascal", "kilopascal", "0,25"},
         {"1", "pascal", "hektopascal", "0,01"},
         {"2,5", "pascal", "bar", "2,5E-5"},
         {"1", "pascal", "bar", "1E-5"},
         {"1", "pascal", "atmosfera", "9,86923266716013E-6"},
         {"2,5", "pascal", "atmosfera", "2,46730816679003E-5"},
     }},
    {"Volume",
     "Objętość",
     {
         {"1", "galon", "litr", "4,5459"},
         {"2,5", "galon", "litr", "11,36475"},
         {"1", "galon", "centymetr sześcienny", "4545,9"},
         {"2,5", "galon", "mililitr", "11364,75"},
         {"1", "galon", "metr sześcienny", "0,0045459"},
         {"1", "litr", "galon", "0,219978442112673"},
         {"1", "decymetr sześcienny", "galon", "0,219978442112673"},
         {"2,5", "litr", "galon", "0,549946105281682"},
         {"2,5", "decymetr sześcienny", "galon", "0,549946105281683"},
         {"4,5459", "litr", "galon", "1"},
         {"4,5459", "decymetr sześcienny", "galon", "1"},
         {"1", "metr sześcienny", "galon", "219,978442112673"},
         {"1", "centymetr sześcienny", "galon", "0,000219978442112673"},
         {"2,5", "centymetr sześcienny", "mililitr", "2,5"},
         {"2,5", "decymetr sześcienny", "litr", "2,5"},
         {"1", "litr", "mililitr", "1000"},
         {"2,5", "metr sześcienny", "litr", "2500"},
         {"1", "metr sześcienny", "mililitr", "1000000"},
         {"1", "centymetr sześcienny", "decymetr sześcienny", "0,001"},
         {"2,5", "litr", "metr sześcienny", "0,0025"},
         {"1", "mililitr", "metr sześcienny", "1E-6"},
         {"0,1", "mililitr", "galon", "2,19978442112673E-5"},
     }},
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of PageCases. Without it a parameter would be printed as raw bytes, pointers included, which
// says nothing about the page.
void PrintTo(const PageCases& cases, std::ostream* out) {
  *out << cases.name;
}

class PageConversions : public CommaSeparators, public ::testing::WithParamInterface<PageCases> {};

TEST_P(PageConversions, ShowExactly) {
  const PageCases& param = GetParam();
  const PageDescription* desc = FindPage(param.caption);
  ASSERT_NE(desc, nullptr) << param.caption;
  query::ListPage page = StartPage(*desc);
  for (const Case& c : param.cases) {
    SCOPED_TRACE(std::string(c.input) + ", " + c.from + " -> " + c.to);
    // A negative position means that the list lacks the entry. The ASSERTs then end this page's
    // test and leave its later cases unrun, so a misspelt unit should be corrected before reading
    // anything into the rest.
    const int first = page.findInFirstUnits(c.from);
    const int second = page.findInSecondUnits(c.to);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    page.select(first, second);
    page.setInput(c.input);
    // A conversion that fails leaves the old result in place, so without this line a failure could
    // pass unseen: 1 litr and 1 decymetr sześcienny to galon are neighbouring cases, and both
    // expect 0,219978442112673.
    page.setResult("");
    Convert(page, desc->table());
    // The operation behind a row can show in the last digit. For 2,5 litres, 2,5 ÷ 4,5459 is
    // 0,5499461052816824 and ends in 682 after rounding; for 2,5 cubic decimetres, 2,5 ×
    // 0,219978442112673 is 0,5499461052816825 and goes up to 683. A comparison with a tolerance
    // would miss the difference.
    EXPECT_EQ(page.result(), c.expected);
    EXPECT_EQ(page.commaNotices(), 0);
  }
}

// The last argument supplies the end of each test name, as in
// AllPages/PageConversions.ShowExactly/Length. GoogleTest needs these names to be unique and free
// of spaces and non-ASCII letters, which rules out captions such as "Długość". An entry added to
// kPageCases becomes a test without further changes.
INSTANTIATE_TEST_SUITE_P(AllPages, PageConversions, ::testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// At start both lists of a page show the same unit, so the value comes back
// through the same-unit path; only the data-size page starts on bits to bytes.
TEST_F(CommaSeparators, StartSelectionsConvertToThemselvesExceptBitsToBytes) {
  for (const auto& desc : ConverterPages()) {
    SCOPED_TRACE(desc.caption());
    query::ListPage page = StartPage(desc);
    page.setInput("2,5");
    Convert(page, desc.table());
    // For bits to bytes the expected text is 2,5 ÷ 8 = 0,3125. Since the page opens with "1", an
    // input of 2,5 also shows that the value typed later is the one converted.
    EXPECT_EQ(page.result(), std::string(desc.caption()) == "Komputerowe" ? "0,3125" : "2,5");
  }
}

// Keeps one length page over several conversions, because these tests are about what stays on the
// page after a failure. Each test first makes a conversion that works, then one that cannot, and
// checks that the earlier result is still shown.
class LengthPageFailures : public CommaSeparators {
 protected:
  void select(const char* from, const char* to) {
    page.select(page.findInFirstUnits(from), page.findInSecondUnits(to));
  }
  // Drops the report that Convert returns. A test that checks the outcome or the error text has to
  // call Convert itself, as the same-unit test does.
  void convert(const char* input) {
    page.setInput(input);
    Convert(page, desc.table());
  }

  // Has to be declared before page, whose initializer reads it: members are initialized in the
  // order of their declaration. Index 0 relies on the length page being the first description; the
  // tests below select length units by name.
  const PageDescription& desc = ConverterPages()[0];
  query::ListPage page = StartPage(desc);
};

// Three ways to have no number: letters, nothing, and a full stop where the comma is expected. No
// good conversion comes in between, so each failure in turn has to leave 2,54 as it was.
TEST_F(LengthPageFailures, NoNumberOnDifferentUnitsKeepsThePreviousResult) {
  select("cal", "centymetr");
  convert("1");
  // Fatal, because the checks after it mean nothing unless a known result is there to be kept.
  ASSERT_EQ(page.result(), "2,54");
  for (const char* input : {"abc", "", "2.5"}) {
    SCOPED_TRACE(input);
    convert(input);
    EXPECT_EQ(page.result(), "2,54");
  }
  // Only the text with a full stop asked for a comma.
  EXPECT_EQ(page.commaNotices(), 1);
}

TEST_F(LengthPageFailures, ResultBeyondTheDoubleRangeKeepsThePreviousResult) {
  select("kilometr", "milimetr");
  convert("2,5");
  ASSERT_EQ(page.result(), "2500000");
  // The input alone is a valid double, but the product is not: 1E305 × 1000000 = 1E311, above the
  // largest double of about 1,8E308.
  convert("1E305");
  EXPECT_EQ(page.result(), "2500000");
}

// The same unit in both lists takes a path of its own, which still has to read the input as a
// number: "abc" is reported as SameUnitFailed with an error text. The selection changes after the
// first conversion, so the 2,54 still shown comes from cal to centymetr, not from the metres now
// selected.
TEST_F(LengthPageFailures, NoNumberOnTheSameUnitFailsAndKeepsTheResult) {
  select("cal", "centymetr");
  convert("1");
  select("metr", "metr");
  page.setInput("abc");
  const ConversionReport report = Convert(page, desc.table());
  EXPECT_EQ(report.outcome, ConversionReport::Outcome::SameUnitFailed);
  EXPECT_EQ(report.error, "Could not convert variant of type (String) into type (Double)");
  EXPECT_EQ(page.result(), "2,54");
}

}  // namespace
}  // namespace welmiar
