// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes input for `welmiar-cli --batch`: COUNT lines VALUE<TAB>FROM<TAB>TO
// over all ten pages, with the value texts a user types (Polish comma).
//
// Usage: welmiar_batch_lines COUNT [--valid-only | --failing-only] [--units FILE]
//                            [--seed N]
//   default: mixed lines, about 5 in 100 with the same unit on both sides and
//            about 3 in 100 that give no result (no number, a full stop,
//            a result beyond the double range, an empty value);
//   --valid-only: only lines that convert;
//   --failing-only: only lines that give no result, on the same pages and
//            units as --valid-only picks;
//   --units FILE: also writes the same conversions as GNU units input (a
//            line with value and unit, a line with the unit wanted); needs
//            --valid-only, so that both programs do the same work.
// The same arguments always give the same lines.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

#include "tables/pages.h"

namespace {

// The GNU units name of every unit the pages list.
const std::map<std::string_view, const char*> kUnitsNames = {
    {"cal", "inch"},
    {"centymetr", "cm"},
    {"decymetr", "dm"},
    {"kilometr", "km"},
    {"metr", "m"},
    {"mila lądowa", "mile"},
    {"milimetr", "mm"},
    {"stopa", "ft"},
    {"gram", "g"},
    {"funt", "lb"},
    {"kilogram", "kg"},
    {"tona", "tonne"},
    {"uncja", "oz"},
    {"dżul", "J"},
    {"kilokaloria", "kcal"},
    {"kilowatogodzina", "kWh"},
    {"wat", "W"},
    {"kilokaloria na sekundę", "kcal/s"},
    {"koń mechaniczny", "metrichorsepower"},
    {"sekunda", "s"},
    {"minuta", "min"},
    {"godzina", "hour"},
    {"doba", "day"},
    {"kilometr na godzinę", "km/hour"},
    {"metr na sekundę", "m/s"},
    {"mila na godzinę", "mph"},
    {"węzeł", "knot"},
    {"mach", "mach"},
    {"prędkość światła", "c"},
    {"ar", "are"},
    {"centymetr kwadratowy", "cm^2"},
    {"hektar", "hectare"},
    {"kilometr kwadratowy", "km^2"},
    {"metr kwadratowy", "m^2"},
    {"milimetr kwadratowy", "mm^2"},
    {"bit", "bit"},
    {"bajt", "byte"},
    {"kilobajt", "KiB"},
    {"megabajt", "MiB"},
    {"gigabajt", "GiB"},
    {"kilobit", "Kibit"},
    {"megabit", "Mibit"},
    {"atmosfera", "atm"},
    {"bar", "bar"},
    {"hektopascal", "hPa"},
    {"pascal", "Pa"},
    {"kilopascal", "kPa"},
    {"milimetry słupa rtęci", "mmHg"},
    {"centymetr sześcienny", "cm^3"},
    {"decymetr sześcienny", "dm^3"},
    {"galon", "gallon"},
    {"litr", "l"},
    {"metr sześcienny", "m^3"},
    {"mililitr", "ml"},
};

// splitmix64: small, fast and the same everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed) : m_state(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, n).
  unsigned below(unsigned n) { return static_cast<unsigned>(next() % n); }

 private:
  std::uint64_t m_state;
};

void appendDigits(std::string& s, Random& r, int count, bool noLeadingZero) {
  for (int i = 0; i < count; ++i) {
    const unsigned d = (i == 0 && noLeadingZero) ? 1 + r.below(9) : r.below(10);
    s += static_cast<char>('0' + d);
  }
}

