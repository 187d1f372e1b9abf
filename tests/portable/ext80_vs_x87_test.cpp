// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The portable extended arithmetic against the x87 unit: millions of random
// operands per operation, drawn so that every rounding case comes up (exact,
// below half, half with an even and an odd last digit, above half, overflow,
// results in the denormal range, results that round to the smallest double).
// Every result is compared bit for bit.  Each test prints how many cases of
// each kind it saw, so a generator that stops reaching a case shows.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "engine/ext80.h"
#include "tests/portable/prng.h"

#if defined(__x86_64__) || defined(__i386__)
#include "tests/portable/x87_extended.h"
#define WELMIAR_HAVE_X87 1
#endif

namespace {

#ifdef WELMIAR_HAVE_X87

namespace p = welmiar::ext80;
namespace h = welmiar::x87;
using welmiar::testing::Prng;
__extension__ typedef unsigned __int128 u128;

constexpr long kCases = 2'000'000;
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr int kBias = 16383;
constexpr int kMaxField = 0x7FFE;

const int kPowers[] = {0,    1,    2,    3,    4,    5,    6,    7,   8,   9,   10,  11,
                       12,   13,   14,   15,   16,   17,   18,   19,  20,  21,  22,  23,
                       24,   25,   26,   27,   28,   29,   30,   31,  32,  64,  96,  128,
                       160,  192,  224,  256,  288,  320,  352,  384, 416, 448, 480, 512,
                       1024, 1536, 2048, 2560, 3072, 3584, 4096, 4608};

long double ToHardware(p::Extended e) {
  long double v = 0;
  std::memcpy(&v, &e.significand, 8);
  std::memcpy(reinterpret_cast<char*>(&v) + 8, &e.signExponent, 2);
  return v;
}

p::Extended FromHardware(long double v) {
  p::Extended e;
  std::memcpy(&e.significand, &v, 8);
  std::memcpy(&e.signExponent, reinterpret_cast<const char*>(&v) + 8, 2);
  return e;
}

std::string Hex(p::Extended e) {
  char text[40];
  std::snprintf(text, sizeof text, "%04x:%016llx", e.signExponent,
                static_cast<unsigned long long>(e.significand));
  return text;
}

int Field(p::Extended e) {
  return e.signExponent & 0x7FFF;
}

// The exponent of the last significand bit of an extended value.
int Quantum(p::Extended e) {
  return Field(e) == 0 ? 1 - kBias - 63 : Field(e) - kBias - 63;
}

p::Extended Make(bool negative, int field, std::uint64_t significand) {
  significand = field == 0 ? significand & ~kTop : significand | kTop;
  return {significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | field)};
}

// m · 2^q as an extended value, when it is one exactly.
bool MakeExact(bool negative, std::uint64_t m, int q, p::Extended& out) {
  if (m == 0) return false;
  const int lead = std::countl_zero(m);
  m <<= lead;
  q -= lead;
  int field = q + kBias + 63;
  if (field <= 0) {
    const int shift = 1 - field;
    if (shift >= 64 || (m & ((std::uint64_t{1} << shift) - 1)) != 0) return false;
    m >>= shift;
    field = 0;
  }
  if (field > kMaxField) return false;
  out = {m, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | field)};
  return true;
}

// Significands that put the bits beyond the rounding position in every
// interesting state.
std::uint64_t Significand(Prng& r) {
  std::uint64_t m = r.next();
  const int bit = static_cast<int>(r.below(64));
  const std::uint64_t below = bit == 0 ? 0 : (std::uint64_t{1} << bit) - 1;
  switch (r.below(7)) {
    case 0:
    case 1:
      return m;  // anything
    case 2:
      return (m | (std::uint64_t{1} << bit)) & ~below;  // one, then zeros: a tie
    case 3:
      return (m & ~(std::uint64_t{1} << bit)) | below;  // zero, then ones: just below
    case 4:
      return (m | (std::uint64_t{1} << bit) | 1) & ~(below & ~std::uint64_t{1});  // just above
    case 5:
      return m & ~below;  // few bits: exact results
    default:
      return r.chance(50) ? ~std::uint64_t{0} - r.below(4) : kTop + r.below(4);
  }
}

// An exponent field: anywhere, or near one of `centers`.
template <std::size_t N>
int FieldNear(Prng& r, const int (&centers)[N]) {
  if (r.chance(15)) return static_cast<int>(r.between(0, kMaxField));
  const int c = centers[r.below(N)] + static_cast<int>(r.between(-70, 70));
  return c < 0 ? 0 : c > kMaxField ? kMaxField : c;
}

