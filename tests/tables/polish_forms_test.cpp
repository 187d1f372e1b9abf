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

// Holds std::string members so that the defaulted comparison compares text; with const char*
// members it would compare addresses. The rows of kExpectedForms fill the fields by position, in
// the order declared here, so moving a field silently changes what the rows mean.
struct Forms {
  std::string nominativeSingular, nominativePlural, genitivePlural, genitiveSingular;
  // The accusative cannot be taken over from one of the other fields: that of "metr" equals its
  // nominative, that of "stopa" is "stopę", and that of "koń mechaniczny" equals its genitive
  // singular, "konia mechanicznego".
  std::string locativePlural, accusativeSingular;
  // Several names share one string with '|' between them, such as "dzień|dni|dnia|dniach"; it is
  // empty where a unit has none. The string is compared as a whole, so the order of the names
  // counts too.
  std::string polishNames;
  bool operator==(const Forms&) const = default;
};

// GoogleTest calls this for both sides of a failed EXPECT_EQ. The fields come in the same order as
// in a row of kExpectedForms, so a wrong form can be found by its place.
void PrintTo(const Forms& f, std::ostream* os) {
  *os << '{' << f.nominativeSingular << ", " << f.nominativePlural << ", " << f.genitivePlural
      << ", " << f.genitiveSingular << ", " << f.locativePlural << ", " << f.accusativeSingular
      << ", " << f.polishNames << '}';
}

