// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every constant of every table, re-derived with exact decimal arithmetic
// from the sizes of the page's units.  A constant whose quotient has more
// than 15 significant digits is that quotient rounded to 15 digits (such as
// 39370.0787401575 = 1000000 / 25.4); all others are exact.  This catches a
// mistyped digit in any row, and a row that multiplies where it should divide.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include "tables/pages.h"

namespace welmiar {
namespace {

// A decimal literal as an integer and a count of decimal places.
struct Decimal {
  std::uint64_t digits = 0;
  int places = 0;
};

Decimal ParseDecimal(const std::string& text) {
  Decimal d;
  bool fraction = false;
  for (char c : text) {
    if (c == '.') {
      fraction = true;
      continue;
    }
    d.digits = d.digits * 10 + static_cast<std::uint64_t>(c - '0');
    if (fraction) ++d.places;
  }
  return d;
}

std::uint64_t TimesPowerOfTen(std::uint64_t value, int exponent) {
  for (int i = 0; i < exponent; ++i) {
    if (value > std::numeric_limits<std::uint64_t>::max() / 10) {
      ADD_FAILURE() << "test arithmetic overflows";
      return 0;
    }
    value *= 10;
  }
  return value;
}

// a / b rounded to 15 significant digits (halves away from zero), as the
// double nearest to that decimal.
double QuotientTo15Digits(const std::string& a, const std::string& b) {
  const Decimal x = ParseDecimal(a);
  const Decimal y = ParseDecimal(b);
  const std::uint64_t num = TimesPowerOfTen(x.digits, y.places);
  const std::uint64_t den = TimesPowerOfTen(y.digits, x.places);
  // Long division: the integer part first, then one digit per step.
  std::string digits = std::to_string(num / den);
  int pointAt = static_cast<int>(digits.size());
  if (digits == "0") {
    digits.clear();
    pointAt = 0;
  }
  std::uint64_t rest = num % den;
  while (digits.size() < 16) {
    rest *= 10;
    const char digit = static_cast<char>('0' + rest / den);
    rest %= den;
    if (digits.empty() && digit == '0') {
      --pointAt;  // a leading zero of the fraction
    } else {
      digits += digit;
    }
  }
  std::uint64_t mantissa = std::stoull(digits.substr(0, 15));
  if (digits[15] >= '5') ++mantissa;
  const std::string text = std::to_string(mantissa) + "e" + std::to_string(pointAt - 15);
  return std::strtod(text.c_str(), nullptr);
}

TEST(Constants, EveryConstantIsTheQuotientOfItsUnitSizes) {
  // Size of each unit in the page's smallest (or most convenient) unit.
  const std::map<std::string, std::map<std::string, std::string>> sizes = {
      {"Długość",  // millimetres
       {{"cal", "25.4"},
        {"centymetr", "10"},
        {"decymetr", "100"},
        {"kilometr", "1000000"},
        {"metr", "1000"},
        {"mila lądowa", "1609344"},
        {"milimetr", "1"},
        {"stopa", "304.8"}}},
      {"Masa",  // grams
       {{"gram", "1"},
        {"funt", "453.592"},
        {"kilogram", "1000"},
        {"tona", "1000000"},
        {"uncja", "28.34953"}}},
      {"Energia", {{"dżul", "1"}, {"kilokaloria", "4186"}, {"kilowatogodzina", "3600000"}}},
      {"Moc", {{"wat", "1"}, {"kilokaloria na sekundę", "4186.2"}, {"koń mechaniczny", "735.4"}}},
      {"Czas", {{"sekunda", "1"}, {"minuta", "60"}, {"godzina", "3600"}, {"doba", "86400"}}},
      {"Prędkość",  // kilometres per hour, with the mile of 1.609 km
       {{"kilometr na godzinę", "1"},
        {"metr na sekundę", "3.6"},
        {"mila na godzinę", "1.609"},
        {"węzeł", "1.852"},
        {"mach", "1224"},
        {"prędkość światła", "1079251200"}}},
      {"Powierzchnia",  // square millimetres
       {{"ar", "100000000"},
        {"centymetr kwadratowy", "100"},
        {"hektar", "10000000000"},
        {"kilometr kwadratowy", "1000000000000"},
        {"metr kwadratowy", "1000000"},
        {"milimetr kwadratowy", "1"}}},
      {"Komputerowe",  // bits
       {{"bit", "1"},
        {"bajt", "8"},
        {"kilobajt", "8192"},
        {"megabajt", "8388608"},
        {"gigabajt", "8589934592"},
        {"kilobit", "1024"},
        {"megabit", "1048576"}}},
      {"Ciśnienie",  // millimetres of mercury, 0.75 to the hectopascal
       {{"atmosfera", "759.9375"},
        {"bar", "750"},
        {"hektopascal", "0.75"},
        {"pascal", "0.0075"},
        {"kilopascal", "7.5"},
        {"milimetry słupa rtęci", "1"}}},
      {"Objętość",  // cubic centimetres
       {{"centymetr sześcienny", "1"},
        {"decymetr sześcienny", "1000"},
        {"galon", "4545.9"},
        {"litr", "1000"},
        {"metr sześcienny", "1000000"},
        {"mililitr", "1"}}},
  };
  // The pound is exactly 16 ounces, although the gram sizes of the two
  // give 15.99994...
  const std::map<std::pair<std::string, std::string>, std::pair<std::string, std::string>>
      ownRatio = {{{"funt", "uncja"}, {"16", "1"}}, {{"uncja", "funt"}, {"1", "16"}}};

  for (const auto& page : ConverterPages()) {
    SCOPED_TRACE(page.caption());
    if (!sizes.count(page.caption())) {
      ADD_FAILURE() << "page without unit sizes";
      continue;
    }
    const auto& size = sizes.at(page.caption());
    for (const auto& row : page.table()) {
      const std::string source(row.source), target(row.target);
      SCOPED_TRACE(source + " -> " + target);
      if (!size.count(source) || !size.count(target)) {
        ADD_FAILURE() << "unit without a size";
        continue;
      }
      // The factor that takes a value from the source to the target unit.
      std::pair<std::string, std::string> ratio{size.at(source), size.at(target)};
      if (auto it = ownRatio.find({source, target}); it != ownRatio.end()) {
        ratio = it->second;
      }
      const double expected = row.op == Op::Multiply
                                  ? QuotientTo15Digits(ratio.first, ratio.second)
                                  : QuotientTo15Digits(ratio.second, ratio.first);
      EXPECT_EQ(row.constant, expected)
          << std::setprecision(17) << (row.op == Op::Multiply ? "× " : "÷ ") << row.constant
          << ", but the unit sizes give " << expected;
    }
  }
}

}  // namespace
}  // namespace welmiar