// Normalised m · 2^q of a finite nonzero value.
struct Exact {
  u128 m;
  int q;
};
Exact Unpack(p::Extended e) {
  std::uint64_t m = e.significand;
  int q = Quantum(e);
  const int lead = std::countl_zero(m);
  return {u128{m} << lead, q - lead};
}

bool FiniteNonzero(p::Extended e) {
  return Field(e) != 0x7FFF && !(Field(e) == 0 && e.significand == 0);
}

// Where an exact value lies between the neighbours of the rounded result's
// grid (2^resultQ).
const char* RoundingCase(u128 m, int q, int resultQ) {
  const int shift = resultQ - q;
  if (shift <= 0) return "exact";
  if (shift > 127) return "below half";
  const u128 rest = m & ((u128{1} << shift) - 1);
  const u128 half = u128{1} << (shift - 1);
  if (rest == 0) return "exact";
  if (rest < half) return "below half";
  if (rest > half) return "above half";
  return ((m >> shift) & 1) != 0 ? "half, odd" : "half, even";
}

const char* Kind(p::Extended e) {
  if (Field(e) == 0x7FFF) return "infinite";
  if (Field(e) != 0) return "normal";
  return e.significand == 0 ? "zero" : "denormal";
}

// Counts cases by kind and collects the first few differences.
class Tally {
 public:
  explicit Tally(std::string name) : m_name(std::move(name)) {}
  void count(const std::string& kind) { ++m_kinds[kind]; }
  // `describe` gives the text of a difference; it runs only for one.
  template <typename Describe>
  void check(bool same, Describe describe) {
    ++m_cases;
    if (same) return;
    if (m_differences++ < 8) ADD_FAILURE() << m_name << ": " << describe();
  }
  ~Tally() {
    std::printf("%s: %ld cases, %ld differ;", m_name.c_str(), m_cases, m_differences);
    for (const auto& [kind, n] : m_kinds) std::printf(" %s %ld;", kind.c_str(), n);
    std::printf("\n");
    EXPECT_EQ(m_differences, 0) << m_name;
  }

 private:
  std::string m_name;
  long m_cases = 0;
  long m_differences = 0;
  std::map<std::string, long> m_kinds;
};

// An operand x (significand a · 2^k, a odd) for which x · P(n) has exactly
// 65 significant bits: a tie at the last place of extended.
bool TieForMultiply(Prng& r, int n, int field, p::Extended& out) {
  std::uint64_t odd = p::PowerOfTen(n).significand;
  odd >>= std::countr_zero(odd);
  const u128 lo = ((u128{1} << 64) + odd - 1) / odd;
  const u128 hi = ((u128{1} << 65) - 1) / odd;
  if (hi < lo || hi >= (u128{1} << 64)) return false;
  auto a = static_cast<std::uint64_t>(lo + r.below(static_cast<std::uint64_t>(hi - lo) + 1));
  a |= 1;
  if (a > hi) a -= 2;
  if (a < lo) return false;
  out = Make(r.chance(50), field, a << std::countl_zero(a));
  return true;
}

TEST(PortableVsX87, Multiply) {
  Prng r(0x5EED0001);
  Tally tally("Multiply by P(n)");
  for (long i = 0; i < kCases; ++i) {
    const int n = kPowers[r.below(std::size(kPowers))];
    const int log2Power = n * 3322 / 1000;
    const int centers[] = {kBias, kMaxField - log2Power, 1 - log2Power, kBias / 2};
    const int field = FieldNear(r, centers);
    p::Extended x = Make(r.chance(50), field, Significand(r));
    if (r.chance(15) && n > 0) TieForMultiply(r, n, field, x);
    if (r.chance(1)) x = Make(r.chance(50), r.chance(50) ? 0 : 0x7FFF, 0);

    const p::Extended got = p::MultiplyByPowerOfTen(x, n);
    const p::Extended want = FromHardware(h::MultiplyByPowerOfTen({ToHardware(x)}, n).v);
    tally.check(got == want, [&] {
      return Hex(x) + " x P(" + std::to_string(n) + ") = " + Hex(got) + ", x87 " + Hex(want);
    });
    tally.count(Kind(want));
    if (FiniteNonzero(x) && FiniteNonzero(want)) {
      const Exact a = Unpack(x);
      const Exact b = Unpack(p::PowerOfTen(n));
      tally.count(RoundingCase(a.m * b.m, a.q + b.q, Quantum(want)));
    }
  }
}

// Whether a·2^qa == b·2^qb.
bool SameValue(u128 a, int qa, u128 b, int qb) {
  while ((a & 1) == 0) a >>= 1, ++qa;
  while ((b & 1) == 0) b >>= 1, ++qb;
  return a == b && qa == qb;
}