// "1 ..., 2 ..., 5 ..., 2,5 ...", "w ...", "na ...", and the other Polish
// names, for every list entry of every page.  The sentences spell the pascal
// "paskal"; the list entries and their own spelling stay names.
// clang-format off
const std::map<std::string, Forms> kExpectedForms = {
    // Długość
    {"cal", {"cal", "cale", "cali", "cala",
             "calach", "cal",
             "calów"}},
    {"centymetr", {"centymetr", "centymetry", "centymetrów", "centymetra",
                   "centymetrach", "centymetr",
                   ""}},
    {"decymetr", {"decymetr", "decymetry", "decymetrów", "decymetra",
                  "decymetrach", "decymetr",
                  ""}},
    {"kilometr", {"kilometr", "kilometry", "kilometrów", "kilometra",
                  "kilometrach", "kilometr",
                  ""}},
    {"metr", {"metr", "metry", "metrów", "metra",
              "metrach", "metr",
              ""}},
    {"mila lądowa", {"mila lądowa", "mile lądowe", "mil lądowych", "mili lądowej",
                     "milach lądowych", "milę lądową",
                     "mila|mil|mili|milach|milę|milą|milami"}},
    {"milimetr", {"milimetr", "milimetry", "milimetrów", "milimetra",
                  "milimetrach", "milimetr",
                  ""}},
    {"stopa", {"stopa", "stopy", "stóp", "stopy",
               "stopach", "stopę",
               ""}},
    // Masa
    {"gram", {"gram", "gramy", "gramów", "grama",
              "gramach", "gram",
              ""}},
    {"funt", {"funt", "funty", "funtów", "funta",
              "funtach", "funt",
              ""}},
    {"kilogram", {"kilogram", "kilogramy", "kilogramów", "kilograma",
                  "kilogramach", "kilogram",
                  "kilo"}},
    {"tona", {"tona", "tony", "ton", "tony",
              "tonach", "tonę",
              ""}},
    {"uncja", {"uncja", "uncje", "uncji", "uncji",
               "uncjach", "uncję",
               ""}},
    // Energia
    {"dżul", {"dżul", "dżule", "dżuli", "dżula",
              "dżulach", "dżul",
              "dżulów"}},
    {"kilokaloria", {"kilokaloria", "kilokalorie", "kilokalorii", "kilokalorii",
                     "kilokaloriach", "kilokalorię",
                     ""}},
    {"kilowatogodzina", {"kilowatogodzina", "kilowatogodziny", "kilowatogodzin", "kilowatogodziny",
                         "kilowatogodzinach", "kilowatogodzinę",
                         ""}},
    // Moc
    {"wat", {"wat", "waty", "watów", "wata",
             "watach", "wat",
             ""}},
    {"kilokaloria na sekundę", {"kilokaloria na sekundę", "kilokalorie na sekundę", "kilokalorii na sekundę", "kilokalorii na sekundę",
                                "kilokaloriach na sekundę", "kilokalorię na sekundę",
                                ""}},
    {"koń mechaniczny", {"koń mechaniczny", "konie mechaniczne", "koni mechanicznych", "konia mechanicznego",
                         "koniach mechanicznych", "konia mechanicznego",
                         ""}},
    // Czas
    {"sekunda", {"sekunda", "sekundy", "sekund", "sekundy",
                 "sekundach", "sekundę",
                 "sek."}},
    {"minuta", {"minuta", "minuty", "minut", "minuty",
                "minutach", "minutę",
                "min."}},
    {"godzina", {"godzina", "godziny", "godzin", "godziny",
                 "godzinach", "godzinę",
                 "godz."}},
    {"doba", {"doba", "doby", "dób", "doby",
              "dobach", "dobę",
              "dzień|dni|dnia|dniach"}},
    // Prędkość
    {"kilometr na godzinę", {"kilometr na godzinę", "kilometry na godzinę", "kilometrów na godzinę", "kilometra na godzinę",
                             "kilometrach na godzinę", "kilometr na godzinę",
                             "km/godz.|km/godz"}},
    {"metr na sekundę", {"metr na sekundę", "metry na sekundę", "metrów na sekundę", "metra na sekundę",
                         "metrach na sekundę", "metr na sekundę",
                         ""}},
    {"mila na godzinę", {"mila na godzinę", "mile na godzinę", "mil na godzinę", "mili na godzinę",
                         "milach na godzinę", "milę na godzinę",
                         ""}},
    {"węzeł", {"węzeł", "węzły", "węzłów", "węzła",
               "węzłach", "węzeł",
               ""}},
    {"mach", {"mach", "machy", "machów", "macha",
              "machach", "mach",
              ""}},
    {"prędkość światła", {"prędkość światła", "prędkości światła", "prędkości światła", "prędkości światła",
                          "prędkościach światła", "prędkość światła",
                          ""}},
    // Powierzchnia
    {"ar", {"ar", "ary", "arów", "ara",
            "arach", "ar",
            ""}},
    {"centymetr kwadratowy", {"centymetr kwadratowy", "centymetry kwadratowe", "centymetrów kwadratowych", "centymetra kwadratowego",
                              "centymetrach kwadratowych", "centymetr kwadratowy",
                              "cm kw."}},
    {"hektar", {"hektar", "hektary", "hektarów", "hektara",
                "hektarach", "hektar",
                ""}},
    {"kilometr kwadratowy", {"kilometr kwadratowy", "kilometry kwadratowe", "kilometrów kwadratowych", "kilometra kwadratowego",
                             "kilometrach kwadratowych", "kilometr kwadratowy",
                             "km kw."}},
    {"metr kwadratowy", {"metr kwadratowy", "metry kwadratowe", "metrów kwadratowych", "metra kwadratowego",
                         "metrach kwadratowych", "metr kwadratowy",
                         "m kw."}},
    {"milimetr kwadratowy", {"milimetr kwadratowy", "milimetry kwadratowe", "milimetrów kwadratowych", "milimetra kwadratowego",
                             "milimetrach kwadratowych", "milimetr kwadratowy",
                             "mm kw."}},
    // Komputerowe
    {"bit", {"bit", "bity", "bitów", "bita",
             "bitach", "bit",
             ""}},
    {"bajt", {"bajt", "bajty", "bajtów", "bajta",
              "bajtach", "bajt",
              ""}},
    {"kilobajt", {"kilobajt", "kilobajty", "kilobajtów", "kilobajta",
                  "kilobajtach", "kilobajt",
                  ""}},
    {"megabajt", {"megabajt", "megabajty", "megabajtów", "megabajta",
                  "megabajtach", "megabajt",
                  ""}},
    {"gigabajt", {"gigabajt", "gigabajty", "gigabajtów", "gigabajta",
                  "gigabajtach", "gigabajt",
                  ""}},
    {"kilobit", {"kilobit", "kilobity", "kilobitów", "kilobita",
                 "kilobitach", "kilobit",
                 ""}},
    {"megabit", {"megabit", "megabity", "megabitów", "megabita",
                 "megabitach", "megabit",
                 ""}},
    // Ciśnienie
    {"atmosfera", {"atmosfera", "atmosfery", "atmosfer", "atmosfery",
                   "atmosferach", "atmosferę",
                   ""}},
    {"bar", {"bar", "bary", "barów", "bara",
             "barach", "bar",
             ""}},
    {"hektopascal", {"hektopaskal", "hektopaskale", "hektopaskali", "hektopaskala",
                     "hektopaskalach", "hektopaskal",
                     "hektopascale|hektopascali|hektopascala|hektopascalach"}},
    {"pascal", {"paskal", "paskale", "paskali", "paskala",
                "paskalach", "paskal",
                "pascale|pascali|pascala|pascalach"}},
    {"kilopascal", {"kilopaskal", "kilopaskale", "kilopaskali", "kilopaskala",
                    "kilopaskalach", "kilopaskal",
                    "kilopascale|kilopascali|kilopascala|kilopascalach"}},
    // The list entry is plural; a sentence still agrees with its number.
    {"milimetry słupa rtęci", {"milimetr słupa rtęci", "milimetry słupa rtęci", "milimetrów słupa rtęci", "milimetra słupa rtęci",
                               "milimetrach słupa rtęci", "milimetr słupa rtęci",
                               "mm Hg"}},
    // Objętość
    {"centymetr sześcienny", {"centymetr sześcienny", "centymetry sześcienne", "centymetrów sześciennych", "centymetra sześciennego",
                              "centymetrach sześciennych", "centymetr sześcienny",
                              "cm sześc."}},
    {"decymetr sześcienny", {"decymetr sześcienny", "decymetry sześcienne", "decymetrów sześciennych", "decymetra sześciennego",
                             "decymetrach sześciennych", "decymetr sześcienny",
                             "dm sześc."}},
    {"galon", {"galon", "galony", "galonów", "galona",
               "galonach", "galon",
               ""}},
    {"litr", {"litr", "litry", "litrów", "litra",
              "litrach", "litr",
              ""}},
    {"metr sześcienny", {"metr sześcienny", "metry sześcienne", "metrów sześciennych", "metra sześciennego",
                         "metrach sześciennych", "metr sześcienny",
                         "m sześc."}},
    {"mililitr", {"mililitr", "mililitry", "mililitrów", "mililitra",
                  "mililitrach", "mililitr",
                  ""}},
};
// clang-format on

