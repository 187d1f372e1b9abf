// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed stream of number cases, drawn from Prng alone so that every
// platform draws the same ones.
#include "tests/portable/number_cases.h"

#include <cstdint>
#include <cstring>

namespace welmiar::testing {
namespace {

void Digits(Prng& r, std::string& out, std::uint64_t count) {
  const auto style = r.below(6);
  for (std::uint64_t i = 0; i < count; ++i) {
    if (style == 0) {
      out += '9';
    } else if (style == 1) {
      out += i == 0 ? static_cast<char>('1' + r.below(9)) : '0';
    } else {
      out += static_cast<char>('0' + r.below(10));
    }
  }
}

std::uint64_t DigitCount(Prng& r) {
  switch (r.below(8)) {
    case 0:
      return 0;
    case 1:
      return r.below(400);  // long strings: the value stops being exact early
    case 2:
      return 17 + r.below(5);  // around where 64 bits run out
    default:
      return r.below(17);
  }
}

std::string NumberText(Prng& r, char32_t decimal) {
  std::string t(r.chance(10) ? r.below(3) : 0, ' ');
  if (r.chance(40)) t += r.chance(50) ? '-' : '+';
  Digits(r, t, DigitCount(r));
  if (r.chance(60)) {
    t += decimal == U',' ? ',' : '.';
    Digits(r, t, DigitCount(r));
  }
  if (r.chance(70)) {
    t += r.chance(50) ? 'e' : 'E';
    if (r.chance(60)) t += r.chance(60) ? '-' : '+';
    std::int64_t e;
    switch (r.below(6)) {
      case 0:  // the double limits
        e = r.between(290, 330);
        break;
      case 1:  // the extended limits and the exponent's digit rule
        e = r.between(4900, 5100);
        break;
      case 2:
        e = r.between(0, 4999);
        break;
      default:
        e = r.between(0, 40);
    }
    if (!r.chance(5)) t += std::to_string(e);
    if (r.chance(3)) t.insert(t.size() - 1, 1, '0');  // leading zero in the exponent
  }
  if (r.chance(10)) t.append(r.below(3), ' ');
  if (r.chance(3)) {
    static const char* const kNoise[] = {"x", ".", ",", "\t", "1 0", "e5e", "--1", "ó"};
    // Drawn one after the other: the order in which a call's arguments are
    // evaluated differs between compilers and platforms.
    const auto at = r.below(t.size() + 1);
    t.insert(at, kNoise[r.below(std::size(kNoise))]);
  }
  return t;
}

double RandomDouble(Prng& r) {
  std::uint64_t bits = r.next();
  switch (r.below(6)) {
    case 0:  // subnormal
      bits &= 0x800FFFFFFFFFFFFFull;
      break;
    case 1: {  // a decimal-looking value: 15 to 17 digits
      const double base = static_cast<double>(r.below(100000000000000000ull) + 1);
      const int scale = static_cast<int>(r.between(-30, 30));
      double d = base;
      for (int i = 0; i < (scale < 0 ? -scale : scale); ++i) d = scale < 0 ? d / 10 : d * 10;
      std::memcpy(&bits, &d, 8);
      break;
    }
    case 2:  // near the top and the bottom of the normal range
      bits = (bits & 0x800FFFFFFFFFFFFFull) |
             (static_cast<std::uint64_t>(r.chance(50) ? r.between(2030, 2046) : r.between(1, 20))
              << 52);
      break;
    default:
      break;
  }
  if (((bits >> 52) & 0x7FF) == 0x7FF) bits &= ~(std::uint64_t{1} << 62);  // no NaN or infinity
  double d;
  std::memcpy(&d, &bits, 8);
  return d;
}

}  // namespace

std::string NextNumberLine(Prng& r, const RuleSet& rules) {
  if (r.chance(40)) {
    const double d = RandomDouble(r);
    std::uint64_t bits;
    std::memcpy(&bits, &d, 8);
    const char32_t decimal = r.chance(50) ? U',' : U'.';
    rules.useDecimal(decimal);
    char hex[20];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(bits));
    return std::string("W ") + hex + ' ' + rules.write(d);
  }
  const char32_t decimal = r.chance(50) ? U',' : U'.';
  rules.useDecimal(decimal);
  const std::string text = NumberText(r, decimal);
  return std::string("R") + (decimal == U',' ? ',' : '.') + " [" + text + "] " +
         rules.readThenWrite(text);
}

}  // namespace welmiar::testing