void CompareDivide(Tally& tally, p::Extended x, int n, bool byTen) {
  const p::Extended got = byTen ? p::DivideByTen(x) : p::DivideByPowerOfTen(x, n);
  const p::Extended want = FromHardware(byTen ? h::DivideByTen({ToHardware(x)}).v
                                              : h::DivideByPowerOfTen({ToHardware(x)}, n).v);
  tally.check(got == want, [&] {
    return Hex(x) + " / P(" + std::to_string(n) + ") = " + Hex(got) + ", x87 " + Hex(want);
  });
  tally.count(Kind(want));
  if (FiniteNonzero(x) && Field(want) == 0) {
    // Halfway between two denormals: x = (2r ± 1)/2 · 2^-16445 · P(n).
    const Exact d = Unpack(p::PowerOfTen(n));
    const Exact a = Unpack(x);
    const u128 r = want.significand;
    if (SameValue((2 * r + 1) * d.m, d.q - 16446, a.m, a.q) ||
        (r > 0 && SameValue((2 * r - 1) * d.m, d.q - 16446, a.m, a.q))) {
      tally.count("denormal half");
    }
  }
  if (FiniteNonzero(x) && FiniteNonzero(want)) {
    const Exact q = Unpack(want);
    const Exact d = Unpack(p::PowerOfTen(n));
    const Exact a = Unpack(x);
    tally.count(SameValue(q.m * d.m, q.q + d.q, a.m, a.q) ? "exact" : "inexact");
  }
}

// x such that x ÷ 10^n lies exactly halfway between two denormals (offset 0)
// or next to such a point (offset ±1).
bool DenormalTieForDivide(Prng& r, int n, p::Extended& x) {
  std::uint64_t five = 1;
  for (int i = 0; i < n; ++i) five *= 5;
  // (2k + 1) · 5^n must stay below 2^64.
  const int room = 63 - (64 - std::countl_zero(five));
  const std::uint64_t k = r.below(std::uint64_t{1} << r.between(0, room));
  const std::uint64_t m = (2 * k + 1) * five + static_cast<std::uint64_t>(r.between(-1, 1));
  return MakeExact(r.chance(50), m, n - 16446, x);
}

TEST(PortableVsX87, Divide) {
  Prng r(0x5EED0002);
  Tally tally("Divide by P(n)");
  for (long i = 0; i < kCases; ++i) {
    const int n = kPowers[r.below(std::size(kPowers))];
    const int log2Power = n * 3322 / 1000;
    const int centers[] = {kBias, 1 + log2Power, log2Power - 63, kMaxField};
    p::Extended x = Make(r.chance(50), FieldNear(r, centers), Significand(r));
    if (r.chance(15) && n >= 1 && n <= 27) DenormalTieForDivide(r, n, x);
    if (r.chance(1)) x = Make(r.chance(50), r.chance(50) ? 0 : 0x7FFF, 0);
    CompareDivide(tally, x, n, false);
  }
}

TEST(PortableVsX87, DivideByTen) {
  Prng r(0x5EED0003);
  Tally tally("Divide by ten");
  for (long i = 0; i < kCases; ++i) {
    const int centers[] = {kBias, kBias + 60, 4, 1};
    p::Extended x = Make(r.chance(50), FieldNear(r, centers), Significand(r));
    if (r.chance(15)) DenormalTieForDivide(r, 1, x);
    CompareDivide(tally, x, 1, true);
  }
}

TEST(PortableVsX87, TimesTenPlusDigit) {
  Prng r(0x5EED0004);
  Tally tally("Times ten plus digit");
  for (long i = 0; i < kCases; ++i) {
    // Around 2^64 the digit starts to be rounded; near the top, x × 10
    // overflows.
    const int centers[] = {kBias + 64, kBias + 64, kBias, kMaxField - 3, 0};
    p::Extended x = Make(false, FieldNear(r, centers), Significand(r));
    if (r.chance(1)) x = Make(false, r.chance(50) ? 0 : 0x7FFF, 0);
    const int digit = static_cast<int>(r.below(10));
    const p::Extended got = p::TimesTenPlusDigit(x, digit);
    const p::Extended want = FromHardware(h::TimesTenPlusDigit({ToHardware(x)}, digit).v);
    tally.check(got == want, [&] {
      return Hex(x) + " x 10 + " + std::to_string(digit) + " = " + Hex(got) + ", x87 " + Hex(want);
    });
    tally.count(Kind(want));
    if (FiniteNonzero(x) && FiniteNonzero(want)) {
      // The case of the second rounding: t + digit, t being x × 10 rounded.
      const Exact t = Unpack(p::MultiplyByPowerOfTen(x, 1));
      if (t.q >= -60 && t.q <= 60) {
        const u128 sum = t.q >= 0 ? (t.m << t.q) + digit : t.m + (u128{1} * digit << -t.q);
        tally.count(std::string("sum ") + RoundingCase(sum, t.q < 0 ? t.q : 0, Quantum(want)));
      }
    }
  }
}

