// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the units besides their list entries (symbols, English names,
// Polish forms and other Polish names): none names two units, and every one
// finds its own entry (no list entry or other name hides it).  The names of
// units no page has are refused, and none of them is a unit's name.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "query/nfc.h"
#include "query/unit_names.h"
#include "tables/pages.h"

namespace welmiar::query {
namespace {

// Every name a unit goes by besides its entry, forms and Polish names included.
std::vector<std::string_view> NamesOf(const Unit& unit) {
  std::vector<std::string_view> names = OtherNames(unit);
  const UnitForms& f = unit.forms;
  for (const char* form : {f.nominativeSingular, f.nominativePlural, f.genitivePlural,
                           f.genitiveSingular, f.locativePlural, f.accusativeSingular}) {
    if (std::string_view(form) != unit.entry) names.emplace_back(form);
  }
  for (const std::string_view name : PolishNames(unit)) names.push_back(name);
  return names;
}

TEST(AliasTables, NoAliasNamesTwoUnits) {
  std::map<std::string, std::string> seen;  // alias -> "caption/unit"
  for (const PageDescription& page : ConverterPages()) {
    for (const Unit& u : page.quantity->units) {
      for (const std::string_view name : NamesOf(u)) {
        const std::string unit = std::string(page.caption()) + "/" + u.entry;
        const auto [it, inserted] = seen.emplace(std::string(name), unit);
        EXPECT_TRUE(inserted || it->second == unit)
            << "'" << name << "' names " << it->second << " and " << unit;
      }
    }
  }
}

// Catches an alias that equals another unit's list entry, or one written
// with spaces or letters that the lookup never reaches.
TEST(AliasTables, EveryAliasResolvesToItsOwnEntry) {
  const auto pages = ConverterPages();
  for (int p = 0; p < static_cast<int>(pages.size()); ++p) {
    const auto units = pages[p].quantity->units;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
      for (const std::string_view name : NamesOf(units[i])) {
        const NameMatch match = ProgramUnitNames().resolve(name);
        ASSERT_EQ(match.kind, NameMatch::Kind::Found) << name;
        ASSERT_EQ(match.units.size(), 1u) << name;
        EXPECT_EQ(match.units[0], (UnitRef{p, i})) << name;
      }
    }
  }
}

// The lookup finds a name as typed only in NFC: a name in another form
// would never be found as written.
TEST(AliasTables, EveryNameIsInNfc) {
  for (const PageDescription& page : ConverterPages()) {
    std::vector<std::string_view> names;
    for (const Unit& u : page.quantity->units) {
      names.emplace_back(u.entry);
      for (const std::string_view name : NamesOf(u)) names.push_back(name);
    }
    for (const AbsentUnit& absent : page.quantity->absentUnits) names.emplace_back(absent.name);
    for (const std::string_view name : names) {
      std::string storage;
      EXPECT_EQ(InNfc(name, storage), name);
    }
  }
}

// An absent unit's name that is also a unit's name would never be reached,
// or would hide the unit; its nearest unit is on its own page.
TEST(AliasTables, NamesOfAbsentUnitsAreRefused) {
  const auto pages = ConverterPages();
  for (int p = 0; p < static_cast<int>(pages.size()); ++p) {
    for (const AbsentUnit& absent : pages[p].quantity->absentUnits) {
      SCOPED_TRACE(absent.name);
      const NameMatch match = ProgramUnitNames().resolve(absent.name);
      ASSERT_EQ(match.kind, NameMatch::Kind::Absent);
      EXPECT_EQ(match.absent, &absent);
      EXPECT_EQ(match.absentPage, p);
      const NameMatch nearest = ProgramUnitNames().resolve(absent.nearest);
      ASSERT_EQ(nearest.kind, NameMatch::Kind::Found);
      EXPECT_EQ(nearest.units[0].page, p);
    }
  }
}

}  // namespace
}  // namespace welmiar::query
