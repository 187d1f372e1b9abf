// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The number text rules, grouped by the families of number_text.h: the
// grammar (G), the value of a number text (R) and the writing of a double
// (W); then the locale conversion and the settings they all read.
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/errors.h"
#include "engine/utf8.h"

namespace welmiar {
namespace {

constexpr Separators kPolish{U',', U'\u00A0'};
constexpr Separators kEnglish{U'.', U','};

// Every test starts with the Polish separators and leaves the settings as
// it found them.
class PolishSeparators : public ::testing::Test {
 protected:
  void SetUp() override { SetSeparators(kPolish); }
  NumberSettingsScope m_saved;
};
class NumberGrammar : public PolishSeparators {};
class NumberValue : public PolishSeparators {};
class NumberWriting : public PolishSeparators {};
class SeparatorSettings : public PolishSeparators {};
class LocaleReading : public PolishSeparators {};

std::uint64_t Bits(double d) {
  std::uint64_t b;
  std::memcpy(&b, &d, sizeof b);
  return b;
}
double FromBits(std::uint64_t b) {
  double d;
  std::memcpy(&d, &b, sizeof d);
  return d;
}

struct ReadCase {
  const char* text;
  double value;
};

// Each text reads as ReadNumber and ReadNumberStatus alike.
void ExpectReads(const ReadCase& c) {
  SCOPED_TRACE(c.text);
  EXPECT_EQ(Bits(ReadNumber(c.text)), Bits(c.value));
  double v = -1;
  EXPECT_EQ(ReadNumberStatus(c.text, v), ReadStatus::Ok);
  EXPECT_EQ(Bits(v), Bits(c.value));
}

// ------------------------------------------------------------- grammar

TEST_F(NumberGrammar, ReadsEveryPartOfTheGrammar) {
  const ReadCase cases[] = {
      {"1", 1},
      {"2,50", 2.5},
      // G1 and G6: spaces before and after.
      {"  2,5  ", 2.5},
      // G2: a sign.
      {"+3", 3},
      {"-3", -3},
      // G3 and G4: either part may be empty, but not both.
      {",", 0},
      {"-,", -0.0},
      {"5,", 5},
      {",5", 0.5},
      // G5: the exponent, with its sign and its digits optional.
      {"1e5", 100000},
      {"1E+05", 100000},
      {"1e0005", 100000},
      {"2,5e-3", 0.0025},
      {"2,5e-0003", 0.0025},
      {"5e", 5},
      {"5E+", 5},
  };
  for (const auto& c : cases) ExpectReads(c);
}

TEST_F(NumberGrammar, RejectsWhatIsNoNumber) {
  const char* texts[] = {
      "",
      " ",
      "abc",
      "2.5",
      "1 000",
      "- 5",
      "5 e3",
      "1,5 kg",
      "0x10",
      "INF",
      "NAN",
      "e5",
      "+",
      "-",
      "1,2,3",
      "\t1",
      "1\t",
      "1e5000",
      "1e4999",
      "5 ,",
      "1e--5",
      "1\u00A0000",  // a no-break space between the groups
      "\xC2\xA0",
      "1e5e",
      "١",  // an Arabic-Indic digit is no digit here
  };
  for (const char* t : texts) {
    SCOPED_TRACE(t);
    try {
      ReadNumber(t);
      ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.what(), std::string("'") + t + "' is not a valid floating point value");
    }
    double v = 42;
    EXPECT_EQ(ReadNumberStatus(t, v), ReadStatus::NotANumber);
    EXPECT_EQ(v, 42);
  }
}

// The grammar alone, with a separator of the caller's: what ReadNumberStatus
// reads with that separator current, and also what only R5 refuses.
TEST_F(NumberGrammar, IsNumberTextAsksTheGrammarAlone) {
  const struct {
    const char* text;
    char32_t decimal;
    bool number;
  } cases[] = {
      {"2,5", U',', true},       {"2.5", U',', false},
      {"2.5", U'.', true},       {"2,5", U'.', false},
      {" -2,5e-3 ", U',', true}, {",", U',', true},
      {"5e", U',', true},        {"1e0005", U',', true},
      {"", U',', false},         {"-", U',', false},
      {"1 000", U',', false},    {"1\u00A0000", U',', false},
      {"1e5000", U',', false},   {"2\u066B5", U'\u066B', true},
      {"1e4999", U',', true},  // a number by the grammar, whose value R5 refuses
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The current separator is not the one asked about.
    SetSeparators({c.decimal == U',' ? U'.' : U',', U' '});
    EXPECT_EQ(IsNumberText(c.text, EncodeUtf8(c.decimal)), c.number);
    SetSeparators({c.decimal, U' '});
    double v;
    EXPECT_EQ(ReadNumberStatus(c.text, v) != ReadStatus::NotANumber,
              c.number && std::string_view(c.text) != "1e4999");
  }
}

TEST_F(NumberGrammar, TheMessageQuotesTheWholeTextEvenPastANulByte) {
  const std::string text(
      "1\0"
      "2",
      3);
  try {
    ReadNumber(text);
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.message(), "'" + text + "' is not a valid floating point value");
  }
}

