// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Polish number agreement: the four forms of every unit, which form a number
// asks for, and the amounts the sentences are made of.
#include "tables/polish_forms.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/number_text.h"
#include "tables/pages.h"

namespace welmiar {
namespace {

struct Forms {
  std::string nominativeSingular, nominativePlural, genitivePlural, genitiveSingular;
  bool operator==(const Forms&) const = default;
};

void PrintTo(const Forms& f, std::ostream* os) {
  *os << '{' << f.nominativeSingular << ", " << f.nominativePlural << ", " << f.genitivePlural
      << ", " << f.genitiveSingular << '}';
}

// "1 ..., 2 ..., 5 ..., 2,5 ..." for every list entry of every page.
// clang-format off
const std::map<std::string, Forms> kExpectedForms = {
    // Długość
    {"cal", {"cal", "cale", "cali", "cala"}},
    {"centymetr", {"centymetr", "centymetry", "centymetrów", "centymetra"}},
    {"decymetr", {"decymetr", "decymetry", "decymetrów", "decymetra"}},
    {"kilometr", {"kilometr", "kilometry", "kilometrów", "kilometra"}},
    {"metr", {"metr", "metry", "metrów", "metra"}},
    {"mila lądowa", {"mila lądowa", "mile lądowe", "mil lądowych", "mili lądowej"}},
    {"milimetr", {"milimetr", "milimetry", "milimetrów", "milimetra"}},
    {"stopa", {"stopa", "stopy", "stóp", "stopy"}},
    // Masa
    {"gram", {"gram", "gramy", "gramów", "grama"}},
    {"funt", {"funt", "funty", "funtów", "funta"}},
    {"kilogram", {"kilogram", "kilogramy", "kilogramów", "kilograma"}},
    {"tona", {"tona", "tony", "ton", "tony"}},
    {"uncja", {"uncja", "uncje", "uncji", "uncji"}},
    // Energia
    {"dżul", {"dżul", "dżule", "dżuli", "dżula"}},
    {"kilokaloria", {"kilokaloria", "kilokalorie", "kilokalorii", "kilokalorii"}},
    {"kilowatogodzina", {"kilowatogodzina", "kilowatogodziny", "kilowatogodzin", "kilowatogodziny"}},
    // Moc
    {"wat", {"wat", "waty", "watów", "wata"}},
    {"kilokaloria na sekundę", {"kilokaloria na sekundę", "kilokalorie na sekundę",
                                "kilokalorii na sekundę", "kilokalorii na sekundę"}},
    {"koń mechaniczny", {"koń mechaniczny", "konie mechaniczne", "koni mechanicznych",
                         "konia mechanicznego"}},
    // Czas
    {"sekunda", {"sekunda", "sekundy", "sekund", "sekundy"}},
    {"minuta", {"minuta", "minuty", "minut", "minuty"}},
    {"godzina", {"godzina", "godziny", "godzin", "godziny"}},
    {"doba", {"doba", "doby", "dób", "doby"}},
    // Prędkość
    {"kilometr na godzinę", {"kilometr na godzinę", "kilometry na godzinę",
                             "kilometrów na godzinę", "kilometra na godzinę"}},
    {"metr na sekundę", {"metr na sekundę", "metry na sekundę", "metrów na sekundę",
                         "metra na sekundę"}},
    {"mila na godzinę", {"mila na godzinę", "mile na godzinę", "mil na godzinę",
                         "mili na godzinę"}},
    {"węzeł", {"węzeł", "węzły", "węzłów", "węzła"}},
    {"mach", {"mach", "machy", "machów", "macha"}},
    {"prędkość światła", {"prędkość światła", "prędkości światła", "prędkości światła",
                          "prędkości światła"}},
    // Powierzchnia
    {"ar", {"ar", "ary", "arów", "ara"}},
    {"centymetr kwadratowy", {"centymetr kwadratowy", "centymetry kwadratowe",
                              "centymetrów kwadratowych", "centymetra kwadratowego"}},
    {"hektar", {"hektar", "hektary", "hektarów", "hektara"}},
    {"kilometr kwadratowy", {"kilometr kwadratowy", "kilometry kwadratowe",
                             "kilometrów kwadratowych", "kilometra kwadratowego"}},
    {"metr kwadratowy", {"metr kwadratowy", "metry kwadratowe", "metrów kwadratowych",
                         "metra kwadratowego"}},
    {"milimetr kwadratowy", {"milimetr kwadratowy", "milimetry kwadratowe",
                             "milimetrów kwadratowych", "milimetra kwadratowego"}},
    // Komputerowe
    {"bit", {"bit", "bity", "bitów", "bita"}},
    {"bajt", {"bajt", "bajty", "bajtów", "bajta"}},
    {"kilobajt", {"kilobajt", "kilobajty", "kilobajtów", "kilobajta"}},
    {"megabajt", {"megabajt", "megabajty", "megabajtów", "megabajta"}},
    {"gigabajt", {"gigabajt", "gigabajty", "gigabajtów", "gigabajta"}},
    {"kilobit", {"kilobit", "kilobity", "kilobitów", "kilobita"}},
    {"megabit", {"megabit", "megabity", "megabitów", "megabita"}},
    // Ciśnienie
    {"atmosfera", {"atmosfera", "atmosfery", "atmosfer", "atmosfery"}},
    {"bar", {"bar", "bary", "barów", "bara"}},
    {"hektopascal", {"hektopascal", "hektopascale", "hektopascali", "hektopascala"}},
    {"pascal", {"pascal", "pascale", "pascali", "pascala"}},
    {"kilopascal", {"kilopascal", "kilopascale", "kilopascali", "kilopascala"}},
    // The list entry is plural; a sentence still agrees with its number.
    {"milimetry słupa rtęci", {"milimetr słupa rtęci", "milimetry słupa rtęci",
                               "milimetrów słupa rtęci", "milimetra słupa rtęci"}},
    // Objętość
    {"centymetr sześcienny", {"centymetr sześcienny", "centymetry sześcienne",
                              "centymetrów sześciennych", "centymetra sześciennego"}},
    {"decymetr sześcienny", {"decymetr sześcienny", "decymetry sześcienne",
                             "decymetrów sześciennych", "decymetra sześciennego"}},
    {"galon", {"galon", "galony", "galonów", "galona"}},
    {"litr", {"litr", "litry", "litrów", "litra"}},
    {"metr sześcienny", {"metr sześcienny", "metry sześcienne", "metrów sześciennych",
                         "metra sześciennego"}},
    {"mililitr", {"mililitr", "mililitry", "mililitrów", "mililitra"}},
};
// clang-format on

TEST(PolishForms, EveryUnitOfEveryPageHasItsFourForms) {
  std::set<std::string> seen;
  for (const PageDescription& page : ConverterPages()) {
    for (const Unit& unit : page.quantity->units) {
      SCOPED_TRACE(std::string(page.caption) + ": " + unit.entry);
      const auto expected = kExpectedForms.find(unit.entry);
      ASSERT_NE(expected, kExpectedForms.end()) << "no forms written down for this unit";
      const Forms actual{unit.forms.nominativeSingular, unit.forms.nominativePlural,
                         unit.forms.genitivePlural, unit.forms.genitiveSingular};
      EXPECT_EQ(actual, expected->second);
      EXPECT_TRUE(seen.insert(unit.entry).second) << "the entry is on two pages";
    }
  }
  for (const auto& [entry, forms] : kExpectedForms) {
    EXPECT_TRUE(seen.contains(entry)) << entry << " is on no page";
  }
}

struct NumberCase {
  const char* number;
  char32_t decimal;
  GrammaticalForm form;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << '"' << c.number << "\" with '" << static_cast<char>(c.decimal) << '\'';
}

class NumberForm : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberForm, AsWritten) {
  EXPECT_EQ(FormForNumber(GetParam().number, GetParam().decimal), GetParam().form);
}

constexpr auto kNomSg = GrammaticalForm::NominativeSingular;
constexpr auto kNomPl = GrammaticalForm::NominativePlural;
constexpr auto kGenPl = GrammaticalForm::GenitivePlural;
constexpr auto kGenSg = GrammaticalForm::GenitiveSingular;

INSTANTIATE_TEST_SUITE_P(
    WholeNumbers, NumberForm,
    testing::Values(NumberCase{"1", U',', kNomSg}, NumberCase{"-1", U',', kNomSg},
                    NumberCase{"+1", U'.', kNomSg}, NumberCase{"  1 ", U',', kNomSg},
                    NumberCase{"01", U',', kNomSg}, NumberCase{"2", U',', kNomPl},
                    NumberCase{"3", U'.', kNomPl}, NumberCase{"4", U',', kNomPl},
                    NumberCase{"-2", U',', kNomPl}, NumberCase{"22", U',', kNomPl},
                    NumberCase{"23", U',', kNomPl}, NumberCase{"104", U'.', kNomPl},
                    NumberCase{"1024", U',', kNomPl}, NumberCase{"112", U',', kGenPl},
                    NumberCase{"12", U',', kGenPl}, NumberCase{"13", U'.', kGenPl},
                    NumberCase{"14", U',', kGenPl}, NumberCase{"-14", U',', kGenPl},
                    NumberCase{"0", U',', kGenPl}, NumberCase{"-0", U',', kGenPl},
                    NumberCase{"5", U',', kGenPl}, NumberCase{"11", U',', kGenPl},
                    NumberCase{"21", U',', kGenPl}, NumberCase{"100", U'.', kGenPl},
                    NumberCase{"1000", U',', kGenPl}, NumberCase{"101", U',', kGenPl}));

INSTANTIATE_TEST_SUITE_P(
    FractionsAndExponents, NumberForm,
    testing::Values(NumberCase{"2,5", U',', kGenSg}, NumberCase{"2.5", U'.', kGenSg},
                    NumberCase{"6,35", U',', kGenSg}, NumberCase{"1,0", U',', kGenSg},
                    NumberCase{"-2,5", U',', kGenSg}, NumberCase{"0,5", U',', kGenSg},
                    NumberCase{"5,", U',', kGenSg}, NumberCase{",5", U',', kGenSg},
                    NumberCase{"1E3", U',', kGenSg}, NumberCase{"1e3", U'.', kGenSg},
                    NumberCase{"1,5E-5", U',', kGenSg}, NumberCase{"1.5E-5", U'.', kGenSg},
                    NumberCase{"2E+2", U',', kGenSg}, NumberCase{"5e", U',', kGenSg}));

// Not plain numbers: the other separator, grouped digits, no digits, words.
INSTANTIATE_TEST_SUITE_P(
    OtherTexts, NumberForm,
    testing::Values(NumberCase{"2.5", U',', kGenPl}, NumberCase{"2,5", U'.', kGenPl},
                    NumberCase{"1 000", U',', kGenPl}, NumberCase{"1\u00a0002", U',', kGenPl},
                    NumberCase{"", U',', kGenPl}, NumberCase{"-", U',', kGenPl},
                    NumberCase{"E5", U',', kGenPl}, NumberCase{"abc", U',', kGenPl},
                    NumberCase{"2x", U',', kGenPl}, NumberCase{"- 2", U',', kGenPl}));

const UnitForms& FormsOf(const char* entry) {
  for (const PageDescription& page : ConverterPages()) {
    for (const Unit& unit : page.quantity->units) {
      if (std::string(unit.entry) == entry) return unit.forms;
    }
  }
  throw std::runtime_error(std::string("no unit ") + entry);
}

TEST(PolishForms, AmountsAgreeWordByWord) {
  const struct {
    const char* number;
    const char* entry;
    const char* amount;
  } cases[] = {
      {"1", "metr", "1 metr"},
      {"-2", "metr", "-2 metry"},
      {"2,5", "cal", "2,5 cala"},
      {"6,35", "centymetr", "6,35 centymetra"},
      {"1,5E-5", "mila lądowa", "1,5E-5 mili lądowej"},
      {"2", "mila lądowa", "2 mile lądowe"},
      {"5", "mila lądowa", "5 mil lądowych"},
      {"2,5", "mila lądowa", "2,5 mili lądowej"},
      {"2", "koń mechaniczny", "2 konie mechaniczne"},
      {"5", "centymetr kwadratowy", "5 centymetrów kwadratowych"},
      {"1", "kilometr na godzinę", "1 kilometr na godzinę"},
      {"5", "kilometr na godzinę", "5 kilometrów na godzinę"},
      {"1", "prędkość światła", "1 prędkość światła"},
      {"2", "prędkość światła", "2 prędkości światła"},
      {"5", "prędkość światła", "5 prędkości światła"},
      {"2,5", "prędkość światła", "2,5 prędkości światła"},
      {"1", "milimetry słupa rtęci", "1 milimetr słupa rtęci"},
      {"5", "milimetry słupa rtęci", "5 milimetrów słupa rtęci"},
      {"", "metr", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AmountText(c.number, FormsOf(c.entry), U','), c.amount);
  }
}

TEST(PolishForms, CurrentSeparatorDecides) {
  NumberSettingsScope scope;
  SetSeparators({U'.', U','});
  EXPECT_STREQ(UnitFormFor(FormsOf("cal"), "2.5"), "cala");
  EXPECT_EQ(AmountText("2,5", FormsOf("cal")), "2,5 cali");  // not a plain number here
  SetSeparators({U',', U' '});
  EXPECT_STREQ(UnitFormFor(FormsOf("cal"), "2,5"), "cala");
  EXPECT_EQ(AmountText("22", FormsOf("cal")), "22 cale");
}

}  // namespace
}  // namespace welmiar
