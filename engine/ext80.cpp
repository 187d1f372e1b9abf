// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The extended format in integer arithmetic.  Every operation first forms the
// exact result (or enough of it plus a sticky bit telling whether anything
// nonzero lies below) and then rounds once, in Round below.
#include "engine/ext80.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

namespace welmiar::ext80 {
namespace {

__extension__ typedef unsigned __int128 u128;

constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
// The exponent of the lowest significand bit of a denormal: 2^−16445.
constexpr int kMinQuantum = 1 - kExponentBias - 63;

constexpr int BitLength(u128 m) {
  const auto high = static_cast<std::uint64_t>(m >> 64);
  if (high != 0) return 128 - std::countl_zero(high);
  return 64 - std::countl_zero(static_cast<std::uint64_t>(m));
}

// A rounded result: value = m · 2^q with m < 2^precision.
struct Rounded {
  u128 m;
  int q;
};

// Rounds (m + s) · 2^q, where m != 0 and s stands for something in [0, 1)
// that is nonzero exactly when `sticky` is set, to `precision` bits, ties to
// even, on a grid no finer than 2^minQ.  Precondition: when `sticky` is set,
// m has more than `precision` bits, so the sticky part lies below the
// rounding position.
constexpr Rounded Round(u128 m, int q, bool sticky, int precision, int minQ) {
  int shift = BitLength(m) - precision;
  if (q + shift < minQ) shift = minQ - q;
  if (shift <= 0) return {m << -shift, q + shift};
  u128 kept;
  bool half;
  bool rest;
  if (shift < 128) {
    kept = m >> shift;
    half = ((m >> (shift - 1)) & 1) != 0;
    rest = sticky || (m & ((u128{1} << (shift - 1)) - 1)) != 0;
  } else if (shift == 128) {
    kept = 0;
    half = (m >> 127) != 0;
    rest = sticky || (m << 1) != 0;
  } else {
    kept = 0;
    half = false;
    rest = true;
  }
  q += shift;
  if (half && (rest || (kept & 1) != 0)) {
    ++kept;
    if (kept == u128{1} << precision) {
      kept >>= 1;
      ++q;
    }
  }
  return {kept, q};
}

constexpr Extended Infinity(bool negative) {
  return {kTopBit, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | kInfiniteExponent)};
}

// Rounds (m + sticky) · 2^q to extended.
constexpr Extended Pack(bool negative, u128 m, int q, bool sticky) {
  const std::uint16_t sign = negative ? 0x8000 : 0;
  const Rounded r = Round(m, q, sticky, 64, kMinQuantum);
  const auto significand = static_cast<std::uint64_t>(r.m);
  if ((significand & kTopBit) == 0) return {significand, sign};  // denormal or zero
  const int exponent = r.q - kMinQuantum + 1;
  if (exponent >= kInfiniteExponent) return Infinity(negative);
  return {significand, static_cast<std::uint16_t>(sign | exponent)};
}

// A finite nonzero value as m · 2^q with bit 63 of m set (denormals are
// normalised here, so q may lie below the format's own range).
struct Unpacked {
  std::uint64_t m;
  int q;
};

constexpr Unpacked Unpack(Extended x) {
  const int exponent = x.signExponent & 0x7FFF;
  if (exponent == 0) {
    const int lead = std::countl_zero(x.significand);
    return {x.significand << lead, kMinQuantum - lead};
  }
  return {x.significand, exponent + kMinQuantum - 1};
}

constexpr bool IsFiniteNonzero(Extended x) {
  return !IsZero(x) && !IsInfinite(x);
}

// A number with enough 64-bit words for 5^4608 (10,700 bits), used only
// while the table of powers is built.
struct BigNumber {
  std::array<std::uint64_t, 170> word{};
  int used = 1;

  constexpr void multiplyBy(std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < used; ++i) {
      const u128 p = u128{word[i]} * factor + carry;
      word[i] = static_cast<std::uint64_t>(p);
      carry = static_cast<std::uint64_t>(p >> 64);
    }
    if (carry != 0) word[used++] = carry;
  }
};

