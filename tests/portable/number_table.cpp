// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the table of reading and writing cases (see number_cases.h), one
// case a line.  Builds on every platform; two platforms' tables must be
// identical byte for byte.
//   number_table [count]     (default 200000)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/portable/number_cases.h"
#include "tests/portable/rule_set.h"

int main(int argc, char** argv) {
  long count = 200000;
  if (argc > 1) count = std::strtol(argv[1], nullptr, 10);
  if (count <= 0) {
    std::fprintf(stderr, "usage: number_table [count]\n");
    return 2;
  }
  namespace rc = welmiar::rules_check;
  const welmiar::testing::RuleSet rules{rc::ReadThenWrite, rc::Write, rc::UseDecimal};
  welmiar::testing::Prng prng(welmiar::testing::kNumberTableSeed);
  for (long i = 0; i < count; ++i) {
    const std::string line = welmiar::testing::NextNumberLine(prng, rules);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
  }
  return std::ferror(stdout) ? 1 : 0;
}
