// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The number rules as the engine builds them (portable arithmetic) against the
// same rules computing with the x87 unit: the table of reading and writing
// cases must come out identical, and so must the conversion procedure's
// result for every text of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/portable/number_cases.h"
#include "tests/portable/rule_set.h"
#include "tests/portable/rules_x87.h"

namespace {

using welmiar::testing::Prng;
using welmiar::testing::RuleSet;
namespace portable = welmiar::rules_check;
namespace x87 = welmiar_x87::rules_check;

TEST(RulesVsX87, NumberTableIsIdentical) {
  const RuleSet ours{portable::ReadThenWrite, portable::Write, portable::UseDecimal};
  const RuleSet reference{x87::ReadThenWrite, x87::Write, x87::UseDecimal};
  Prng a(welmiar::testing::kNumberTableSeed);
  Prng b(welmiar::testing::kNumberTableSeed);
  long lines = 0, writes = 0, numbers = 0, rejected = 0, differ = 0;
  for (; lines < 400000; ++lines) {
    const std::string got = welmiar::testing::NextNumberLine(a, ours);
    const std::string want = welmiar::testing::NextNumberLine(b, reference);
    if (got[0] == 'W') {
      ++writes;
    } else if (got.ends_with("EConvertError") || got.ends_with("EOverflow")) {
      ++rejected;
    } else {
      ++numbers;
    }
    if (got != want && differ++ < 8) ADD_FAILURE() << got << "\n x87: " << want;
  }
  std::printf("%ld lines: %ld written doubles, %ld texts read, %ld texts rejected; %ld differ\n",
              lines, writes, numbers, rejected, differ);
  EXPECT_EQ(differ, 0);
}

TEST(RulesVsX87, ConversionProcedureGivesTheSameResults) {
  // The comma, so that texts with a full stop only raise the notice.
  portable::UseDecimal(U',');
  x87::UseDecimal(U',');
  Prng r(0xC0DE);
  long differ = 0;
  const long cases = 100000;
  for (long i = 0; i < cases; ++i) {
    std::string text = std::to_string(r.next() >> r.below(64));
    if (r.chance(70)) text.insert(r.below(text.size() + 1), 1, ',');
    if (r.chance(50)) {
      text += 'e';
      text += std::to_string(r.between(-340, 320));
    }
    const std::string got = portable::ConvertInchesToCentimetres(text);
    const std::string want = x87::ConvertInchesToCentimetres(text);
    if (got != want && differ++ < 8) ADD_FAILURE() << text << ": " << got << ", x87 " << want;
  }
  std::printf("%ld conversions, %ld differ\n", cases, differ);
  EXPECT_EQ(differ, 0);
}

}  // namespace