TEST(PolishForms, EveryUnitOfEveryPageHasItsForms) {
  // Collects the entries met on the pages for two checks: that no entry comes up twice and, after
  // the loop, that the table has no row for a unit that no page lists.
  std::set<std::string> seen;
  for (const PageDescription& page : ConverterPages()) {
    for (const Unit& unit : page.quantity->units) {
      SCOPED_TRACE(std::string(page.caption()) + ": " + unit.entry);
      const auto expected = kExpectedForms.find(unit.entry);
      // Fatal because expected->second is read below, which is undefined for the end iterator. A
      // unit newly added to a page therefore needs its row in kExpectedForms before this test
      // passes.
      ASSERT_NE(expected, kExpectedForms.end()) << "no forms written down for this unit";
      const UnitForms& f = unit.forms;
      // The values have to follow the field order of Forms. Two swapped here could go unnoticed
      // for a unit whose forms are alike, such as "uncja" with "uncji" for both genitives, and
      // fail for others.
      const Forms actual{f.nominativeSingular, f.nominativePlural, f.genitivePlural,
                         f.genitiveSingular,   f.locativePlural,   f.accusativeSingular,
                         unit.polishNames};
      EXPECT_EQ(actual, expected->second);
      // The second member is false when the entry was in the set already. Entries have to be
      // unique across pages because kExpectedForms and FormsOf find a unit by its entry alone,
      // without its page.
      EXPECT_TRUE(seen.insert(unit.entry).second) << "the entry is on two pages";
    }
  }
  // The loop above goes from the pages to the table; this one goes back. Together they require the
  // two sets of entries to be equal, so a row left behind after a unit is renamed or removed fails
  // too.
  for (const auto& [entry, forms] : kExpectedForms) {
    EXPECT_TRUE(seen.contains(entry)) << entry << " is on no page";
  }
}