// 10^n = 5^n · 2^n, rounded to 64 bits from the exact odd part.
constexpr Extended RoundPowerOfTen(const BigNumber& fivePower, int n) {
  const int top = fivePower.used - 1;
  const int bits = 64 * top + 64 - std::countl_zero(fivePower.word[top]);
  if (bits <= 128) {
    u128 m = fivePower.word[0];
    if (top == 1) m |= u128{fivePower.word[1]} << 64;
    return Pack(false, m, n, false);
  }
  // Keep the top 128 bits; the rest only decides the sticky bit.
  const int drop = bits - 128;
  const int dropWords = drop / 64;
  const int dropBits = drop % 64;
  auto wordAt = [&](int i) { return i <= top ? u128{fivePower.word[i]} : u128{0}; };
  u128 m = wordAt(dropWords) | wordAt(dropWords + 1) << 64;
  if (dropBits != 0) {
    m = (wordAt(dropWords) >> dropBits) | (wordAt(dropWords + 1) << (64 - dropBits)) |
        (wordAt(dropWords + 2) << (128 - dropBits));
  }
  bool sticky = dropBits != 0 && (fivePower.word[dropWords] << (64 - dropBits)) != 0;
  for (int i = 0; i < dropWords; ++i) sticky = sticky || fivePower.word[i] != 0;
  return Pack(false, m, n + drop, sticky);
}

// Where the powers lie in the table: P(n) for n < 32 at n, then P(32·k) at
// kPowersOf32 + k for k = 1..15, then P(512·j) at kPowersOf512 + j for
// j = 1..9.
constexpr int kPowersOf32 = 31;
constexpr int kPowersOf512 = kPowersOf32 + 15;
constexpr int kTabulatedPowers = kPowersOf512 + 9 + 1;

// P(0)..P(31), P(32·1)..P(32·15), P(512·1)..P(512·9).
constexpr std::array<Extended, kTabulatedPowers> BuildPowers() {
  std::array<Extended, kTabulatedPowers> table{};
  BigNumber five;
  five.word[0] = 1;
  for (int n = 0; n < 32; ++n) {
    table[n] = RoundPowerOfTen(five, n);
    five.multiplyBy(5);
  }
  // five is now 5^32; step on in powers of 5^16 (37 bits).
  constexpr std::uint64_t kFive16 = 152587890625ull;
  for (int k = 1; k <= 144; ++k) {
    if (k > 1) {
      five.multiplyBy(kFive16);
      five.multiplyBy(kFive16);
    }
    if (k <= 15) table[kPowersOf32 + k] = RoundPowerOfTen(five, 32 * k);
    if (k % 16 == 0) table[kPowersOf512 + k / 16] = RoundPowerOfTen(five, 32 * k);
  }
  return table;
}

constexpr std::array<Extended, kTabulatedPowers> kPowers = BuildPowers();

static_assert(kPowers[0] == Extended{kTopBit, kExponentBias});
static_assert(kPowers[1] == Extended{0xA000000000000000ull, kExponentBias + 3});

// Divides m·2^64 (or m·2^63 when m >= d) by d, both with bit 63 set; gives
// 66 significant quotient bits at most and whether a remainder is left.
// value(m) / value(d) = quotient · 2^shift.
struct Quotient {
  u128 q;
  bool sticky;
  int shift;
};

inline Quotient DivideSignificands(std::uint64_t m, std::uint64_t d) {
  // high < d, so the quotient fits 64 bits and lies in [2^63, 2^64).
  std::uint64_t high = m;
  std::uint64_t low = 0;
  int shift = -64;
  if (m >= d) {
    high = m >> 1;
    low = m << 63;
    shift = -63;
  }
  std::uint64_t q;
  std::uint64_t r;
#if defined(__x86_64__)
  // The compiler turns the 128-by-64-bit division below into a call of a
  // general 128-bit division; the quotient fits 64 bits, so one divq will do.
  __asm__("divq %4" : "=a"(q), "=d"(r) : "a"(low), "d"(high), "rm"(d) : "cc");
#else
  const u128 n = (u128{high} << 64) | low;
  q = static_cast<std::uint64_t>(n / d);
  r = static_cast<std::uint64_t>(n % d);
#endif
  // One more quotient bit, so that the rounding bit is known even when the
  // result is normal; the remainder after it is the sticky bit.
  const u128 r2 = u128{r} << 1;
  const bool guard = r2 >= d;
  const u128 left = guard ? r2 - d : r2;
  return {(u128{q} << 1) | (guard ? 1 : 0), left != 0, shift - 1};
}

}  // namespace

