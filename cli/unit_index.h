// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the converter page of a pair of unit names.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "query/unit_names.h"
#include "tables/pages.h"

namespace welmiar::cli {

using query::UnitRef;
// Answers the same questions as the query reader's pair lookup; a pair of
// exact names on two pages is DifferentQuantities.
using UnitPair = query::PairMatch;

// Maps every unit name, exactly as the lists show it, to its entries.
class UnitIndex {
 public:
  explicit UnitIndex(std::span<const PageDescription> pages);

  // The entries named `name` (exact match, letter case significant), in tab
  // order; empty for an unknown name.
  std::span<const UnitRef> find(std::string_view name) const;

  // Resolves FROM and TO to the first page whose lists hold both.
  //   "cal", "centymetr" -> Ok on the length page, first 0, second 1.
  //   "metr", "gram"     -> DifferentQuantities, showing the length and mass pages.
  //   "metry", "cal"     -> Unknown, showing the length page.
  UnitPair resolve(std::string_view from, std::string_view to) const;

  std::span<const PageDescription> pages() const { return m_pages; }

 private:
  std::span<const PageDescription> m_pages;
  std::unordered_map<std::string_view, std::vector<UnitRef>> m_units;
};

// "Długość: cal, centymetr, decymetr, ..." - a page's caption and its units
// in list order.
std::string PageUnitsLine(const PageDescription& page);

}  // namespace welmiar::cli