TEST(PortableVsX87, RoundToInteger) {
  Prng r(0x5EED0005);
  Tally tally("Round to integer");
  for (long i = 0; i < kCases; ++i) {
    const int field = static_cast<int>(r.between(kBias - 70, kBias + 63));
    p::Extended x = Make(false, field, Significand(r));
    if (r.chance(1)) x = {};
    const std::uint64_t got = p::RoundToInteger(x);
    const std::uint64_t want = h::RoundToInteger({ToHardware(x)});
    tally.check(got == want, [&] {
      return Hex(x) + " -> " + std::to_string(got) + ", x87 " + std::to_string(want);
    });
    if (FiniteNonzero(x)) {
      const Exact a = Unpack(x);
      tally.count(RoundingCase(a.m, a.q, 0));
    }
  }
}

int DoubleQuantum(double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, 8);
  const int field = static_cast<int>((bits >> 52) & 0x7FF);
  return field == 0 ? -1074 : field - 1075;
}

TEST(PortableVsX87, ToDouble) {
  Prng r(0x5EED0006);
  Tally tally("Round to double");
  const double smallest = 4.9406564584124654e-324;
  for (long i = 0; i < kCases; ++i) {
    // The double subnormal range, the smallest subnormal (2^-1074) and the
    // overflow threshold.
    const int centers[] = {kBias - 1074, kBias - 1075, kBias - 1040,
                           kBias - 1022, kBias,        kBias + 1023};
    int field = FieldNear(r, centers);
    if (r.chance(10)) field = kBias - 1076 + static_cast<int>(r.below(3));
    p::Extended x = Make(r.chance(50), field, Significand(r));
    if (r.chance(1)) x = Make(r.chance(50), r.chance(50) ? 0 : 0x7FFF, 0);
    double got = 0;
    double want = 0;
    const bool gotOk = p::ToDouble(x, got);
    const bool wantOk = h::ToDouble({ToHardware(x)}, want);
    tally.check(gotOk == wantOk && (!gotOk || std::memcmp(&got, &want, 8) == 0), [&] {
      return Hex(x) + " -> " + std::to_string(gotOk) + " " + std::to_string(got) + ", x87 " +
             std::to_string(wantOk) + " " + std::to_string(want);
    });
    if (!wantOk) {
      tally.count("overflow");
    } else if (FiniteNonzero(x)) {
      const Exact a = Unpack(x);
      const double mag = want < 0 ? -want : want;
      tally.count(mag == 0                        ? "to zero"
                  : mag == smallest               ? "to smallest subnormal"
                  : mag < 2.2250738585072014e-308 ? "to subnormal"
                                                  : "to normal");
      tally.count(RoundingCase(a.m, a.q, DoubleQuantum(want)));
    }
  }
}

TEST(PortableVsX87, ExactConversions) {
  Prng r(0x5EED0007);
  Tally tally("From double, from integer, negation");
  for (long i = 0; i < kCases; ++i) {
    std::uint64_t bits = r.next();
    if (r.chance(30)) bits &= 0x800FFFFFFFFFFFFFull;  // subnormal doubles and zeros
    if (r.chance(5)) bits &= 0x8000000000000000ull;
    double d;
    std::memcpy(&d, &bits, 8);
    if (d != d) continue;  // a NaN
    const p::Extended x = p::FromDouble(d);
    tally.check(x == FromHardware(h::FromDouble(d).v),
                [&] { return "double " + std::to_string(d); });
    tally.check(p::Negate(x) == FromHardware(h::Negate(h::FromDouble(d)).v),
                [&] { return "negated " + std::to_string(d); });
    tally.check(p::IsZero(x) == (d == 0), [&] { return "zero test " + std::to_string(d); });
    const std::uint64_t n = r.next() >> r.below(64);
    tally.check(p::FromInteger(n) == FromHardware(h::FromInteger(n).v),
                [&] { return "integer " + std::to_string(n); });
  }
}

#else

TEST(PortableVsX87, Multiply) {
  GTEST_SKIP() << "no x87 unit on this platform to compare against";
}

#endif

}  // namespace
