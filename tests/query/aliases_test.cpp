// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The alias tables: each belongs to its page, names only entries of that
// page, and every alias finds its own entry (no list entry or other alias
// hides it).
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "query/aliases.h"
#include "query/unit_names.h"
#include "tables/pages.h"

namespace welmiar::query {
namespace {

int IndexOf(const PageDescription& page, const char* unit) {
  for (int i = 0; i < static_cast<int>(page.units.size()); ++i) {
    if (std::strcmp(page.units[i], unit) == 0) return i;
  }
  return -1;
}

TEST(AliasTables, OnePerPageInTabOrder) {
  const auto pages = ConverterPages();
  const auto tables = AliasTables();
  ASSERT_EQ(tables.size(), pages.size());
  for (std::size_t p = 0; p < pages.size(); ++p) {
    EXPECT_STREQ(tables[p].caption, pages[p].caption);
  }
}

TEST(AliasTables, EveryAliasNamesAnEntryOfItsPage) {
  const auto pages = ConverterPages();
  const auto tables = AliasTables();
  for (std::size_t p = 0; p < tables.size() && p < pages.size(); ++p) {
    for (const Alias& alias : tables[p].aliases) {
      EXPECT_GE(IndexOf(pages[p], alias.unit), 0)
          << "'" << alias.name << "' names '" << alias.unit << "', not on " << pages[p].caption;
    }
  }
}

TEST(AliasTables, NoAliasNamesTwoUnits) {
  std::map<std::string, std::string> seen;  // alias -> "caption/unit"
  for (const PageAliases& table : AliasTables()) {
    for (const Alias& alias : table.aliases) {
      const std::string unit = std::string(table.caption) + "/" + alias.unit;
      const auto [it, inserted] = seen.emplace(alias.name, unit);
      EXPECT_TRUE(inserted || it->second == unit)
          << "'" << alias.name << "' names " << it->second << " and " << unit;
    }
  }
}

// Catches an alias that equals another unit's list entry, or one written
// with spaces or letters that the lookup never reaches.
TEST(AliasTables, EveryAliasResolvesToItsOwnEntry) {
  const auto pages = ConverterPages();
  const auto tables = AliasTables();
  for (std::size_t p = 0; p < tables.size() && p < pages.size(); ++p) {
    for (const Alias& alias : tables[p].aliases) {
      const NameMatch match = ResolveName(alias.name);
      ASSERT_EQ(match.kind, NameMatch::Kind::Found) << alias.name;
      ASSERT_EQ(match.units.size(), 1u) << alias.name;
      EXPECT_EQ(match.units[0], (UnitRef{static_cast<int>(p), IndexOf(pages[p], alias.unit)}))
          << alias.name;
    }
  }
}

}  // namespace
}  // namespace welmiar::query
