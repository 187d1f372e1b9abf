// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The query reader: which units a typed line comes to, the messages when it
// comes to none, and answers equal to the window's for the same page, units
// and value; and the texts a window opens a conversion on.
#include "query/query.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conversion.h"
#include "engine/errors.h"
#include "engine/number_text.h"
#include "query/convert.h"
#include "query/window_query.h"
#include "tables/pages.h"
#include "tests/support/result_line.h"

namespace welmiar::query {
namespace {

constexpr Separators kPolish{U',', U'\u00A0'};
constexpr Separators kEnglish{U'.', U','};

class PolishSettings : public ::testing::Test {
 protected:
  void SetUp() override { SetNumberSettings({kPolish, nullptr}); }

 private:
  NumberSettingsScope m_saved;
};

TEST(FoldName, CaseSpacesAndPolishLetters) {
  EXPECT_EQ(FoldName("Mila  Lądowa "), "mila ladowa");
  EXPECT_EQ(FoldName("\tDŻUL"), "dzul");
  EXPECT_EQ(FoldName("mila\u00A0l\u0105dowa\u202F"), "mila ladowa");
  EXPECT_EQ(FoldName("ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż"), "acelnoszz acelnoszz");
  EXPECT_EQ(FoldName("cm²"), "cm²");
  EXPECT_EQ(FoldName(""), "");
}

struct PairCase {
  const char* query;
  const char* caption;
  const char* from;
  const char* to;
};
// Shown in a test's listing: the query, not the struct's bytes.
void PrintTo(const PairCase& c, std::ostream* os) {
  *os << '"' << c.query << '"';
}

// Each query with the page and list entries it must come to.
const PairCase kPairs[] = {
    // Exact names, the connecting words and none.
    {"2,5 cal na centymetr", "Długość", "cal", "centymetr"},
    {"1 mila lądowa kilometr", "Długość", "mila lądowa", "kilometr"},
    {"3 bit bajt", "Komputerowe", "bit", "bajt"},
    {"1 kilometr na godzinę na metr na sekundę", "Prędkość", "kilometr na godzinę",
     "metr na sekundę"},
    {"1 kilometr na godzinę metr na sekundę", "Prędkość", "kilometr na godzinę",
     "metr na sekundę"},
    {"1 kilokaloria na sekundę w wat", "Moc", "kilokaloria na sekundę", "wat"},
    {"1 godzina do minuta", "Czas", "godzina", "minuta"},
    {"2,5 cal->cm", "Długość", "cal", "centymetr"},
    {"2,5 cal → cm", "Długość", "cal", "centymetr"},
    {"2,5 cal→cm", "Długość", "cal", "centymetr"},
    {"2,5\tcal\tNA\tcm", "Długość", "cal", "centymetr"},
    // Letter case, Polish letters, a unique beginning.
    {"1 mila ladowa km", "Długość", "mila lądowa", "kilometr"},
    {"1 MILA LĄDOWA km", "Długość", "mila lądowa", "kilometr"},
    {"1 Metr cal", "Długość", "metr", "cal"},
    {"1 KILOMETR m", "Długość", "kilometr", "metr"},
    {"1 dzul kcal", "Energia", "dżul", "kilokaloria"},
    {"1 kilowato J", "Energia", "kilowatogodzina", "dżul"},
    {"1 wez km/h", "Prędkość", "węzeł", "kilometr na godzinę"},
    {"1 mila l stopa", "Długość", "mila lądowa", "stopa"},
    // Symbols and English names; letter case tells bits from bytes.
    {"2.5 in to cm", "Długość", "cal", "centymetr"},
    {"1 mi ft", "Długość", "mila lądowa", "stopa"},
    {"1 mile mm", "Długość", "mila lądowa", "milimetr"},
    {"5 cm in in", "Długość", "centymetr", "cal"},
    {"5 in in cm", "Długość", "cal", "centymetr"},
    {"1 lb oz", "Masa", "funt", "uncja"},
    {"1 t kg", "Masa", "tona", "kilogram"},
    {"1 kWh J", "Energia", "kilowatogodzina", "dżul"},
    {"1 KWH kcal", "Energia", "kilowatogodzina", "kilokaloria"},
    {"100 W w KM", "Moc", "wat", "koń mechaniczny"},
    {"1 hp kcal/s", "Moc", "koń mechaniczny", "kilokaloria na sekundę"},
    {"1 d h", "Czas", "doba", "godzina"},
    {"1 doba min", "Czas", "doba", "minuta"},
    {"100 km/h w m/s", "Prędkość", "kilometr na godzinę", "metr na sekundę"},
    {"1 mph kn", "Prędkość", "mila na godzinę", "węzeł"},
    {"1 kt Ma", "Prędkość", "węzeł", "mach"},
    {"1 c mach", "Prędkość", "prędkość światła", "mach"},
    {"1 speed of light to km/h", "Prędkość", "prędkość światła", "kilometr na godzinę"},
    {"1 ha a", "Powierzchnia", "hektar", "ar"},
    {"1 km² m2", "Powierzchnia", "kilometr kwadratowy", "metr kwadratowy"},
    {"1 cm2 mm²", "Powierzchnia", "centymetr kwadratowy", "milimetr kwadratowy"},
    {"1 b B", "Komputerowe", "bit", "bajt"},
    {"1 MB Mb", "Komputerowe", "megabajt", "megabit"},
    {"1 kb kB", "Komputerowe", "kilobit", "kilobajt"},
    {"1 GB Mbit", "Komputerowe", "gigabajt", "megabit"},
    {"1 atm mmHg", "Ciśnienie", "atmosfera", "milimetry słupa rtęci"},
    {"1 hPa Pa", "Ciśnienie", "hektopascal", "pascal"},
    {"1 kPa bar", "Ciśnienie", "kilopascal", "bar"},
    {"1 m³ L", "Objętość", "metr sześcienny", "litr"},
    {"1 ccm dm3", "Objętość", "centymetr sześcienny", "decymetr sześcienny"},
    {"1 gal mL", "Objętość", "galon", "mililitr"},
    {"1 l ml", "Objętość", "litr", "mililitr"},
    // Polish forms, as a count asks for them, and folded.
    {"5 metrów na cm", "Długość", "metr", "centymetr"},
    {"2,5 cala na centymetry", "Długość", "cal", "centymetr"},
    {"5 mil lądowych na km", "Długość", "mila lądowa", "kilometr"},
    {"100 kilometrow na godzine w m/s", "Prędkość", "kilometr na godzinę", "metr na sekundę"},
    {"2 konie mechaniczne na waty", "Moc", "koń mechaniczny", "wat"},
    {"3 doby na godziny", "Czas", "doba", "godzina"},
    {"760 milimetrów słupa rtęci na atm", "Ciśnienie", "milimetry słupa rtęci", "atmosfera"},
    // Polish as people write it: the locative after "w", the accusative
    // after "na", colloquial names, abbreviations, the spelling "paskal".
    {"5 metrów w centymetrach", "Długość", "metr", "centymetr"},
    {"3 stopy w metrach", "Długość", "stopa", "metr"},
    {"12 cali w stopach", "Długość", "cal", "stopa"},
    {"12 calów na cm", "Długość", "cal", "centymetr"},
    {"10 km w milach lądowych", "Długość", "kilometr", "mila lądowa"},
    {"1000 m na milę lądową", "Długość", "metr", "mila lądowa"},
    {"5 mil na km", "Długość", "mila lądowa", "kilometr"},
    {"1 mila na km", "Długość", "mila lądowa", "kilometr"},
    {"2,5 mili w metrach", "Długość", "mila lądowa", "metr"},
    {"8 km w milach", "Długość", "kilometr", "mila lądowa"},
    {"1000 kg na tonę", "Masa", "kilogram", "tona"},
    {"2 kilo na funty", "Masa", "kilogram", "funt"},
    {"1 kWh w dżulach", "Energia", "kilowatogodzina", "dżul"},
    {"3600000 dżulów na kilowatogodzinę", "Energia", "dżul", "kilowatogodzina"},
    {"100 KM w watach", "Moc", "koń mechaniczny", "wat"},
    {"1 W na konia mechanicznego", "Moc", "wat", "koń mechaniczny"},
    {"2 dni w godzinach", "Czas", "doba", "godzina"},
    {"1 dzień na minuty", "Czas", "doba", "minuta"},
    {"48 h na dobę", "Czas", "godzina", "doba"},
    {"2 godz. na min", "Czas", "godzina", "minuta"},
    {"90 min. w godzinach", "Czas", "minuta", "godzina"},
    {"30 sek. na minutę", "Czas", "sekunda", "minuta"},
    {"100 km/h w węzłach", "Prędkość", "kilometr na godzinę", "węzeł"},
    {"100 km/godz. na m/s", "Prędkość", "kilometr na godzinę", "metr na sekundę"},
    {"60 mil na godzinę w kilometrach na godzinę", "Prędkość", "mila na godzinę",
     "kilometr na godzinę"},
    {"5 m kw. na cm kw.", "Powierzchnia", "metr kwadratowy", "centymetr kwadratowy"},
    {"1 ha w metrach kwadratowych", "Powierzchnia", "hektar", "metr kwadratowy"},
    {"1 KB na b", "Komputerowe", "kilobajt", "bit"},
    {"1 Kb na B", "Komputerowe", "kilobit", "bajt"},
    {"3 MB w megabitach", "Komputerowe", "megabajt", "megabit"},
    {"1013 hektopaskali na atmosfery", "Ciśnienie", "hektopascal", "atmosfera"},
    {"1 atm w paskalach", "Ciśnienie", "atmosfera", "pascal"},
    {"100 kPa na hektopascale", "Ciśnienie", "kilopascal", "hektopascal"},
    {"760 mm Hg na atmosferę", "Ciśnienie", "milimetry słupa rtęci", "atmosfera"},
    {"1 atm w milimetrach słupa rtęci", "Ciśnienie", "atmosfera", "milimetry słupa rtęci"},
    {"250 ml w litrach", "Objętość", "mililitr", "litr"},
    {"2 m sześc. na litry", "Objętość", "metr sześcienny", "litr"},
    {"1 galon w cm sześc.", "Objętość", "galon", "centymetr sześcienny"},
    // The same unit twice.
    {"2,50 m metr", "Długość", "metr", "metr"},
};

class QueryPairs : public PolishSettings, public ::testing::WithParamInterface<PairCase> {};

TEST_P(QueryPairs, ComeToTheirEntries) {
  const PairCase& c = GetParam();
  const Query q = ReadQuery(c.query, kPolish);
  ASSERT_EQ(q.status, Query::Status::Ok) << q.pair.problem;
  const PageDescription& page = ConverterPages()[q.pair.page];
  EXPECT_STREQ(page.caption(), c.caption);
  EXPECT_STREQ(page.entries()[q.pair.first], c.from);
  EXPECT_STREQ(page.entries()[q.pair.second], c.to);
}

INSTANTIATE_TEST_SUITE_P(Table, QueryPairs, ::testing::ValuesIn(kPairs),
                         [](const auto& info) { return "q" + std::to_string(info.index); });

struct ProblemCase {
  const char* query;
  Query::Status status;
  const char* problem;
};
void PrintTo(const ProblemCase& c, std::ostream* os) {
  *os << '"' << c.query << '"';
}

const ProblemCase kProblems[] = {
    {"1 milim cm", Query::Status::UnitProblem,
     "'milim' is ambiguous: milimetr (Długość), milimetr kwadratowy (Powierzchnia), milimetry "
     "słupa rtęci (Ciśnienie)"},
    {"1 mb kB", Query::Status::UnitProblem,
     "'mb' is ambiguous: megabajt (Komputerowe), megabit (Komputerowe)"},
    {"1 Km m", Query::Status::UnitProblem,
     "'Km' is ambiguous: kilometr (Długość), koń mechaniczny (Moc)"},
    {"1 km na h", Query::Status::UnitProblem,
     "'km' (kilometr) and 'h' (godzina) measure different quantities: Długość and Czas"},
    {"1 metr gram", Query::Status::UnitProblem,
     "'metr' and 'gram' measure different quantities: Długość and Masa"},
    {"1 metrz na cal", Query::Status::UnitProblem, "unknown unit 'metrz' (did you mean 'metr'?)"},
    {"1 x y", Query::Status::UnitProblem, "unknown units 'x' and 'y'"},
    {"1 metrz na cnetymetr", Query::Status::UnitProblem,
     "unknown units 'metrz' (did you mean 'metr'?) and 'cnetymetr' (did you mean 'centymetr' or "
     "'decymetr'?)"},
    // Names of units no page has, and letter case lost where it tells units
    // apart: refused, never read as a unit they resemble.
    {"1 at na Pa", Query::Status::UnitProblem,
     "'at' is the technical atmosphere (98066.5 Pa), which no page has; the nearest unit is "
     "'atm' (atmosfera)"},
    {"1 AT na metrz", Query::Status::UnitProblem,
     "'AT' is the technical atmosphere (98066.5 Pa), which no page has; the nearest unit is "
     "'atm' (atmosfera); unknown unit 'metrz' (did you mean 'metr'?)"},
    {"100 gr na kg", Query::Status::UnitProblem,
     "'gr' is the grain (64.79891 mg), which no page has; the nearest unit is 'g' (gram)"},
    {"1 Gb na MB", Query::Status::UnitProblem,
     "'Gb' is the gigabit, which no page has; the nearest unit is 'Mb' (megabit)"},
    {"1 Mm na km", Query::Status::UnitProblem,
     "'Mm' is the nautical mile (1852 m), which no page has; the nearest unit is 'mi' (mila "
     "lądowa)"},

    {"1 metr na sekundę", Query::Status::UnitProblem,
     "'metr' and 'sekundę' (sekunda) measure different quantities: Długość and Czas"},
    // Whole names before a beginning that swallows the connector ("metr na").
    {"1 metr na metr na sekundę", Query::Status::UnitProblem,
     "'metr' and 'metr na sekundę' measure different quantities: Długość and Prędkość"},
    // A name typed with a combining mark is quoted and compared in NFC, so a
    // suggestion never repeats it.
    {"1 mila la\u0328dwa na km", Query::Status::UnitProblem,
     "unknown unit 'mila l\u0105dwa' (did you mean 'mila l\u0105dowa'?)"},
    {"firefox", Query::Status::NotAQuery, ""},
    {"2,5 cal", Query::Status::NotAQuery, ""},
    {"", Query::Status::NotAQuery, ""},
    {" \t ", Query::Status::NotAQuery, ""},
    // More words than two unit names can have.
    {"1 a a a a a a a a a a a a", Query::Status::NotAQuery, ""},
};

class QueryProblems : public PolishSettings, public ::testing::WithParamInterface<ProblemCase> {};

TEST_P(QueryProblems, SayWhatIsWrong) {
  const ProblemCase& c = GetParam();
  const Query q = ReadQuery(c.query, kPolish);
  EXPECT_EQ(q.status, c.status);
  EXPECT_EQ(q.pair.problem, c.problem);
  const Answer a = AnswerQuery(c.query);
  EXPECT_FALSE(a.converted);
  EXPECT_EQ(ResultLine(a), "");
}

INSTANTIATE_TEST_SUITE_P(Table, QueryProblems, ::testing::ValuesIn(kProblems),
                         [](const auto& info) { return "q" + std::to_string(info.index); });

// Up to three units, each by its nearest name, nearest first; nothing for
// names too short to tell, or longer than any unit's name.
// The limit counts characters, not UTF-16 units or bytes: a pair of
// surrogates is one character, and the count stops just past the limit.
TEST(QueryLength, CountsCharacters) {
  const std::u16string emoji = u"\U0001F600";  // one character, two units
  std::u16string mixed;
  for (std::size_t i = 0; i < kLongestQuery; ++i) mixed += i % 2 ? emoji : u"ą";
  const struct {
    const char* name;
    std::u16string text;
    std::size_t characters;
  } cases[] = {
      {"empty", u"", 0},
      {"plain", u"2,5 cal na cm", 13},
      {"Polish letters and the arrow", u"1 łokieć → m", 12},
      {"a surrogate pair", emoji, 1},
      {"lone surrogates", u"\xDC00\xD800x", 3},
      {"the longest, pairs in it", mixed, kLongestQuery},
      {"one over", mixed + u" ", kLongestQuery + 1},
      {"far over", std::u16string(100000, u'1'), kLongestQuery + 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QueryCharacters(c.text), c.characters) << c.name;
    EXPECT_EQ(FitsQueryLength(c.text), c.characters <= kLongestQuery) << c.name;
  }
}

// The one rule for a text a window opens a conversion on.
class WindowQueries : public PolishSettings {};

// "Długość: cal -> centymetr, 2,5", or "none".
std::string Shown(const std::optional<WindowConversion>& c) {
  if (!c) return "none";
  const PageDescription& page = ConverterPages()[c->page];
  return std::string(page.caption()) + ": " + page.entries()[c->first] + " -> " +
         page.entries()[c->second] + ", " + c->value;
}

TEST_F(WindowQueries, OpenWhatTheWindowReads) {
  const struct {
    std::string text;
    const char* shown;
  } cases[] = {
      {"2,5 cal na cm", "Długość: cal -> centymetr, 2,5"},
      {"2.5 in to cm", "Długość: cal -> centymetr, 2,5"},
      {"1 000 000,5 m na km", "Długość: metr -> kilometr, 1000000,5"},
      {"100 km/h w m/s", "Prędkość: kilometr na godzinę -> metr na sekundę, 100"},
      // A tab is a blank, as the query reader takes it.
      {"5\tm na cm", "Długość: metr -> centymetr, 5"},
      {"2,5\tcal\tna\tcm", "Długość: cal -> centymetr, 2,5"},
      // The conversion reads these, so the window opens and shows its error.
      {"1e cal na cm", "Długość: cal -> centymetr, 1e"},
      {"1e400 cal na cm", "Długość: cal -> centymetr, 1e400"},
      // No conversion, or a value the conversion does not read.
      {"firefox", "none"},
      {"", "none"},
      {"2,5 cal", "none"},
      {"1 milim cm", "none"},
      {"abc cal na cm", "none"},
      {"abc cal na cal", "none"},
      {"1,000.5 cal na cm", "none"},
      // Control characters other than the tab: C0, DEL, C1.
      {"1\x01 m na cm", "none"},
      {"1 m na cm\r\n", "none"},
      {"1 m\x1b[2J na cm", "none"},
      {"1 m na cm\x7f", "none"},
      {"1\xC2\x85 m na cm", "none"},
      {"1 m na cm\xC2\x9F", "none"},
      // No UTF-8.
      {"1 m na cm\xFF", "none"},
      {"1 m na c\xC3", "none"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Shown(WindowQuery(c.text)), c.shown) << c.text;
  }
}

TEST_F(WindowQueries, TakeAtMostTheLongestQueryInCharacters) {
  std::string longest = "2,5 cal na cm";
  while (longest.size() < kLongestQuery) longest += ' ';
  EXPECT_TRUE(WindowQuery(longest));
  EXPECT_FALSE(WindowQuery(longest + " "));
  // Two bytes a character: 256 of them pass, 257 do not.
  std::string wide = "2,5 cal na cm";
  for (std::size_t n = 13; n < kLongestQuery; ++n) wide += "\u00A0";
  EXPECT_TRUE(IsWindowQueryText(wide));
  EXPECT_TRUE(WindowQuery(wide));
  EXPECT_FALSE(IsWindowQueryText(wide + "\u00A0"));
  // However long the text, and whatever follows the limit.
  EXPECT_FALSE(IsWindowQueryText(std::string(1000000, '1') + "\xFF"));
  // The characters as typed count, a combining mark too, although NFC
  // joins it to its letter: 257 of them are too many.
  std::string marked = "1 mila la\u0328dowa na km";  // 20 characters
  for (std::size_t n = 20; n < kLongestQuery; ++n) marked += ' ';
  EXPECT_EQ(Shown(WindowQuery(marked)), "Długość: mila lądowa -> kilometr, 1");
  EXPECT_EQ(Shown(WindowQuery(marked + " ")), "none");
}

// With the same unit twice, what the locale conversion reads opens too;
// between two units only the number rules count, as in the conversion.
TEST_F(WindowQueries, TheConversionDecidesWhichValuesOpen) {
  SetLocaleReader([](std::string_view text, double& value) -> std::uint32_t {
    if (text != "0x10") return locale_code::kTypeMismatch;
    value = 16;
    return locale_code::kOk;
  });
  EXPECT_EQ(Shown(WindowQuery("0x10 cal na cal")), "Długość: cal -> cal, 0x10");
  EXPECT_EQ(Shown(WindowQuery("0x10 cal na cm")), "none");
}

// The search service offers a result only for a text the window takes, and
// relies on every answer with a result opening the same conversion there.
TEST_F(WindowQueries, EveryAnswerIsAConversionTheWindowOpens) {
  for (const char* text :
       {"2,5 cal na cm", "2.5 in to cm", "1 000 m na km", "5\tm na cm", "2,50 m metr",
        "ile to 2,5cala w cm?", "1 kWh w dżulach", "1e cal na cm"}) {
    const Answer answer = AnswerQuery(text);
    ASSERT_TRUE(answer.converted) << text;
    const std::optional<WindowConversion> opened = WindowQuery(text);
    ASSERT_TRUE(opened) << text;
    EXPECT_EQ(opened->page, answer.query.pair.page) << text;
    EXPECT_EQ(opened->first, answer.query.pair.first) << text;
    EXPECT_EQ(opened->second, answer.query.pair.second) << text;
    EXPECT_EQ(opened->value, answer.query.valueRead) << text;
  }
}

TEST(UnitNameSuggestions, NearestSpellings) {
  const struct {
    const char* name;
    std::vector<std::string_view> suggestions;
  } cases[] = {
      {"metrz", {"metr"}},
      {"Metrz", {"metr"}},
      {"kilogran", {"kilogram"}},
      {"kilometrow kwadratowyh", {"kilometrów kwadratowych", "milimetrów kwadratowych"}},
      {"sekunde", {"sekundę"}},
      {"mila ladwa", {"mila lądowa"}},
      // One name for each unit: "bajty" and "bajta" are as near as "bajt".
      {"bajtt", {"bajt", "watt"}},
      {"kiloby", {"kilo", "kilobyte", "kilobit"}},
      {"xyz", {}},
      {"mq", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProgramUnitNames().suggestions(c.name), c.suggestions) << c.name;
  }
  EXPECT_EQ(ProgramUnitNames().suggestions(std::string(300, 'm')), std::vector<std::string_view>{});
  EXPECT_EQ(ProgramUnitNames().suggestions(std::string(20, 'm') + "etr"),
            std::vector<std::string_view>{});
}

TEST(QueryProblemPages, UnknownNamesShowTheKnownOnesPage) {
  const Query one = ReadQuery("1 metrz cal", kPolish);
  EXPECT_EQ(one.pair.pagesToShow, std::vector<int>{0});
  const Query none = ReadQuery("1 x y", kPolish);
  EXPECT_EQ(none.pair.pagesToShow.size(), ConverterPages().size());
  // A unit no page has shows its quantity's page.
  EXPECT_EQ(ReadQuery("1 at na x", kPolish).pair.pagesToShow, std::vector<int>{8});
}

// The value the window reads: the other separator replaced only when the
// decimal separator does not occur in the value.
TEST(QueryValue, OtherSeparatorIsReplaced) {
  struct Case {
    Separators sep;
    const char* query;
    const char* valueRead;
    bool replaced;
  };
  const Case cases[] = {
      {kPolish, "2.5 in cm", "2,5", true},     {kPolish, "2,5 in cm", "2,5", false},
      {kPolish, "1.000,5 in cm", "1.000,5", false}, {kPolish, "1.0.0 in cm", "1,0,0", true},
      {kEnglish, "2,5 in cm", "2.5", true},    {kEnglish, "2.5 in cm", "2.5", false},
      {{U'\u066B', U'\u066C'}, "2.5 in cm", "2\u066B5", true},
  };
  for (const Case& c : cases) {
    const Query q = ReadQuery(c.query, c.sep);
    EXPECT_EQ(q.value, std::string(c.query).substr(0, std::string(c.query).find(' ')));
    EXPECT_EQ(q.valueRead, c.valueRead) << c.query;
    EXPECT_EQ(q.separatorReplaced, c.replaced) << c.query;
  }
}

TEST_F(PolishSettings, AnswersWithTheWindowsText) {
  struct Case {
    const char* query;
    const char* line;
  };
  const Case cases[] = {
      {"2,5 in cm", "2,5 cal = 6,35 centymetr"},
      {"2.5 in to cm", "2,5 cal = 6,35 centymetr"},
      {"2,5 m in", "2,5 metr = 98,4251968503937 cal"},
      {"2,5 kWh kcal", "2,5 kilowatogodzina = 2150,02388915432 kilokaloria"},
      {"2,5 GB B", "2,5 gigabajt = 2684354560 bajt"},
      {"760 mmHg atm", "760 milimetry słupa rtęci = 1,00008224360556 atmosfera"},
      {"2,5 m/s km/h", "2,5 metr na sekundę = 8,99999999999999 kilometr na godzinę"},
      {"1 kcal/s KM", "1 kilokaloria na sekundę = 5,69241229262986 koń mechaniczny"},
      {"2,50 m m", "2,50 metr = 2,5 metr"},
      {"-0 s min", "-0 sekunda = 0 minuta"},
  };
  for (const Case& c : cases) {
    const Answer a = AnswerQuery(c.query);
    EXPECT_TRUE(a.converted) << c.query << ": " << a.message;
    EXPECT_EQ(ResultLine(a), c.line);
  }
}

TEST_F(PolishSettings, FailuresOfTheProcedureGiveNoAnswer) {
  struct Case {
    const char* query;
    const char* message;
  };
  const Case cases[] = {
      {"abc cal cm", "'abc' is not a valid floating point value"},
      {"1E305 km mm", "Floating point overflow"},
      {"1e400 cal cm", "Floating point overflow"},
      {"abc m m", "Could not convert variant of type (String) into type (Double)"},
      // A value that holds both separators is left alone, and the window
      // cannot read it.
      {"1.000,5 cal cm", "'1.000,5' is not a valid floating point value"},
  };
  for (const Case& c : cases) {
    const Answer a = AnswerQuery(c.query);
    EXPECT_FALSE(a.converted) << c.query;
    EXPECT_EQ(a.message, c.message) << c.query;
  }
}

// Polish letters as a base letter and a combining mark ("ł" has no such
// form), as some input methods and files from other systems write them.
std::string Decomposed(std::string_view text) {
  static const std::pair<std::string_view, std::string_view> kLetters[] = {
      {"ą", "a\u0328"}, {"ć", "c\u0301"}, {"ę", "e\u0328"}, {"ń", "n\u0301"},
      {"ó", "o\u0301"}, {"ś", "s\u0301"}, {"ź", "z\u0301"}, {"ż", "z\u0307"},
      {"Ą", "A\u0328"}, {"Ć", "C\u0301"}, {"Ę", "E\u0328"}, {"Ń", "N\u0301"},
      {"Ó", "O\u0301"}, {"Ś", "S\u0301"}, {"Ź", "Z\u0301"}, {"Ż", "Z\u0307"},
  };
  std::string out(text);
  for (const auto& [letter, marked] : kLetters) {
    for (std::size_t i = out.find(letter); i != std::string::npos; i = out.find(letter, i)) {
      out.replace(i, letter.size(), marked);
      i += marked.size();
    }
  }
  return out;
}

// Every Polish name of every unit, typed decomposed, reads as typed
// composed: in a query, and as the command line's separate names.
TEST_F(PolishSettings, DecomposedLettersReadAsComposed) {
  int decomposed = 0;
  Converter converter;
  for (const PageDescription& page : ConverterPages()) {
    for (const Unit& unit : page.quantity->units) {
      const UnitForms& f = unit.forms;
      std::vector<std::string_view> names = PolishNames(unit);
      for (const char* name :
           {unit.entry, f.nominativeSingular, f.nominativePlural, f.genitivePlural,
            f.genitiveSingular, f.locativePlural, f.accusativeSingular}) {
        names.emplace_back(name);
      }
      for (const std::string_view name : names) {
        const std::string marked = Decomposed(name);
        if (marked == name) continue;
        ++decomposed;
        const std::string composedQuery = "1 " + std::string(name) + " na " + unit.entry;
        const Query composed = ReadQuery(composedQuery, kPolish);
        const Query q = ReadQuery("1 " + marked + " na " + Decomposed(unit.entry), kPolish);
        EXPECT_EQ(q.status, composed.status) << composedQuery;
        EXPECT_EQ(q.pair.page, composed.pair.page) << composedQuery;
        EXPECT_EQ(q.pair.first, composed.pair.first) << composedQuery;
        EXPECT_EQ(q.pair.second, composed.pair.second) << composedQuery;
        EXPECT_EQ(q.pair.problem, composed.pair.problem) << composedQuery;
        const std::string expected = converter.convert("1", name, unit.entry).message;
        EXPECT_EQ(converter.convert("1", marked, Decomposed(unit.entry)).message, expected) << name;
      }
    }
  }
  EXPECT_GT(decomposed, 50);
}

// Every ordered pair of every page, named in capitals without Polish marks:
// the answer equals the conversion procedure run on the exact entries.
TEST_F(PolishSettings, EveryPairOfEveryPageAsTheExactNamesGive) {
  for (const PageDescription& page : ConverterPages()) {
    const std::vector<std::string> units(page.entries().begin(), page.entries().end());
    for (int f = 0; f < static_cast<int>(units.size()); ++f) {
      for (int s = 0; s < static_cast<int>(units.size()); ++s) {
        for (const char* value : {"2,5", "1e-3", "32767", "x"}) {
          std::string from = FoldName(units[f]);
          std::string to = FoldName(units[s]);
          for (char& c : from) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
          for (char& c : to) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
          const std::string text = std::string(value) + " " + from + " na " + to;

          ListPage exact(page, f, s, value);
          std::string expected;
          try {
            Convert(exact, page.table());
            expected = exact.result();
          } catch (const Exception&) {
          }
          const Answer a = AnswerQuery(text);
          ASSERT_EQ(a.query.status, Query::Status::Ok) << text << ": " << a.query.pair.problem;
          EXPECT_EQ(a.page, &page) << text;
          EXPECT_EQ(a.from, &page.quantity->units[f]) << text;
          EXPECT_EQ(a.to, &page.quantity->units[s]) << text;
          EXPECT_EQ(a.converted, !expected.empty()) << text;
          EXPECT_EQ(a.result, expected) << text;
        }
      }
    }
  }
}

// A test name made of the query: letters and digits as they are, a space
// "_", the separators "c" and "p", anything else as "x" and its bytes in hex.
std::string QueryName(std::string_view query) {
  std::string name;
  for (const char c : query) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += c;
    } else if (c == ' ') {
      name += '_';
    } else if (c == ',') {
      name += 'c';
    } else if (c == '.') {
      name += 'p';
    } else {
      constexpr char kHex[] = "0123456789ABCDEF";
      name += 'x';
      name += kHex[static_cast<unsigned char>(c) >> 4];
      name += kHex[c & 0xF];
    }
  }
  return name;
}

