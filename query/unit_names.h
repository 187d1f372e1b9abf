// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding list entries by the names people type: the exact entry, the entry
// without regard to letter case and Polish letters, a unique beginning of an
// entry, or a symbol or English name from the alias tables.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace welmiar::query {

// A list entry: the converter page (position in tab order among the ten) and
// the entry's position in that page's lists.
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
  // name).  Ambiguous: the candidates in tab and list order.
  std::vector<UnitRef> units;
};

// Tries, in this order, and stops at the first step that finds anything:
//   1. an entry exactly as written ("mila lądowa");
//   2. a symbol or English name exactly as written ("MB", "Mb", "in");
//   3. an entry, folded ("MILA LADOWA", "dzul");
//   4. a symbol or English name, folded ("KWH"; "mb" is megabajt or megabit);
//   5. the one entry whose folded text begins with the folded name
//      ("kilowato"; "mili" begins four entries and is ambiguous).
NameMatch ResolveName(std::string_view name);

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

// Resolves FROM and TO with ResolveName and finds the page that holds both.
//   "in", "cm"    -> Ok on the length page, first 0 ("cal"), second 1.
//   "mili", "cm"  -> Ambiguous: "'mili' is ambiguous: milimetr (Długość), ...".
//   "km", "h"     -> DifferentQuantities: "'km' (kilometr) and 'h' (godzina)
//                    measure different quantities: Długość and Czas".
//   "metry", "m"  -> Unknown: "unknown unit 'metry'", showing the length page.
PairMatch ResolvePair(std::string_view from, std::string_view to);

// The parts of an answer that ResolvePair shares with the command line's
// lookup of exact names, so that both find the page and word the problem alike.

// Sets `pair` Ok with the first entries of `from` and `to` (in tab order)
// that lie on one page; false when no page holds both.
bool FindPageOfBoth(std::span<const UnitRef> from, std::span<const UnitRef> to, PairMatch& pair);

// Unknown, for names of which at least one has no entries: "unknown unit
// 'metry'" showing the known name's pages, or "unknown units 'a' and 'b'"
// showing every page.
PairMatch UnknownPair(std::string_view from, std::span<const UnitRef> fromUnits,
                      std::string_view to, std::span<const UnitRef> toUnits);

// Adds the pages of `units` to `pages`, each once, in the order met.
void AddPages(std::vector<int>& pages, std::span<const UnitRef> units);

// "'name'"
std::string Quoted(std::string_view name);

}  // namespace welmiar::query