Extended FromDouble(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  const bool negative = (bits >> 63) != 0;
  const std::uint16_t sign = negative ? 0x8000 : 0;
  const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (exponent == 0x7FF) return Infinity(negative);
  if (exponent == 0) {
    if (fraction == 0) return {0, sign};
    return Pack(negative, fraction, -1074, false);
  }
  return {(fraction | (std::uint64_t{1} << 52)) << 11,
          static_cast<std::uint16_t>(sign | (exponent - 1023 + kExponentBias))};
}

Extended PowerOfTen(int n) {
  assert(IsTabulatedPower(n));
  if (n < 32) return kPowers[n];
  if (n < 512) return kPowers[kPowersOf32 + n / 32];
  return kPowers[kPowersOf512 + n / 512];
}

Extended MultiplyByPowerOfTen(Extended x, int n) {
  if (!IsFiniteNonzero(x)) return x;
  const Unpacked a = Unpack(x);
  const Unpacked p = Unpack(PowerOfTen(n));
  return Pack(IsNegative(x), u128{a.m} * p.m, a.q + p.q, false);
}

namespace {
Extended DivideBy(Extended x, Extended divisor) {
  if (!IsFiniteNonzero(x)) return x;
  const Unpacked a = Unpack(x);
  const Unpacked b = Unpack(divisor);
  const Quotient d = DivideSignificands(a.m, b.m);
  return Pack(IsNegative(x), d.q, a.q - b.q + d.shift, d.sticky);
}
}  // namespace

Extended DivideByPowerOfTen(Extended x, int n) {
  return DivideBy(x, PowerOfTen(n));
}

Extended DivideByTen(Extended x) {
  return DivideBy(x, kPowers[1]);
}

Extended detail::TimesTenPlusDigitRounded(Extended x, int digit) {
  const Extended t = MultiplyByPowerOfTen(x, 1);
  if (digit == 0 || IsInfinite(t)) return t;
  const auto d = static_cast<std::uint64_t>(digit);
  if (IsZero(t)) return FromInteger(d);
  const Unpacked a = Unpack(t);
  // Once half a unit in the last place is 16 or more, no digit changes t.
  if (a.q >= 5) return t;
  if (a.q >= 0) return Pack(false, (u128{a.m} << a.q) + d, 0, false);
  if (a.q >= -64) return Pack(false, u128{a.m} + (u128{d} << -a.q), a.q, false);
  // Tiny x: its bits below 2^−64 only matter as the sticky bit.
  const int cut = -64 - a.q;
  const std::uint64_t kept = cut >= 64 ? 0 : a.m >> cut;
  const bool sticky = cut >= 64 || (a.m << (64 - cut)) != 0;
  return Pack(false, (u128{d} << 64) + kept, -64, sticky);
}

std::uint64_t RoundToInteger(Extended x) {
  if (IsZero(x)) return 0;
  const Unpacked a = Unpack(x);
  if (a.q >= 0) return a.m << a.q;
  return static_cast<std::uint64_t>(Round(a.m, a.q, false, 64, 0).m);
}

bool ToDouble(Extended x, double& out) {
  if (IsInfinite(x)) return false;
  std::uint64_t bits = IsNegative(x) ? std::uint64_t{1} << 63 : 0;
  if (!IsZero(x)) {
    const Unpacked a = Unpack(x);
    const Rounded r = Round(a.m, a.q, false, 53, -1074);
    const auto m = static_cast<std::uint64_t>(r.m);
    if (m != 0) {
      // m · 2^q with m in [2^52, 2^53) has the biased exponent q + 1075;
      // a subnormal keeps q = −1074 with m below 2^52 and gets 0.
      const int exponent = m >> 52 != 0 ? r.q + 1075 : 0;
      if (exponent >= 0x7FF) return false;
      bits |= (static_cast<std::uint64_t>(exponent) << 52) | (m & ((std::uint64_t{1} << 52) - 1));
    }
  }
  std::memcpy(&out, &bits, sizeof out);
  return true;
}

}  // namespace welmiar::ext80