// Queries as people write them, each beside the same conversion written the
// plain way: both must give the same line, byte for byte.
struct NaturalCase {
  const char* query;
  const char* plain;
};
void PrintTo(const NaturalCase& c, std::ostream* os) {
  *os << '"' << c.query << "\" beside \"" << c.plain << '"';
}

const NaturalCase kNatural[] = {
    // Numbers grouped in threes by a space, a no-break space or a narrow one.
    {"1 000 m na km", "1000 m na km"},
    {"1\u00A0000 m na km", "1000 m na km"},
    {"1\u202F000,5 m na km", "1000,5 m na km"},
    {"1 000 000,5 m na km", "1000000,5 m na km"},
    {"-12 345 678 g na kg", "-12345678 g na kg"},
    {"1 000.5 m na km", "1000,5 m na km"},
    {"1 000m na km", "1000 m na km"},
    // A unit written onto the number.
    {"5m na cm", "5 m na cm"},
    {"2,5cala na cm", "2,5 cala na cm"},
    {"100km/h na m/s", "100 km/h na m/s"},
    {"2.5in to cm", "2,5 in to cm"},
    {"2E3km na m", "2E3 km na m"},
    {"1e-3kg na g", "1e-3 kg na g"},
    {"5mil lądowych na km", "5 mil lądowych na km"},
    {"3kWh->J", "3 kWh J"},
    // The words around a question.
    {"ile to 5 m w cm", "5 m w cm"},
    {"ILE JEST 1 doba w h", "1 doba w h"},
    {"przelicz 3 stopy na metry", "3 stopy na metry"},
    {"zamień 2 kg na funty", "2 kg na funty"},
    {"Zamien 2 kg na funty", "2 kg na funty"},
    {"oblicz 90 min na h", "90 min na h"},
    {"konwertuj 1 GB na MB", "1 GB na MB"},
    {"5 metrów to ile centymetrów", "5 metrów na centymetrów"},
    {"ile jest 100 km/h w m/s?", "100 km/h w m/s"},
    {"ile to 2,5 cala na cm ?", "2,5 cala na cm"},
    {"ile to 1 000m w km?", "1000 m w km"},
    // Letters written with a combining mark, as some input methods write them.
    {"1 mila la\u0328dowa na km", "1 mila lądowa na km"},
    {"zamien\u0301 5 metro\u0301w na cm", "5 metrów na cm"},
};

