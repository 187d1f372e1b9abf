// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding list entries by the names people type: the exact entry, the entry
// without regard to letter case and Polish letters, a unique beginning of an
// entry, or a symbol, English name or Polish form ("metrów", "cala") from the
// quantity files.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tables/pages.h"

namespace welmiar::query {

// A list entry: the converter page (its position among the pages of the
// UnitNames that found it) and the entry's position in that page's lists.
struct UnitRef {
  int page;
  int index;
  friend bool operator==(const UnitRef&, const UnitRef&) = default;
};

// Lower-case ASCII letters, the Polish letters without their marks
// ("Ł" -> "l", "ż" -> "z"), runs of spaces and tabs as one space, none at
// either end.  Other bytes are kept.  "Mila  Lądowa " -> "mila ladowa".
std::string FoldName(std::string_view name);

struct NameMatch {
  enum class Kind { Found, Ambiguous, Unknown };
  Kind kind = Kind::Unknown;
  // Found: the entries of the one unit (several only where pages share a
  // name).  Ambiguous: the candidates in page and list order.  Points into
  // the UnitNames that found them.
  std::span<const UnitRef> units;
};

// What a pair of names comes to.
struct PairMatch {
  enum class Status { Ok, Unknown, Ambiguous, DifferentQuantities };
  Status status = Status::Unknown;
  int page = -1;  // Ok: the page whose lists hold both units
  int first = -1;
  int second = -1;
  // Not Ok: the message, and the pages whose units it should show (every
  // page when no name is known at all).
  std::string problem;
  std::vector<int> pagesToShow;
};

// Every name of every unit of some converter pages: the list entries and the
// other names their quantities give them.  Built once; finding a name that is
// written exactly as an entry, symbol or English name allocates nothing.
class UnitNames {
 public:
  explicit UnitNames(std::span<const PageDescription> pages = ConverterPages());
  UnitNames(const UnitNames&) = delete;
  UnitNames& operator=(const UnitNames&) = delete;

  std::span<const PageDescription> pages() const { return m_pages; }

  // Tries, in this order, and stops at the first step that finds anything:
  //   1. an entry exactly as written ("mila lądowa");
  //   2. a symbol, English name or Polish form exactly as written ("MB",
  //      "Mb", "in", "metrów", "mil lądowych");
  //   3. an entry, folded ("MILA LADOWA", "dzul");
  //   4. a symbol, English name or Polish form, folded ("KWH", "metrow"; "mb"
  //      is megabajt or megabit);
  //   5. the one entry whose folded text begins with the folded name
  //      ("kilowato"; "mili" begins four entries and is ambiguous).
  NameMatch resolve(std::string_view name) const;

  // Resolves FROM and TO and finds the first page that holds both.  On the
  // program's pages:
  //   "in", "cm"    -> Ok on the length page, first 0 ("cal"), second 1.
  //   "mili", "cm"  -> Ambiguous: "'mili' is ambiguous: milimetr (Długość), ...".
  //   "km", "h"     -> DifferentQuantities: "'km' (kilometr) and 'h' (godzina)
  //                    measure different quantities: Długość and Czas".
  //   "metrz", "m"  -> Unknown: "unknown unit 'metrz'", showing the length page.
  PairMatch resolvePair(std::string_view from, std::string_view to) const;

  // Whether resolve finds `name` as a whole name (steps 1 to 4), not only as
  // the beginning of an entry: "mila lądowa", "mi", "METROW" but not "mila l".
  bool isWholeName(std::string_view name) const;

  // The most words any name of a unit has: FROM and TO of a typed query
  // never need more.
  int mostWords() const { return m_mostWords; }

 private:
  // The entries a name stands for, in page and list order, and whether they
  // are all the same text (one unit that several pages share).
  struct Candidates {
    std::vector<UnitRef> units;
    bool oneUnit = true;
  };
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
      return std::hash<std::string_view>{}(s);
    }
  };
  using NameMap = std::unordered_map<std::string, Candidates, NameHash, std::equal_to<>>;

  static const Candidates* find(const NameMap& map, std::string_view key);
  const char* entry(UnitRef ref) const;
  std::string ambiguity(std::string_view name, std::span<const UnitRef> candidates) const;
  std::string namedUnit(std::string_view name, UnitRef ref) const;
  PairMatch unknownPair(std::string_view from, std::span<const UnitRef> fromUnits,
                        std::string_view to, std::span<const UnitRef> toUnits) const;

  std::span<const PageDescription> m_pages;
  NameMap m_exact;
  NameMap m_alias;
  NameMap m_folded;
  NameMap m_foldedAlias;
  NameMap m_beginnings;  // every beginning of every folded entry
  int m_mostWords = 1;
};

// The names of the program's ten pages, built on first use.
const UnitNames& ProgramUnitNames();

}  // namespace welmiar::query
