// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/unit_index.h"

#include <algorithm>

namespace welmiar::cli {

namespace {

void AddPage(std::vector<int>& pages, int page) {
  if (std::find(pages.begin(), pages.end(), page) == pages.end()) pages.push_back(page);
}

std::string Quoted(std::string_view name) {
  std::string text = "'";
  text += name;
  text += '\'';
  return text;
}

}  // namespace

UnitIndex::UnitIndex(std::span<const PageDescription> pages) : m_pages(pages) {
  for (int p = 0; p < static_cast<int>(pages.size()); ++p) {
    const auto& units = pages[p].units;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
      auto& refs = m_units[std::string_view(units[i])];
      // A list that repeats a name is searched from the top, as the window does.
      const bool seen =
          std::any_of(refs.begin(), refs.end(), [p](const UnitRef& r) { return r.page == p; });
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
  for (const UnitRef& x : a) {
    for (const UnitRef& y : b) {
      if (x.page == y.page) {
        pair.status = UnitPair::Status::Ok;
        pair.page = x.page;
        pair.first = x.index;
        pair.second = y.index;
        return pair;
      }
    }
  }
  if (a.empty() || b.empty()) {
    pair.status = UnitPair::Status::Unknown;
    if (a.empty() && b.empty()) {
      pair.problem = from == to ? "unknown unit " + Quoted(from)
                                : "unknown units " + Quoted(from) + " and " + Quoted(to);
      for (int p = 0; p < static_cast<int>(m_pages.size()); ++p) pair.pagesToShow.push_back(p);
    } else {
      pair.problem = "unknown unit " + Quoted(a.empty() ? from : to);
      for (const UnitRef& r : a.empty() ? b : a) AddPage(pair.pagesToShow, r.page);
    }
    return pair;
  }
  pair.status = UnitPair::Status::DifferentPages;
  pair.problem = Quoted(from) + " and " + Quoted(to) + " are on different pages";
  for (const UnitRef& r : a) AddPage(pair.pagesToShow, r.page);
  for (const UnitRef& r : b) AddPage(pair.pagesToShow, r.page);
  return pair;
}

std::string PageUnitsLine(const PageDescription& page) {
  std::string line = page.caption;
  line += ':';
  const char* separator = " ";
  for (const char* unit : page.units) {
    line += separator;
    line += unit;
    separator = ", ";
  }
  return line;
}

}  // namespace welmiar::cli
