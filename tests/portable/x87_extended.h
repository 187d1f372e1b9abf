// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The extended arithmetic of the number rules done by the x87 unit through
// GCC's `long double` on x86: the reference the portable arithmetic is
// checked against.  Same API as engine/ext80.h, in namespace welmiar::x87.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace welmiar::x87 {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the number rules need the 80-bit extended format as long double");
static_assert(std::numeric_limits<long double>::max_exponent == 16384);

struct Extended {
  long double v = 0.0L;
};

inline Extended FromDouble(double x) {
  return {static_cast<long double>(x)};
}
inline Extended FromInteger(std::uint64_t n) {
  return {static_cast<long double>(n)};
}
inline bool IsInfinite(Extended x) {
  return std::isinf(x.v);
}
inline bool IsZero(Extended x) {
  return x.v == 0;
}
inline Extended Negate(Extended x) {
  return {-x.v};
}

// v × 10, then + digit: two operations, each rounded (the x87 unit rounds
// every result to the 64-bit significand; nothing is fused).
inline Extended TimesTenPlusDigit(Extended x, int digit) {
  return {x.v * 10.0L + static_cast<long double>(digit)};
}

// P(n): ten to the power n rounded to extended.  The compiler rounds decimal
// literals correctly, which powl does not promise; a test re-derives every
// entry with exact integer arithmetic.
inline constexpr long double kPowersSmall[32] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
inline constexpr long double kPowers32[16] = {1.0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L,
                                              1e192L, 1e224L, 1e256L, 1e288L, 1e320L, 1e352L,
                                              1e384L, 1e416L, 1e448L, 1e480L};
inline constexpr long double kPowers512[10] = {1.0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                               1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};

// Precondition: n is one of 0..31, 32·j (j = 1..15) or 512·j (j = 1..9).
inline long double PowerOfTen(int n) {
  if (n < 32) return kPowersSmall[n];
  if (n < 512) return kPowers32[n / 32];
  return kPowers512[n / 512];
}
inline Extended MultiplyByPowerOfTen(Extended x, int n) {
  return {x.v * PowerOfTen(n)};
}
inline Extended DivideByPowerOfTen(Extended x, int n) {
  return {x.v / PowerOfTen(n)};
}
inline Extended DivideByTen(Extended x) {
  return {x.v / 10.0L};
}

// Rounds to an integer, ties to even.  Precondition: 0 <= x < 2^64.
inline std::uint64_t RoundToInteger(Extended x) {
  return static_cast<std::uint64_t>(std::nearbyint(x.v));
}

// Rounds to double, ties to even.  Returns false when the result is beyond the
// largest double; values below the smallest double become subnormal or zero.
inline bool ToDouble(Extended x, double& out) {
  double d = static_cast<double>(x.v);
  if (std::isinf(d)) return false;
  out = d;
  return true;
}

}  // namespace welmiar::x87
