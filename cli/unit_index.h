// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the converter page of a pair of unit names.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tables/pages.h"

namespace welmiar::cli {

// A unit entry: the page (position in tab order among the converter pages)
// and the entry's position in that page's lists.
struct UnitRef {
  int page;
  int index;
};

// What a pair of unit names comes to.
struct UnitPair {
  enum class Status { Ok, Unknown, DifferentPages };
  Status status = Status::Unknown;
  int page = -1;  // Ok: the page whose lists hold both units
  int first = -1;
  int second = -1;
  // Not Ok: the message's first line and the pages whose units it should name
  // (every page when neither name is known).
  std::string problem;
  std::vector<int> pagesToShow;
};

// Maps every unit name, exactly as the lists show it, to its entries.
class UnitIndex {
 public:
  explicit UnitIndex(std::span<const PageDescription> pages);

  // The entries named `name` (exact match, letter case significant), in tab
  // order; empty for an unknown name.
  std::span<const UnitRef> find(std::string_view name) const;

  // Resolves FROM and TO to the first page whose lists hold both.
  //   "cal", "centymetr" -> Ok on the length page, first 0, second 1.
  //   "metr", "gram"     -> DifferentPages, showing the length and mass pages.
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