class NaturalQueries : public PolishSettings, public ::testing::WithParamInterface<NaturalCase> {};

TEST_P(NaturalQueries, AnswerAsThePlainForm) {
  const NaturalCase& c = GetParam();
  const Answer plain = AnswerQuery(c.plain);
  ASSERT_TRUE(plain.converted) << c.plain << ": " << plain.message;
  const Answer natural = AnswerQuery(c.query);
  EXPECT_TRUE(natural.converted) << natural.message;
  EXPECT_EQ(ResultLine(natural), ResultLine(plain));
  EXPECT_EQ(natural.query.valueRead, plain.query.valueRead);
}

INSTANTIATE_TEST_SUITE_P(Table, NaturalQueries, ::testing::ValuesIn(kNatural),
                         [](const auto& info) { return QueryName(info.param.query); });

// Texts that are not read, with the message that says why.
const ProblemCase kNotNatural[] = {
    // Groups after the first are three digits, one blank apart, the first
    // group is no 0.
    {"1 5 m na cm", Query::Status::UnitProblem, "unknown unit '5 m'"},
    {"1 0000 m na km", Query::Status::UnitProblem, "unknown unit '0000 m'"},
    {"1 000 00 m na km", Query::Status::UnitProblem, "unknown unit '00 m'"},
    {"1  000 m na km", Query::Status::UnitProblem, "unknown unit '000 m'"},
    {"1\t000 m na km", Query::Status::UnitProblem, "unknown unit '000 m'"},
    {"0 500 m na km", Query::Status::UnitProblem, "unknown unit '500 m'"},
    // An "e" with no digits after it is no exponent of a unit's number.
    {"5em na cm", Query::Status::UnitProblem, "unknown unit 'em'"},
    {"2E3kmx na m", Query::Status::UnitProblem, "unknown unit 'kmx' (did you mean 'km', 'KM' or 'km2'?)"},
    {"5m", Query::Status::NotAQuery, ""},
    {"ile to 5 m", Query::Status::NotAQuery, ""},
    {"?", Query::Status::NotAQuery, ""},
    // A question mark on its own goes with no trace in the names.
    {"1 km na h ?", Query::Status::UnitProblem,
     "'km' (kilometr) and 'h' (godzina) measure different quantities: Długość and Czas"},
    // One question mark is taken off, not more.
    {"5 m w cm??", Query::Status::UnitProblem, "unknown unit 'cm?' (did you mean 'cm', 'cm2' or 'cm3'?)"},
};

