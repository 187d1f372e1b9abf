// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding cases of the portable extended arithmetic whose right answer can
// be worked out by hand; they run on every platform, the emulated aarch64
// build included, where no x87 unit is there to compare with.
#include "engine/ext80.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

namespace p = welmiar::ext80;
constexpr int kBias = 16383;

// significand · 2^(field − 16446), or the denormal significand · 2^−16445
// for field 0.
p::Extended X(int field, std::uint64_t significand, bool negative = false) {
  return {significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | field)};
}

std::uint64_t Bits(double d) {
  std::uint64_t b;
  std::memcpy(&b, &d, 8);
  return b;
}

constexpr std::uint64_t kOne = std::uint64_t{1} << 63;

TEST(Ext80, RoundsToDoubleOnceIntoTheSubnormalRange) {
  struct Case {
    const char* what;
    p::Extended x;
    std::uint64_t bits;  // of the double expected
  };
  const Case cases[] = {
      {"2^-1075, half the smallest subnormal: ties to zero", X(kBias - 1075, kOne), 0},
      {"-2^-1075 keeps its sign", X(kBias - 1075, kOne, true), 0x8000000000000000ull},
      {"just above 2^-1075", X(kBias - 1075, kOne + 1), 1},
      {"1.5 · 2^-1074: ties to even", X(kBias - 1074, kOne | kOne >> 1), 2},
      // Rounding to 53 bits first would give exactly 2^-1075 and then zero.
      {"2^-1075 + 2^-1134: one rounding only", X(kBias - 1075, kOne + 16), 1},
      {"largest subnormal rounding up to the smallest normal", X(kBias - 1023, ~std::uint64_t{0}),
       0x0010000000000000ull},
      {"largest double", X(kBias + 1023, ((std::uint64_t{1} << 54) - 2) << 10),
       0x7FEFFFFFFFFFFFFFull},
      {"just below the overflow threshold",
       X(kBias + 1023, (((std::uint64_t{1} << 54) - 1) << 10) - 1), 0x7FEFFFFFFFFFFFFFull},
  };
  for (const auto& c : cases) {
    double d = -1;
    ASSERT_TRUE(p::ToDouble(c.x, d)) << c.what;
    EXPECT_EQ(Bits(d), c.bits) << c.what;
  }
}

TEST(Ext80, ReportsOverflowOfDouble) {
  double d = 7;
  // The largest double plus half a unit in its last place rounds to 2^1024.
  EXPECT_FALSE(p::ToDouble(X(kBias + 1023, ((std::uint64_t{1} << 54) - 1) << 10), d));
  EXPECT_FALSE(p::ToDouble(X(0x7FFF, kOne, true), d));
  EXPECT_EQ(d, 7) << "a failed rounding leaves the output alone";
}

TEST(Ext80, DividesIntoTheDenormalsWithTiesToEven) {
  struct Case {
    std::uint64_t denormal;  // x = denormal · 2^-16445
    std::uint64_t quotient;  // x ÷ 10, as a denormal significand
  };
  const Case cases[] = {{5, 0}, {15, 2}, {25, 2}, {6, 1}, {4, 0}, {35, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(p::DivideByTen(X(0, c.denormal)), X(0, c.quotient)) << c.denormal;
  }
  // The smallest normal divided by ten lands in the denormals.
  EXPECT_EQ(p::DivideByPowerOfTen(X(1, kOne), 1), X(0, 0x0CCCCCCCCCCCCCCDull));
}

TEST(Ext80, TimesTenPlusDigitRoundsEachStep) {
  // 1844674407370955161 · 10 = 2^64 − 6, exact; + 9 = 2^64 + 3 lies halfway
  // between 2^64 + 2 and 2^64 + 4 and goes to the even significand.
  const p::Extended x = p::FromInteger(1844674407370955161ull);
  EXPECT_EQ(p::TimesTenPlusDigit(x, 6), X(kBias + 64, kOne));
  EXPECT_EQ(p::TimesTenPlusDigit(x, 9), X(kBias + 64, kOne + 2));
  EXPECT_EQ(p::TimesTenPlusDigit(x, 7), X(kBias + 64, kOne));  // 2^64 + 1: below half
  // The largest finite value times ten overflows, and stays infinite.
  const p::Extended inf = p::TimesTenPlusDigit(X(0x7FFE, ~std::uint64_t{0}), 1);
  EXPECT_TRUE(p::IsInfinite(inf));
  EXPECT_EQ(p::TimesTenPlusDigit(inf, 3), inf);
}

TEST(Ext80, RoundsToIntegerWithTiesToEven) {
  struct Case {
    p::Extended x;
    std::uint64_t n;
  };
  const Case cases[] = {
      {X(kBias - 1, kOne), 0},                                  // 0.5
      {X(kBias, kOne | kOne >> 1), 2},                          // 1.5
      {X(kBias + 1, kOne | kOne >> 2), 2},                      // 2.5
      {X(kBias + 62, kOne + 1), std::uint64_t{1} << 62},        // 2^62 + 0.5
      {X(kBias + 62, kOne + 3), (std::uint64_t{1} << 62) + 2},  // 2^62 + 1.5
      {X(kBias + 63, ~std::uint64_t{0}), ~std::uint64_t{0}},
      {X(1, kOne), 0},
      {{}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(p::RoundToInteger(c.x), c.n) << c.x.significand;
}

TEST(Ext80, KeepsZerosInfinitiesAndSigns) {
  const p::Extended negZero = p::Negate(p::FromInteger(0));
  EXPECT_TRUE(p::IsZero(negZero));
  EXPECT_TRUE(p::IsNegative(p::MultiplyByPowerOfTen(negZero, 4608)));
  EXPECT_TRUE(p::IsNegative(p::DivideByPowerOfTen(negZero, 4608)));
  EXPECT_TRUE(p::IsInfinite(p::DivideByPowerOfTen(X(0x7FFF, kOne), 4608)));
  // Far below the denormals: zero, with the sign.
  EXPECT_EQ(p::DivideByPowerOfTen(X(1, kOne, true), 4608), X(0, 0, true));
  EXPECT_EQ(p::FromDouble(-0.0), negZero);
  EXPECT_EQ(p::FromDouble(4.9406564584124654e-324), X(kBias - 1074, kOne));
}

}  // namespace