// The separator is part of the case, since the same text can ask for different forms: "2.5" is a
// fraction with U'.' and takes the genitive singular, but with U',' it is no plain number and
// takes the genitive plural.
struct NumberCase {
  const char* number;
  char32_t decimal;
  GrammaticalForm form;
};

// The cast keeps one byte of the separator, which is enough for the comma and the full stop used
// in the cases below. A separator outside ASCII, such as a no-break space, would not print
// properly.
void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << '"' << c.number << "\" with '" << static_cast<char>(c.decimal) << '\'';
}

class NumberForm : public testing::TestWithParam<NumberCase> {};

// Runs for the cases of the suites below. With a positive exponent the resulting value decides:
// "2,5E1" is 25 and takes the genitive plural, "2.2e1" is 22 and takes the nominative plural,
// "0,1E1" is 1 and takes the nominative singular. Exponents too large for 32 bits must not upset
// this, nor long runs of leading zeros: "1,05E000000000000000000001" is 10,5, still a fraction,
// hence genitive singular.
TEST_P(NumberForm, AsWritten) {
  EXPECT_EQ(FormForNumber(GetParam().number, GetParam().decimal), GetParam().form);
}

// In the order of the examples "1 cal", "2 cale", "5 cali" and "2,5 cala".
constexpr auto kNomSg = GrammaticalForm::NominativeSingular;
constexpr auto kNomPl = GrammaticalForm::NominativePlural;
constexpr auto kGenPl = GrammaticalForm::GenitivePlural;
constexpr auto kGenSg = GrammaticalForm::GenitiveSingular;

// Just the value 1 takes the singular; 21 and 101 do not, although they end in 1. A last digit of
// 2, 3 or 4 asks for the nominative plural, as in 22, 104 and 1024, unless the last two digits are
// 12, 13 or 14, as in 112. The rest, 0 included, takes the genitive plural. A sign, a leading zero
// and blanks around the number make no difference.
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

// The way the number is written decides here, not just its value: "1,0" and "5," count as
// fractions because of the separator, and a zero or negative exponent has the same effect, as in
// "5E0" and "1E-0". So does an "e" without digits after it, as in "5e". "1,25E1" is 12,5, so its
// positive exponent still leaves a fraction.
INSTANTIATE_TEST_SUITE_P(
    FractionsAndExponents, NumberForm,
    testing::Values(NumberCase{"2,5", U',', kGenSg}, NumberCase{"2.5", U'.', kGenSg},
                    NumberCase{"6,35", U',', kGenSg}, NumberCase{"1,0", U',', kGenSg},
                    NumberCase{"-2,5", U',', kGenSg}, NumberCase{"0,5", U',', kGenSg},
                    NumberCase{"5,", U',', kGenSg}, NumberCase{",5", U',', kGenSg},
                    NumberCase{"1,5E-5", U',', kGenSg}, NumberCase{"1.5E-5", U'.', kGenSg},
                    NumberCase{"5e", U',', kGenSg}, NumberCase{"1E-3", U',', kGenSg},
                    NumberCase{"1E-0", U',', kGenSg}, NumberCase{"5E0", U',', kGenSg},
                    NumberCase{"1,5E0", U',', kGenSg}, NumberCase{"1,25E1", U',', kGenSg},
                    NumberCase{"1,5E00", U',', kGenSg}));

// A positive exponent that leaves no fraction: the whole number's form.
INSTANTIATE_TEST_SUITE_P(
    WholeWithExponent, NumberForm,
    testing::Values(NumberCase{"1E20", U',', kGenPl}, NumberCase{"2E+2", U',', kGenPl},
                    NumberCase{"1E3", U',', kGenPl}, NumberCase{"1e3", U'.', kGenPl},
                    NumberCase{"2,5E1", U',', kGenPl}, NumberCase{"2,50E1", U',', kGenPl},
                    NumberCase{"2.2e1", U'.', kNomPl}, NumberCase{"-2,3E1", U',', kNomPl},
                    NumberCase{"1,12E2", U',', kGenPl}, NumberCase{"0,1E1", U',', kNomSg},
                    NumberCase{",1E01", U',', kNomSg}, NumberCase{"0E5", U',', kGenPl},
                    NumberCase{"1,5E999999999999999999", U',', kGenPl},
                    NumberCase{"1,5E000000000000000000001", U',', kGenPl},
                    NumberCase{"1,05E000000000000000000001", U',', kGenSg}));