// ------------------------------------------------------------- value

TEST_F(NumberValue, DigitsScaledByTheExponent) {
  const ReadCase cases[] = {
      {"1e-400", 0},
      {"0,1", 0.1},
      {"123456,789", 123456.789},
      // 19 digits are exact, more are rounded digit by digit in extended.
      {"1234567890123456789", 1234567890123456789.0},
      {"  -12,5e-3 ", -0.0125},  // the worked example of the header
  };
  for (const auto& c : cases) ExpectReads(c);
}

TEST_F(NumberValue, MinusZeroIsNegativeZero) {
  EXPECT_TRUE(std::signbit(ReadNumber("-0")));
  EXPECT_EQ(WriteNumber(ReadNumber("-0")), "0");
}

TEST_F(NumberValue, ExtendedOverflowIsNoNumberButDoubleOverflowIsAnError) {
  // Beyond the double range but inside the extended one: EOverflow.
  for (const char* t : {"1e400", "-1e400", "1,8e308", "179769313486232e294"}) {
    SCOPED_TRACE(t);
    EXPECT_THROW(ReadNumber(t), EOverflow);
    double v;
    EXPECT_EQ(ReadNumberStatus(t, v), ReadStatus::Overflow);
  }
  try {
    ReadNumber("1e400");
  } catch (const EOverflow& e) {
    EXPECT_STREQ(e.what(), "Floating point overflow");
  }
  // The largest double itself reads fine, as does a text that rounds to it.
  EXPECT_EQ(ReadNumber("1,7976931348623157e308"), DBL_MAX);
  // Digits alone overflowing the extended range make the text no number,
  // even when the exponent would bring the value back.
  const std::string huge(5000, '9');
  EXPECT_THROW(ReadNumber(huge), EConvertError);
  EXPECT_THROW(ReadNumber(huge + "e-4999"), EConvertError);
  EXPECT_THROW(ReadNumber("0," + huge), EConvertError);
  // Below the double range: a subnormal or zero, no error.
  EXPECT_EQ(ReadNumber("4,9406564584124654e-324"), FromBits(1));
  EXPECT_EQ(ReadNumber("1e-330"), 0.0);
  EXPECT_EQ(ReadNumber("1e-4999"), 0.0);
}

TEST_F(NumberValue, ReadsLongFractionsBeyondTheScalingTable) {
  // 4900 fraction digits and an exponent of -250: the scale 10^-5150 lies
  // beyond the largest power the table holds; the value must still come out
  // as the number written.
  const std::string text = "0,1" + std::string(4899, '0') + "e-250";
  EXPECT_EQ(WriteNumber(ReadNumber(text)), "1E-251");
  // An input of a million digits is read in linear time.
  const std::string million = "0," + std::string(1000000, '0') + "1";
  EXPECT_EQ(ReadNumber(million), 0.0);
}

// ------------------------------------------------------------- writing

struct WriteCase {
  double value;
  const char* text;
};