class NotNaturalQueries : public PolishSettings,
                          public ::testing::WithParamInterface<ProblemCase> {};

TEST_P(NotNaturalQueries, SayWhatIsWrong) {
  const ProblemCase& c = GetParam();
  const Query q = ReadQuery(c.query, kPolish);
  EXPECT_EQ(q.status, c.status);
  EXPECT_EQ(q.pair.problem, c.problem);
  EXPECT_FALSE(AnswerQuery(c.query).converted);
}

INSTANTIATE_TEST_SUITE_P(Table, NotNaturalQueries, ::testing::ValuesIn(kNotNatural),
                         [](const auto& info) { return QueryName(info.param.query); });

// Made-up pages on which one text has two readings: a distance with the
// colloquial "mila" and a unit of a hundred kilometres, and a pace page
// that shares the kilometre.  No table is needed to read a query.
// clang-format off
constexpr Unit kRoadUnits[] = {
    {"mila lądowa", "mila", {"mila lądowa", "mile lądowe", "mil lądowych", "mili lądowej", "milach lądowych", "milę lądową"}, ""},
    {"kilometr", "km", {"kilometr", "kilometry", "kilometrów", "kilometra", "kilometrach", "kilometr"}, ""},
    {"100 km", "", {"100 km", "100 km", "100 km", "100 km", "100 km", "100 km"}, ""},
};
constexpr Unit kPaceUnits[] = {
    {"mila na godzinę", "mph", {"mila na godzinę", "mile na godzinę", "mil na godzinę", "mili na godzinę", "milach na godzinę", "milę na godzinę"}, ""},
    {"kilometr", "km", {"kilometr", "kilometry", "kilometrów", "kilometra", "kilometrach", "kilometr"}, ""},
};
constexpr Unit kPaceUnitsWithMilaNa[] = {
    {"mila na godzinę", "mila na", {"mila na godzinę", "mile na godzinę", "mil na godzinę", "mili na godzinę", "milach na godzinę", "milę na godzinę"}, ""},
    {"kilometr", "km", {"kilometr", "kilometry", "kilometrów", "kilometra", "kilometrach", "kilometr"}, ""},
};
// clang-format on
const Quantity kRoad{.caption = "Droga",
                     .units = kRoadUnits,
                     .firstStartEntry = "kilometr",
                     .secondStartEntry = "mila lądowa",
                     .table = {}};
