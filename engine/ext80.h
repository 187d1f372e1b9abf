// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 80-bit extended format (64-bit significand, 15-bit exponent) in which
// the number rules compute, portable to every platform.  Every function here
// is one operation rounded to extended, to nearest with ties to even.
//
// The arithmetic is done in integers (unsigned __int128), so every platform
// gives the same bits: the results are those of the x87 unit with precision
// control set to extended, subnormal (denormal) results and overflow to
// infinity included.  No floating-point unit is involved.
#pragma once

#include <bit>
#include <cstdint>

namespace welmiar::ext80 {

// The bit layout of the x87 format: value = significand · 2^(exponent − 16446)
// for a biased exponent of 1 to 32766 (bit 63 of the significand, the
// explicit integer bit, is then set); significand · 2^−16445 for the biased
// exponent 0 (zero and the denormals); infinity for the biased exponent 32767
// with the significand 2^63.
struct Extended {
  std::uint64_t significand = 0;
  std::uint16_t signExponent = 0;  // bit 15: sign; bits 0 to 14: biased exponent

  friend bool operator==(const Extended&, const Extended&) = default;
};

inline constexpr int kExponentBias = 16383;
inline constexpr std::uint16_t kInfiniteExponent = 0x7FFF;

// Exact.  Precondition: x is not a NaN (a NaN becomes an infinity).
Extended FromDouble(double x);
// Exact.
constexpr Extended FromInteger(std::uint64_t n) {
  if (n == 0) return {};
  const int lead = std::countl_zero(n);
  return {n << lead, static_cast<std::uint16_t>(kExponentBias + 63 - lead)};
}

constexpr bool IsInfinite(Extended x) {
  return (x.signExponent & 0x7FFF) == kInfiniteExponent;
}
constexpr bool IsZero(Extended x) {
  return (x.signExponent & 0x7FFF) == 0 && x.significand == 0;
}
constexpr bool IsNegative(Extended x) {
  return (x.signExponent & 0x8000) != 0;
}
// Exact; flips the sign of zeros and infinities too.
constexpr Extended Negate(Extended x) {
  x.signExponent ^= 0x8000;
  return x;
}

namespace detail {
// TimesTenPlusDigit for every x, through the general rounding.
Extended TimesTenPlusDigitRounded(Extended x, int digit);
}  // namespace detail

// x × 10, then + digit: two operations, each rounded (the x87 unit rounds
// every result to the 64-bit significand; nothing is fused).
// Preconditions: x is +0, positive or +infinity; 0 <= digit <= 9.
inline Extended TimesTenPlusDigit(Extended x, int digit) {
  // The first digits of a text build an integer below 2^60, where both steps
  // are exact: that common case stays in 64-bit integers.
  const int e = x.signExponent - kExponentBias;
  if (e >= 0 && e <= 59) {
    const int shift = 63 - e;
    const std::uint64_t n = x.significand >> shift;
    if (n << shift == x.significand) return FromInteger(n * 10 + static_cast<unsigned>(digit));
  }
  if (IsZero(x)) return FromInteger(static_cast<unsigned>(digit));
  return detail::TimesTenPlusDigitRounded(x, digit);
}

// P(n): ten to the power n rounded to extended, for n one of 0..31, 32·j
// (j = 1..15) or 512·j (j = 1..9), the powers the number rules scale by.
// Precondition: n is one of these (checked by an assertion in debug builds).
//   PowerOfTen(27) is exact; PowerOfTen(28) is rounded.
Extended PowerOfTen(int n);
// True for the n that PowerOfTen takes.
constexpr bool IsTabulatedPower(int n) {
  return (n >= 0 && n < 32) || (n >= 32 && n < 512 && n % 32 == 0) ||
         (n >= 512 && n <= 9 * 512 && n % 512 == 0);
}

// x × P(n) and x ÷ P(n), each rounded once.  Any x: signed, zero, denormal or
// infinite.  Precondition on n as for PowerOfTen.
//   MultiplyByPowerOfTen(FromInteger(25), 2) == FromInteger(2500)
Extended MultiplyByPowerOfTen(Extended x, int n);
Extended DivideByPowerOfTen(Extended x, int n);
// x ÷ 10, rounded once.
Extended DivideByTen(Extended x);

// Rounds to an integer, ties to even.  Precondition: 0 <= x < 2^64.
std::uint64_t RoundToInteger(Extended x);

// Rounds to double, ties to even, once: a value in the subnormal range of
// double goes straight to the subnormal grid.  Returns false (leaving `out`
// alone) when the result is beyond the largest double, infinities included;
// values below the smallest double become subnormal or zero, keeping the sign.
bool ToDouble(Extended x, double& out);

}  // namespace welmiar::ext80