TEST_F(NumberWriting, WritesFifteenSignificantDigits) {
  const WriteCase cases[] = {
      {1, "1"},
      {2.5, "2,5"},
      {-2.5, "-2,5"},
      {0, "0"},
      {-0.0, "0"},
      {0.1 + 0.2, "0,3"},
      {1.0 / 3, "0,333333333333333"},
      {2.0 / 3, "0,666666666666667"},
      {0.0001, "0,0001"},
      {std::nextafter(0.0001, 0.0), "0,0001"},
      {0.000099999, "9,9999E-5"},
      {0.00001, "1E-5"},
      {0.000025, "2,5E-5"},
      {123456.789, "123456,789"},
      {99999999999999.99, "100000000000000"},
      {999999999999999, "999999999999999"},
      {999999999999999.9, "1E15"},
      {1e15, "1E15"},
      {1.5e15, "1,5E15"},
      {123456789012345678.0, "1,23456789012346E17"},
      {1e100, "1E100"},
      {DBL_MAX, "1,79769313486232E308"},
      {-DBL_MAX, "-1,79769313486232E308"},
      {FromBits(1), "4,94065645841247E-324"},
      {DBL_MIN, "2,2250738585072E-308"},
      // The 16th of the 18 digits decides, not the exact or shortest value.
      {1.365426782339215, "1,36542678233922"},
      {2150.023889154325, "2150,02388915432"},
      {88.18488348836824, "88,1848834883682"},
      // A carry through all fifteen digits moves the exponent.
      {9.999999999999999e22, "1E23"},
      {0.00099999999999999999, "0,001"},
      {100, "100"},
      {1234567, "1234567"},
      {0.5, "0,5"},
      {-0.00012, "-0,00012"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WriteNumber(c.value), c.text);
  }
}