const Quantity kPace{.caption = "Tempo",
                     .units = kPaceUnits,
                     .firstStartEntry = "kilometr",
                     .secondStartEntry = "mila na godzinę",
                     .table = {}};
const Quantity kPaceWithMilaNa{.caption = "Tempo",
                               .units = kPaceUnitsWithMilaNa,
                               .firstStartEntry = "kilometr",
                               .secondStartEntry = "mila na godzinę",
                               .table = {}};

TEST(QueryReadings, WholeNamesBeatABeginningThatSwallowsTheConnector) {
  // "mila na" is the beginning of "mila na godzinę" only, and "km" is on
  // both pages: the split at "na" finds both names whole and wins.
  const PageDescription pages[] = {DescribePage(kRoad, {}), DescribePage(kPace, {})};
  const UnitNames names(pages);
  const Query q = ReadQuery("1 mila na km", kPolish, names);
  ASSERT_EQ(q.status, Query::Status::Ok) << q.pair.problem;
  EXPECT_EQ(q.pair.page, 0);
  EXPECT_STREQ(pages[0].entries()[q.pair.first], "mila lądowa");
  EXPECT_STREQ(pages[0].entries()[q.pair.second], "kilometr");

  // Where "mila na" is a whole name too, both splits stand equal.
  const PageDescription equal[] = {DescribePage(kRoad, {}), DescribePage(kPaceWithMilaNa, {})};
  const UnitNames equalNames(equal);
  const Query choice = ReadQuery("1 mila na km", kPolish, equalNames);
  EXPECT_EQ(choice.status, Query::Status::UnitProblem);
  EXPECT_EQ(choice.pair.problem,
            "the units can be read in more than one way: mila lądowa -> kilometr (Droga), mila "
            "na godzinę -> kilometr (Tempo)");
}

TEST(QueryReadings, TwoNumbersAreAChoiceNotAGuess) {
  // "1 100 km": 1100 kilometres, or 1 of the unit "100 km".
  const PageDescription pages[] = {DescribePage(kRoad, {})};
  const UnitNames names(pages);
  const Query q = ReadQuery("1 100 km na mila", kPolish, names);
  EXPECT_EQ(q.status, Query::Status::UnitProblem);
  EXPECT_EQ(q.pair.problem,
            "the number can be read in more than one way: 1: 100 km -> mila lądowa (Droga), "
            "1100: kilometr -> mila lądowa (Droga)");
  // Written without the group, it is the one reading.
  const Query plain = ReadQuery("1100 km na mila", kPolish, names);
  EXPECT_EQ(plain.status, Query::Status::Ok);
}

}  // namespace
}  // namespace welmiar::query