// A number as a user types it, with the comma.
std::string validValue(Random& r) {
  std::string s;
  switch (r.below(8)) {
    case 0:  // what the spinner writes below 1000
      s = std::to_string(r.below(1000));
      break;
    case 1:  // "2,5"
      appendDigits(s, r, 1 + r.below(2), true);
      s += ',';
      appendDigits(s, r, 1 + r.below(2), false);
      break;
    case 2:  // "1234567,891"
      appendDigits(s, r, 7, true);
      s += ',';
      appendDigits(s, r, 3, false);
      break;
    case 3:  // "1E-5", "3,25E12"
      appendDigits(s, r, 1, true);
      if (r.below(2)) {
        s += ',';
        appendDigits(s, r, 2, false);
      }
      s += 'E';
      s += r.below(2) ? '-' : '+';
      s += std::to_string(1 + r.below(30));
      break;
    case 4:  // 17 digits
      appendDigits(s, r, 17, true);
      break;
    case 5:  // "0," and 17 digits
      s = "0,";
      appendDigits(s, r, 17, false);
      break;
    case 6:  // negative
      s = "-";
      appendDigits(s, r, 1 + r.below(3), true);
      s += ',';
      appendDigits(s, r, 2, false);
      break;
    default:  // a plain whole number
      appendDigits(s, r, 1 + r.below(6), true);
      break;
  }
  return s;
}

// A value that gives no result.
std::string failingValue(Random& r) {
  static const char* const kFailing[] = {"abc", "2.5", "1E400", "", "1 000", "1,2,3"};
  return kFailing[r.below(std::size(kFailing))];
}

// GNU units writes a decimal point and reads "e" exponents.
std::string unitsValue(std::string value) {
  for (char& c : value) {
    if (c == ',') c = '.';
    if (c == 'E') c = 'e';
  }
  return value;
}

int usage() {
  std::fputs(
      "usage: welmiar_batch_lines COUNT [--valid-only | --failing-only] [--units FILE] "
      "[--seed N]\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  char* end = nullptr;
  const long long count = std::strtoll(argv[1], &end, 10);
  if (*end != '\0' || count < 0) return usage();
  bool validOnly = false;
  bool failingOnly = false;
  const char* unitsPath = nullptr;
  std::uint64_t seed = 20260101;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--valid-only") == 0) {
      validOnly = true;
    } else if (std::strcmp(argv[i], "--failing-only") == 0) {
      failingOnly = true;
    } else if (std::strcmp(argv[i], "--units") == 0 && i + 1 < argc) {
      unitsPath = argv[++i];
    } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else {
      return usage();
    }
  }
  if (validOnly && failingOnly) return usage();
  if (unitsPath && !validOnly) {
    std::fputs("welmiar_batch_lines: --units needs --valid-only\n", stderr);
    return 2;
  }

  // With --units, only units with a GNU units name take part: a unit added
  // to a page without one here is left out of that comparison, and said so.
  const auto pages = welmiar::ConverterPages();
  const auto named = [](const char* unit) { return kUnitsNames.contains(unit); };
  if (unitsPath) {
    for (const auto& page : pages) {
      for (const char* unit : page.entries()) {
        if (!named(unit)) {
          std::fprintf(stderr, "welmiar_batch_lines: no GNU units name for '%s', left out\n",
                       unit);
        }
      }
    }
  }

  std::FILE* units = nullptr;
  if (unitsPath && !(units = std::fopen(unitsPath, "w"))) {
    std::perror(unitsPath);
    return 1;
  }

  Random r(seed);
  std::string line;
  for (long long n = 0; n < count; ++n) {
    const auto entries = pages[r.below(static_cast<unsigned>(pages.size()))].entries();
    const unsigned size = static_cast<unsigned>(entries.size());
    const char* from = entries[r.below(size)];
    const char* to = entries[r.below(size)];
    if (r.below(100) < 5) to = from;
    if (unitsPath && !(named(from) && named(to))) {
      --n;  // drawn again
      continue;
    }
    const bool fails = failingOnly || (!validOnly && r.below(100) < 3);
    const std::string value = fails ? failingValue(r) : validValue(r);

    line = value;
    line += '\t';
    line += from;
    line += '\t';
    line += to;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    if (units) {
      std::fprintf(units, "%s %s\n%s\n", unitsValue(value).c_str(), kUnitsNames.at(from),
                   kUnitsNames.at(to));
    }
  }
  if (std::fflush(stdout) != 0 || (units && std::fclose(units) != 0)) {
    std::perror("welmiar_batch_lines");
    return 1;
  }
  return 0;
}
