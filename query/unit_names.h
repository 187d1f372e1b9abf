// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding list entries by the names people type: the exact entry, the entry
// without regard to letter case and Polish letters, a unique beginning of an
// entry, or a symbol, English name, Polish form or other Polish name
// ("metrów", "w metrach", "na tonę", "mil", "godz.") from the quantity files.
// A name of a unit no page has ("at") is refused, and an unknown name gets
// suggestions by spelling.
#pragma once

#include <cstddef>
#include <cstdint>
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

// The bytes of the blank that starts `text`: a space, a tab, a no-break
// space or a narrow no-break space (both of which group thousands); 0 when
// `text` starts with anything else.  The one rule for what separates words,
// in a typed query and in a name (FoldName).  (Inline: the query reader asks
// it of every byte of a query.)
inline std::size_t BlankAt(std::string_view text) {
  constexpr std::string_view kNoBreakSpace = "\xC2\xA0";            // U+00A0
  constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";  // U+202F
  if (text.empty()) return 0;
  if (text[0] == ' ' || text[0] == '\t') return 1;
  if (text.starts_with(kNoBreakSpace)) return kNoBreakSpace.size();
  if (text.starts_with(kNarrowNoBreakSpace)) return kNarrowNoBreakSpace.size();
  return 0;
}

// Lower-case ASCII letters, the Polish letters without their marks
// ("Ł" -> "l", "ż" -> "z"), runs of blanks (BlankAt) as one space, none at
// either end.  Other bytes are kept.  "Mila  Lądowa " and
// "mila\u00A0lądowa" -> "mila ladowa".
std::string FoldName(std::string_view name);

struct NameMatch {
  // Absent: the name of a unit that no page has (AbsentUnit), refused.
  enum class Kind { Found, Ambiguous, Unknown, Absent };
  Kind kind = Kind::Unknown;
  // Found: the entries of the one unit (several only where pages share a
  // name).  Ambiguous: the candidates in page and list order.  Points into
  // the UnitNames that found them.
  std::span<const UnitRef> units;
  // Absent: what the name means, and the page of its quantity.
  const AbsentUnit* absent = nullptr;
  int absentPage = -1;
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

  // Tries, in this order, and stops at the first step that finds anything;
  // a name that steps 1 to 3 do not find is taken to NFC (query/nfc.h) and
  // tried again from step 1, so that "mila la\u0328dowa" (a combining
  // ogonek) is "mila lądowa":
  //   1. an entry exactly as written ("mila lądowa");
  //   2. a symbol, English name, Polish form or other Polish name exactly as
  //      written ("MB", "Mb", "KB", "in", "metrów", "w metrach" -> "metrach",
  //      "na tonę" -> "tonę", "mil", "dni", "godz.");
  //   3. the name of a unit no page has, exactly as written: Absent ("at";
  //      "Gb", while "GB" is found in step 2);
  //   4. an entry, folded ("MILA LADOWA", "dzul");
  //   5. a symbol, English name or Polish name, folded ("KWH", "metrow";
  //      "mb" is megabajt or megabit, and stays a choice);
  //   6. the name of a unit no page has, folded ("AT");
  //   7. the one entry whose folded text begins with the folded name
  //      ("kilowato"; "kilo" is kilogram by step 2, "mi" is mila lądowa by
  //      step 2, "milim" begins three entries and is ambiguous).
  NameMatch resolve(std::string_view name) const;

  // Resolves FROM and TO and finds the first page that holds both.  On the
  // program's pages:
  //   "in", "cm"    -> Ok on the length page, first 0 ("cal"), second 1.
  //   "mili", "cm"  -> Ambiguous: "'mili' is ambiguous: milimetr (Długość), ...".
  //   "km", "h"     -> DifferentQuantities: "'km' (kilometr) and 'h' (godzina)
  //                    measure different quantities: Długość and Czas".
  //   "metrz", "m"  -> Unknown: "unknown unit 'metrz' (did you mean 'metr'?)",
  //                    showing the length page.
  //   "at", "Pa"    -> Unknown: "'at' is the technical atmosphere (98066.5 Pa),
  //                    which no page has; the nearest unit is 'atm'
  //                    (atmosfera)", showing the pressure page.
  // Without `explain`, a pair that is not Ok comes without its message (and
  // so without the cost of its suggestions), its status and pagesToShow
  // set all the same: for a query reader that tries several splits of a
  // line and words only the failure it keeps.
  PairMatch resolvePair(std::string_view from, std::string_view to, bool explain = true) const;

  // Up to three names of different units spelled nearly as `name` in NFC
  // (letter case and Polish letters aside), nearest first: "metrz" ->
  // {"metr"}.  A
  // name longer than any unit's gets none; the work is bounded by the
  // number of names times the length of the longest.
  std::vector<std::string_view> suggestions(std::string_view name) const;

  // Whether resolve finds `name` as a whole name, not only as the beginning
  // of an entry: by step 1, 2, 4 or 5 ("mila lądowa", "mi", "MILA LADOWA",
  // "METROW"), not "mila l".  The names of units no page has (steps 3 and 6)
  // are no whole names here.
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
  struct Absent {
    const AbsentUnit* unit = nullptr;
    int page = -1;
  };
  // What the steps of resolve find for one name: as written, steps 1 to 3;
  // folded, steps 4 to 7.  One look-up a name serves all its steps.
  struct Steps {
    Candidates entry;      // steps 1 and 4
    Candidates otherName;  // steps 2 and 5
    Absent absent;         // steps 3 and 6
    Candidates beginning;  // step 7, folded names only
  };
  // A name as the suggestions compare it: folded, and as written.
  struct Spelling {
    std::string folded;
    std::string_view written;
    UnitRef unit;
    std::uint64_t bytes = 0;  // which bytes occur in `folded`, by their low six bits
  };
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
      return std::hash<std::string_view>{}(s);
    }
  };
  using NameMap = std::unordered_map<std::string, Steps, NameHash, std::equal_to<>>;

  static const Steps* Find(const NameMap& map, std::string_view key);
  const char* entry(UnitRef ref) const;
  std::string ambiguity(std::string_view name, std::span<const UnitRef> candidates) const;
  std::string namedUnit(std::string_view name, UnitRef ref) const;
  std::string unknownName(std::string_view name) const;
  std::string absentName(std::string_view name, const NameMatch& match) const;
  PairMatch unknownPair(std::string_view from, const NameMatch& a, std::string_view to,
                        const NameMatch& b, bool explain) const;

  std::span<const PageDescription> m_pages;
  NameMap m_written;                  // every name as written
  NameMap m_folded;                   // every name folded, and every beginning of a folded entry
  std::vector<Spelling> m_spellings;  // every name, in page and list order
  std::size_t m_longestSpelling = 0;
  int m_mostWords = 1;
};

// The names of the program's ten pages, built on first use.
const UnitNames& ProgramUnitNames();

}  // namespace welmiar::query
