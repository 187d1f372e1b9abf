// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every power of ten of the extended arithmetic re-derived with exact integer
// arithmetic: P(n) must be 10^n rounded to nearest (within half a unit in its
// last place, exact up to n = 27).  On x86 the table must also agree bit for
// bit with the long double literals the compiler rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/ext80.h"

#if defined(__x86_64__) || defined(__i386__)
#include "tests/portable/x87_extended.h"
#define WELMIAR_HAVE_X87 1
#endif

namespace {

namespace p = welmiar::ext80;

// A non-negative integer as little-endian 32-bit words, just enough for the
// checks below.
class Natural {
 public:
  explicit Natural(std::uint64_t v)
      : m_w{static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32)} {
    trim();
  }
  Natural& timesSmall(std::uint32_t f) {
    std::uint64_t carry = 0;
    for (auto& w : m_w) {
      const std::uint64_t t = std::uint64_t{w} * f + carry;
      w = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    if (carry) m_w.push_back(static_cast<std::uint32_t>(carry));
    trim();
    return *this;
  }
  Natural& shiftLeft(int bits) {
    for (; bits >= 32; bits -= 32) m_w.insert(m_w.begin(), 0);
    if (bits > 0) {
      std::uint32_t carry = 0;
      for (auto& w : m_w) {
        const std::uint32_t next = w >> (32 - bits);
        w = (w << bits) | carry;
        carry = next;
      }
      if (carry) m_w.push_back(carry);
    }
    trim();
    return *this;
  }
  // |a − b|
  static Natural distance(const Natural& a, const Natural& b) {
    if (a < b) return distance(b, a);
    Natural d = a;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < d.m_w.size(); ++i) {
      std::int64_t t = std::int64_t{d.m_w[i]} - borrow - (i < b.m_w.size() ? b.m_w[i] : 0);
      borrow = t < 0;
      d.m_w[i] = static_cast<std::uint32_t>(t + (borrow << 32));
    }
    d.trim();
    return d;
  }
  friend bool operator<(const Natural& a, const Natural& b) {
    if (a.m_w.size() != b.m_w.size()) return a.m_w.size() < b.m_w.size();
    return std::lexicographical_compare(a.m_w.rbegin(), a.m_w.rend(), b.m_w.rbegin(), b.m_w.rend());
  }
  friend bool operator==(const Natural&, const Natural&) = default;

 private:
  void trim() {
    while (m_w.size() > 1 && m_w.back() == 0) m_w.pop_back();
  }
  std::vector<std::uint32_t> m_w;
};

std::vector<int> UsedPowers() {
  std::vector<int> n;
  for (int i = 0; i < 32; ++i) n.push_back(i);
  for (int j = 1; j <= 15; ++j) n.push_back(32 * j);
  for (int j = 1; j <= 9; ++j) n.push_back(512 * j);
  return n;
}

TEST(PowersOfTen, AreTenToTheNRoundedToNearest) {
  Natural ten(1);
  int done = 0;
  for (int n : UsedPowers()) {
    while (done < n) ten.timesSmall(10), ++done;
    const p::Extended power = p::PowerOfTen(n);
    ASSERT_EQ(power.signExponent & 0x8000, 0) << n;
    ASSERT_NE(power.significand >> 63, 0u) << "P(" << n << ") is not normalised";
    const int q = (power.signExponent & 0x7FFF) - 16446;  // power = significand · 2^q
    const int s = std::max(0, 1 - q);
    Natural exact = ten;
    exact.shiftLeft(s);
    Natural rounded(power.significand);
    rounded.shiftLeft(q + s);
    Natural halfUnit(1);
    halfUnit.shiftLeft(q + s - 1);
    const Natural error = Natural::distance(exact, rounded);
    EXPECT_TRUE(error < halfUnit) << "P(" << n << ") is not 10^" << n << " rounded";
    if (n <= 27) {
      EXPECT_TRUE(exact == rounded) << "P(" << n << ") should be exact";
    }
  }
}

#ifdef WELMIAR_HAVE_X87
TEST(PowersOfTen, MatchTheCompilersLongDoubleLiterals) {
  for (int n : UsedPowers()) {
    const long double literal = welmiar::x87::PowerOfTen(n);
    p::Extended bits;
    std::memcpy(&bits.significand, &literal, 8);
    std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&literal) + 8, 2);
    EXPECT_EQ(p::PowerOfTen(n), bits) << "P(" << n << ")";
  }
}
#endif

}  // namespace