TEST_F(NumberWriting, WritesNonFiniteValues) {
  EXPECT_EQ(WriteNumber(std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(WriteNumber(-std::numeric_limits<double>::infinity()), "-INF");
  EXPECT_EQ(WriteNumber(std::numeric_limits<double>::quiet_NaN()), "NAN");
}

TEST_F(NumberWriting, ReadThenWrite) {
  const std::pair<const char*, const char*> cases[] = {
      {"2,50", "2,5"},
      {"0,0001", "0,0001"},
      {"0,00001", "1E-5"},
      {"1E-5", "1E-5"},
      {"999999999999999", "999999999999999"},
      {"1e15", "1E15"},
      {"123456789012345678", "1,23456789012346E17"},
      {"1234567,891", "1234567,891"},
      {"-0", "0"},
      {",", "0"},
  };
  for (const auto& [in, out] : cases) {
    SCOPED_TRACE(in);
    EXPECT_EQ(WriteNumber(ReadNumber(in)), out);
  }
}

TEST_F(NumberWriting, WriteNumberNeverShowsSeparatorsPlusOrTrailingZeros) {
  // A walk over the whole double range in uneven steps.
  std::uint64_t bits = 1;
  for (int i = 0; i < 200000; ++i, bits += 0x00013A7F3C2E91B5ull) {
    const double x = FromBits(bits & 0x7FEFFFFFFFFFFFFFull);
    const std::string s = WriteNumber(x);
    SCOPED_TRACE(s);
    ASSERT_FALSE(s.empty());
    ASSERT_EQ(s.find('+'), std::string::npos);
    ASSERT_EQ(s.find('.'), std::string::npos);
    const auto e = s.find('E');
    const std::string mantissa = s.substr(0, e);
    if (mantissa.find(',') != std::string::npos) {
      ASSERT_NE(mantissa.back(), '0');
    }
    // What is written reads back within the 15 digits kept.
    const double back = ReadNumber(s);
    ASSERT_LE(std::fabs(back - x), std::fabs(x) * 1e-14);
  }
}

TEST_F(NumberWriting, LeadingZeroWhenTheExponentEstimateOvershoots) {
  // For doubles just above 2^-681 the estimate of the decimal exponent is one
  // too high, so only 17 digits are found and the leading one is a zero; the
  // text keeps it, as the rules lay it out.
  const double x = std::ldexp(1.0, -681);  // 9.9682...E-206
  const std::string s = WriteNumber(x);
  EXPECT_EQ(s.substr(0, 2), "0,");
  EXPECT_EQ(s, "0,99671949510976E-205");
  // Just above 10^-205 the estimate is right again.
  EXPECT_EQ(WriteNumber(1.5e-205), "1,5E-205");
}

// ------------------------------------------------------------- locale conversion

// Locale readers standing in for the regional conversion.
std::uint32_t ReadsEverythingAsSeven(std::string_view, double& v) {
  v = 7;
  return 0;
}
std::uint32_t ReadsNothing(std::string_view, double&) {
  return locale_code::kTypeMismatch;
}
std::uint32_t FailsWithOverflow(std::string_view, double&) {
  return locale_code::kOverflow;
}
std::uint32_t FailsOddly(std::string_view, double&) {
  return 0x80020003u;
}

// The same-unit conversion's text, or "error: " and its message.
std::string SameUnit(std::string_view text) {
  std::string result, error;
  return SameUnitConvert(text, result, error) ? result : "error: " + error;
}

TEST_F(LocaleReading, SameUnitConversionPrefersTheLocaleReading) {
  SetLocaleReader(&ReadsEverythingAsSeven);
  EXPECT_EQ(SameUnit("2,50"), "7");
  SetLocaleReader(&ReadsNothing);
  EXPECT_EQ(SameUnit("2,50"), "2,5");  // the grammar steps in
  EXPECT_EQ(SameUnit("1e-400"), "0");
  SetLocaleReader(nullptr);
  EXPECT_EQ(SameUnit("2,50"), "2,5");
  EXPECT_EQ(SameUnit("1"), "1");
}

TEST_F(LocaleReading, SameUnitConversionErrors) {
  struct Case {
    LocaleReader reader;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {&ReadsNothing, "abc", "Could not convert variant of type (String) into type (Double)"},
      {nullptr, "abc", "Could not convert variant of type (String) into type (Double)"},
      {nullptr, "", "Could not convert variant of type (String) into type (Double)"},
      {&FailsWithOverflow, "x",
       "Overflow while converting variant of type (String) into type (Double)"},
      {&FailsOddly, "x", "Invalid variant operation ($80020003)"},
      // The grammar's overflow escapes from the fallback reading.
      {&ReadsNothing, "1e400", "Floating point overflow"},
      {nullptr, "1e400", "Floating point overflow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SetLocaleReader(c.reader);
    std::string result = "kept", error;
    EXPECT_FALSE(SameUnitConvert(c.text, result, error));
    EXPECT_EQ(error, c.message);
    EXPECT_EQ(result, "kept");
    // The message is that of the error the locale reading throws.
    try {
      ReadNumberLocale(c.text);
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), c.message);
    }
  }
  SetLocaleReader(&ReadsNothing);
  EXPECT_THROW(ReadNumberLocale("abc"), EVariantTypeCastError);
  SetLocaleReader(&FailsWithOverflow);
  EXPECT_THROW(ReadNumberLocale("x"), EVariantOverflowError);
}

// ------------------------------------------------------------- settings

TEST_F(SeparatorSettings, FullStopIsTheSeparatorOnlyWhenSetSo) {
  SetSeparators(kEnglish);
  EXPECT_EQ(ReadNumber("1.5"), 1.5);
  EXPECT_THROW(ReadNumber("1,5"), EConvertError);
  EXPECT_EQ(WriteNumber(2.5), "2.5");
  // A separator outside ASCII is read and written as one character.
  SetSeparators({U'\u066B', U','});
  EXPECT_EQ(ReadNumber("2\u066B5"), 2.5);
  EXPECT_EQ(WriteNumber(2.5), "2\u066B5");
}

class FakeSource : public SeparatorSource {
 public:
  FakeSource(const char* thousands, const char* decimal)
      : m_thousands(thousands), m_decimal(decimal) {}
  bool thousandsSeparator(std::string& out) override { return answer(m_thousands, out); }
  bool decimalSeparator(std::string& out) override { return answer(m_decimal, out); }

 private:
  static bool answer(const char* value, std::string& out) {
    if (!value) return false;
    out = value;
    return true;
  }
  const char* m_thousands;
  const char* m_decimal;
};

TEST_F(SeparatorSettings, LoadSeparatorsTakesSingleCharactersOnly) {
  struct Case {
    const char* thousands;
    const char* decimal;
    Separators expected;
  };
  const Case cases[] = {
      {"\u00A0", ",", {U',', U'\u00A0'}},
      {",", ".", {U'.', U','}},
      {nullptr, nullptr, {U'.', U','}},  // failed queries: the defaults
      {"''", "..", {U'.', U','}},        // two characters: the defaults
      {"", "", {U'.', U','}},            // nothing: the defaults
      {"\xC2", "\xFF", {U'.', U','}},    // broken UTF-8: the defaults
      {"\u2019", "\u066B", {U'\u066B', U'\u2019'}},
  };
  for (const auto& c : cases) {
    FakeSource source(c.thousands, c.decimal);
    SetSeparators({U'x', U'y'});
    LoadSeparators(source);
    EXPECT_EQ(CurrentSeparators().decimal, c.expected.decimal);
    EXPECT_EQ(CurrentSeparators().thousands, c.expected.thousands);
  }
}

TEST_F(SeparatorSettings, SettingsScopeRestoresSeparatorsAndReader) {
  SetLocaleReader(&ReadsEverythingAsSeven);
  {
    NumberSettingsScope scope;
    SetNumberSettings({kEnglish, nullptr});
    EXPECT_EQ(WriteNumber(2.5), "2.5");
    EXPECT_EQ(SameUnit("2.50"), "2.5");
  }
  EXPECT_EQ(CurrentSeparators().decimal, U',');
  EXPECT_EQ(WriteNumber(2.5), "2,5");  // the encoded separator comes back too
  EXPECT_EQ(ReadNumber("2,5"), 2.5);
  EXPECT_EQ(SameUnit("2,50"), "7");
}

TEST(LocaleErrors, EveryResultCodeHasItsErrorAndMessage) {
  struct Case {
    std::uint32_t code;
    const char* message;
  };
  const Case cases[] = {
      {0x80020005u, "Could not convert variant of type (String) into type (Double)"},
      {0x8002000Au, "Overflow while converting variant of type (String) into type (Double)"},
      {0x80004001u, "Operation not supported"},
      {0x8000FFFFu, "Unexpected variant error"},
      {0x80020008u, "Invalid variant type"},
      {0x80020009u, "Invalid variant operation"},
      {0x8002000Bu, "Variant array index out of bounds"},
      {0x8002000Du, "Variant array is locked"},
      {0x8007000Eu, "Out of memory"},
      {0x80070057u, "Invalid argument"},
      {0x00000001u, "Invalid variant operation ($00000001)"},
  };
  for (const auto& c : cases) {
    try {
      ThrowLocaleError(c.code);
    } catch (const EVariantError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  EXPECT_THROW(ThrowLocaleError(0x80004001u), EVariantNotImplError);
  EXPECT_THROW(ThrowLocaleError(0x8007000Eu), EVariantOutOfMemoryError);
}

TEST(ErrorBox, AddsAFullStopAfterCharactersAboveIt) {
  EXPECT_EQ(ErrorBoxText("'abc' is not a valid floating point value"),
            "'abc' is not a valid floating point value.");
  EXPECT_EQ(ErrorBoxText("Could not convert variant of type (String) into type (Double)"),
            "Could not convert variant of type (String) into type (Double)");
  EXPECT_EQ(ErrorBoxText("Done."), "Done.");
  EXPECT_EQ(ErrorBoxText("Wow!"), "Wow!");
  EXPECT_EQ(ErrorBoxText("a-"), "a-");   // '-' is below '.'
  EXPECT_EQ(ErrorBoxText("a/"), "a/.");  // '/' is above it
  EXPECT_EQ(ErrorBoxText("zażółć"), "zażółć.");
  EXPECT_EQ(ErrorBoxText(""), "");
}

}  // namespace
}  // namespace welmiar
