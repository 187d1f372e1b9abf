// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/unit_index.h"

#include <algorithm>

namespace welmiar::cli {

// Indexes the pages' unit names once, so that resolve() can look up both names by hash and leave
// the matching of their entries to the query helpers. The map's keys and m_pages only refer to the
// caller's data, which must outlive the index.
UnitIndex::UnitIndex(std::span<const PageDescription> pages) : m_pages(pages) {
  for (int p = 0; p < static_cast<int>(pages.size()); ++p) {
    const auto& units = pages[p].units;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
      auto& refs = m_units[std::string_view(units[i])];
      // A list that repeats a name is searched from the top, as the window does.
      const bool seen =
          std::any_of(refs.begin(), refs.end(), [p](const UnitRef& r) { return r.page == p; });
      // A name at positions 2 and 5 of page 1 keeps only {1, 2}. Pages are visited in ascending
      // order, so the entries stay in tab order.
      if (!seen) refs.push_back({p, i});
    }
  }
}

std::span<const UnitRef> UnitIndex::find(std::string_view name) const {
  const auto it = m_units.find(name);
  if (it == m_units.end()) return {};
  return it->second;
}

UnitPair UnitIndex::resolve(std::string_view from, std::string_view to) const {
  const auto a = find(from);
  const auto b = find(to);
  UnitPair pair;
  if (query::FindPageOfBoth(a, b, pair)) return pair;
  // Tested before the different-pages answer, which therefore has entries for both names.
  if (a.empty() || b.empty()) return query::UnknownPair(from, a, to, b);
  pair.status = UnitPair::Status::DifferentQuantities;
  pair.problem = query::Quoted(from) + " and " + query::Quoted(to) + " are on different pages";
  query::AddPages(pair.pagesToShow, a);
  query::AddPages(pair.pagesToShow, b);
  return pair;
}

std::string PageUnitsLine(const PageDescription& page) {
  std::string line = page.caption;
  line += ':';
  // Becomes a comma after the first unit; a page without units gives just its caption and colon.
  const char* separator = " ";
  for (const char* unit : page.units) {
    line += separator;
    line += unit;
    separator = ", ";
  }
  return line;
}

}  // namespace welmiar::cli