// Not plain numbers: the other separator, grouped digits, no digits, words.
INSTANTIATE_TEST_SUITE_P(
    OtherTexts, NumberForm,
    testing::Values(NumberCase{"2.5", U',', kGenPl}, NumberCase{"2,5", U'.', kGenPl},
                    NumberCase{"1 000", U',', kGenPl}, NumberCase{"1\u00a0002", U',', kGenPl},
                    NumberCase{"", U',', kGenPl}, NumberCase{"-", U',', kGenPl},
                    NumberCase{"E5", U',', kGenPl}, NumberCase{"abc", U',', kGenPl},
                    NumberCase{"2x", U',', kGenPl}, NumberCase{"- 2", U',', kGenPl}));

// Returns a reference into the page tables, not a copy. An unknown entry throws, because a fatal
// GoogleTest assertion needs a function that returns void; GoogleTest catches the exception and
// reports the test as failed.
const UnitForms& FormsOf(const char* entry) {
  for (const PageDescription& page : ConverterPages()) {
    for (const Unit& unit : page.quantity->units) {
      // The std::string makes this a comparison of text; == on two char pointers would compare
      // addresses.
      if (std::string(unit.entry) == entry) return unit.forms;
    }
  }
  throw std::runtime_error(std::string("no unit ") + entry);
}

// The number's text is kept as given, exponent included, and the form follows after a space. In
// names of several words the noun and its adjective both change, as in "5 mil lądowych", while an
// attribute such as "na godzinę" stays as it is in "5 kilometrów na godzinę". An empty number
// gives an empty text, not a unit standing alone.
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
      {"1E20", "gram", "1E20 gramów"},
      {"2,2E1", "gram", "2,2E1 gramy"},
      {"1013", "hektopascal", "1013 hektopaskali"},
      {"1", "pascal", "1 paskal"},
      {"2,5", "kilopascal", "2,5 kilopaskala"},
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
    // The separator is passed in, so this test sets no separators of its own and needs no
    // NumberSettingsScope.
    EXPECT_EQ(AmountText(c.number, FormsOf(c.entry), U','), c.amount);
  }
}

// Without a separator argument, UnitFormFor and AmountText go by the current settings. The first
// half sets the full stop and the second the comma, and "cala" has to come out for "2.5" and then
// for "2,5".
TEST(PolishForms, CurrentSeparatorDecides) {
  NumberSettingsScope scope;
  SetSeparators({U'.', U','});
  EXPECT_STREQ(UnitFormFor(FormsOf("cal"), "2.5"), "cala");
  // The form falls back to the genitive plural "cali", yet the text of the number is still written
  // out unchanged.
  EXPECT_EQ(AmountText("2,5", FormsOf("cal")), "2,5 cali");  // not a plain number here
  SetSeparators({U',', U' '});
  EXPECT_STREQ(UnitFormFor(FormsOf("cal"), "2,5"), "cala");
  // No separator occurs in "22", which ends in 2 but not in 12, so it takes the nominative plural.
  EXPECT_EQ(AmountText("22", FormsOf("cal")), "22 cale");
}

// The unit is a zero-based position in the quantity's list: 1 is centymetr and 5 is mila lądowa
// among the eight lengths, so 8 is the first position past the end. Outside the list the notice
// keeps the number and leaves out the unit. An empty result leaves "Wynik: " with its trailing
// space, even when a unit is selected.
TEST(PolishForms, ResultNoticeNamesTheSecondUnit) {
  NumberSettingsScope scope;
  SetSeparators({U',', U' '});
  const struct {
    const char* result;
    int unit;
    const char* notice;
  } cases[] = {
      {"6,35", 1, "Wynik: 6,35 centymetra"},
      {"2", 5, "Wynik: 2 mile lądowe"},
      {"", 1, "Wynik: "},
      {"5", -1, "Wynik: 5"},  // nothing selected
      {"5", 8, "Wynik: 5"},   // past the last unit
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResultNotice(c.result, kLength, c.unit), c.notice) << c.result << ", " << c.unit;
  }
}

}  // namespace
}  // namespace welmiar
