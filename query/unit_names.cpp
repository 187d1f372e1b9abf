// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The name tables of UnitNames, built once from the quantity files: the
// names as written and folded (every beginning of every folded entry among
// them), each with what every step of the lookup finds for it, and the
// spellings the suggestions compare; and the messages for names that find
// no single unit.
#include "query/unit_names.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/messages.h"
#include "query/nfc.h"

namespace welmiar::query {

namespace {

// The Polish letters as UTF-8, small and capital, and the letter each folds to.
struct PolishLetter {
  char lead;
  char trail;
  char folded;
};
constexpr PolishLetter kPolishLetters[] = {
    {'\xC4', '\x84', 'a'}, {'\xC4', '\x85', 'a'}, {'\xC4', '\x86', 'c'}, {'\xC4', '\x87', 'c'},
    {'\xC4', '\x98', 'e'}, {'\xC4', '\x99', 'e'}, {'\xC5', '\x81', 'l'}, {'\xC5', '\x82', 'l'},
    {'\xC5', '\x83', 'n'}, {'\xC5', '\x84', 'n'}, {'\xC3', '\x93', 'o'}, {'\xC3', '\xB3', 'o'},
    {'\xC5', '\x9A', 's'}, {'\xC5', '\x9B', 's'}, {'\xC5', '\xB9', 'z'}, {'\xC5', '\xBA', 'z'},
    {'\xC5', '\xBB', 'z'}, {'\xC5', '\xBC', 'z'},
};

template <typename Candidates>
void Add(Candidates& candidates, UnitRef ref) {
  auto& refs = candidates.units;
  if (std::find(refs.begin(), refs.end(), ref) == refs.end()) refs.push_back(ref);
}

// The names a unit goes by besides its list entry: its symbols and English
// names, its Polish forms ("2 metry", "5 metrów", "2,5 metra", "w metrach",
// "na tonę") and its other Polish names ("mil", "godz."), so that "5 metrów
// na cm" and "2 dni w godzinach" read as people write them.
std::vector<std::string_view> NamesBesideTheEntry(const Unit& unit) {
  std::vector<std::string_view> names = OtherNames(unit);
  const UnitForms& f = unit.forms;
  for (const char* form : {f.nominativeSingular, f.nominativePlural, f.genitivePlural,
                           f.genitiveSingular, f.locativePlural, f.accusativeSingular}) {
    if (form != nullptr && *form != '\0' && std::string_view(form) != unit.entry) {
      names.emplace_back(form);
    }
  }
  for (const std::string_view name : PolishNames(unit)) names.push_back(name);
  return names;
}

// The edit distance of `a` and `b` (insertions, deletions, substitutions
// and swaps of neighbouring bytes, each counting one), or `bound` + 1 when
// it is more than `bound`.  Takes O(|a| * |b|) steps, none when the lengths
// alone differ by more than the bound, and stops as soon as a row of the
// table exceeds it; `rows` is room for three rows, reused from call to call.
std::size_t BoundedDistance(std::string_view a, std::string_view b, std::size_t bound,
                            std::vector<std::size_t>& rows) {
  const std::size_t far = bound + 1;
  if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > bound) return far;
  const std::size_t width = b.size() + 1;
  rows.resize(3 * width);
  std::size_t* before = rows.data();
  std::size_t* previous = before + width;
  std::size_t* row = previous + width;
  for (std::size_t j = 0; j < width; ++j) previous[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    std::size_t least = row[0];
    for (std::size_t j = 1; j < width; ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      row[j] = std::min({previous[j] + 1, row[j - 1] + 1, previous[j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        row[j] = std::min(row[j], before[j - 2] + 1);
      }
      least = std::min(least, row[j]);
    }
    if (least > bound) return far;
    std::swap(before, previous);
    std::swap(previous, row);
  }
  return std::min(previous[b.size()], far);
}

// Which bytes occur in `text`, by their low six bits.  An edit adds at most
// one byte to a text and takes at most one away, so two texts within `n`
// edits differ by at most `n` bits each way.
std::uint64_t BytesIn(std::string_view text) {
  std::uint64_t bits = 0;
  for (const char c : text) bits |= std::uint64_t{1} << (static_cast<unsigned char>(c) & 63);
  return bits;
}

int WordCount(std::string_view name) {
  const std::string folded = FoldName(name);
  return folded.empty() ? 0 : 1 + static_cast<int>(std::count(folded.begin(), folded.end(), ' '));
}


// Adds the pages of `units` to `pages`, each once, in the order met.
void AddPages(std::vector<int>& pages, std::span<const UnitRef> units) {
  for (const UnitRef& r : units) {
    if (std::find(pages.begin(), pages.end(), r.page) == pages.end()) pages.push_back(r.page);
  }
}

// Sets `pair` Ok with the first entries of `from` and `to` (in page order)
// that lie on one page; false when no page holds both.
bool FindPageOfBoth(std::span<const UnitRef> from, std::span<const UnitRef> to, PairMatch& pair) {
  for (const UnitRef& x : from) {
    for (const UnitRef& y : to) {
      if (x.page == y.page) {
        pair.status = PairMatch::Status::Ok;
        pair.page = x.page;
        pair.first = x.index;
        pair.second = y.index;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

std::string FoldName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  bool space = false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (const std::size_t blank = BlankAt(name.substr(i)); blank != 0) {
      space = !out.empty();
      i += blank - 1;
      continue;
    }
    if (space) {
      out += ' ';
      space = false;
    }
    if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c - 'A' + 'a');
      continue;
    }
    if (i + 1 < name.size()) {
      const auto letter = std::find_if(
          std::begin(kPolishLetters), std::end(kPolishLetters),
          [&](const PolishLetter& l) { return l.lead == c && l.trail == name[i + 1]; });
      if (letter != std::end(kPolishLetters)) {
        out += letter->folded;
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

UnitNames::UnitNames(std::span<const PageDescription> pages) : m_pages(pages) {
  for (int p = 0; p < static_cast<int>(pages.size()); ++p) {
    for (int i = 0; i < static_cast<int>(pages[p].entries().size()); ++i) {
      const std::string name = pages[p].entries()[i];
      // A list that repeats a name is searched from the top.
      if (const Steps* seen = Find(m_written, name)) {
        if (std::any_of(seen->entry.units.begin(), seen->entry.units.end(),
                        [p](const UnitRef& r) { return r.page == p; })) {
          continue;
        }
      }
      Add(m_written[name].entry, {p, i});
      const std::string folded = FoldName(name);
      Add(m_folded[folded].entry, {p, i});
      for (std::size_t n = 1; n <= folded.size(); ++n)
        Add(m_folded[folded.substr(0, n)].beginning, {p, i});
      m_mostWords = std::max(m_mostWords, WordCount(name));
    }
    const auto units = pages[p].quantity->units;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
      const std::size_t firstSpelling = m_spellings.size();
      m_spellings.push_back({FoldName(units[i].entry), units[i].entry, {p, i}});
      for (const std::string_view name : NamesBesideTheEntry(units[i])) {
        Add(m_written[std::string(name)].otherName, {p, i});
        std::string folded = FoldName(name);
        Add(m_folded[folded].otherName, {p, i});
        // A spelling the unit has already ("milą" after "mila") adds nothing.
        if (std::none_of(m_spellings.begin() + firstSpelling, m_spellings.end(),
                         [&](const Spelling& s) { return s.folded == folded; })) {
          m_spellings.push_back({std::move(folded), name, {p, i}});
        }
        m_mostWords = std::max(m_mostWords, WordCount(name));
      }
    }
    // A page met earlier keeps a name of an absent unit it shares.
    for (const AbsentUnit& absent : pages[p].quantity->absentUnits) {
      for (Absent* a : {&m_written[absent.name].absent, &m_folded[FoldName(absent.name)].absent}) {
        if (a->unit == nullptr) *a = {&absent, p};
      }
    }
  }
  for (Spelling& s : m_spellings) {
    m_longestSpelling = std::max(m_longestSpelling, s.folded.size());
    s.bytes = BytesIn(s.folded);
  }
  // In page and list order; one unit when every entry found has the same
  // text (a name that several pages share), otherwise a choice.
  for (NameMap* map : {&m_written, &m_folded}) {
    for (auto& [name, steps] : *map) {
      for (Candidates* candidates : {&steps.entry, &steps.otherName, &steps.beginning}) {
        auto& refs = candidates->units;
        std::sort(refs.begin(), refs.end(), [](const UnitRef& a, const UnitRef& b) {
          return a.page != b.page ? a.page < b.page : a.index < b.index;
        });
        candidates->oneUnit = std::all_of(refs.begin(), refs.end(), [&](const UnitRef& r) {
          return std::strcmp(entry(r), entry(refs.front())) == 0;
        });
      }
    }
  }
}

const UnitNames::Steps* UnitNames::Find(const NameMap& map, std::string_view key) {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

const char* UnitNames::entry(UnitRef ref) const {
  return m_pages[ref.page].entries()[ref.index];
}

NameMatch UnitNames::resolve(std::string_view name) const {
  const auto match = [](const Candidates& c) {
    return NameMatch{c.oneUnit ? NameMatch::Kind::Found : NameMatch::Kind::Ambiguous, c.units};
  };
  const auto absent = [](const Absent& a) {
    NameMatch m;
    m.kind = NameMatch::Kind::Absent;
    m.absent = a.unit;
    m.absentPage = a.page;
    return m;
  };
  if (const Steps* s = Find(m_written, name)) {
    if (!s->entry.units.empty()) return match(s->entry);
    if (!s->otherName.units.empty()) return match(s->otherName);
    if (s->absent.unit) return absent(s->absent);
  }
  // Every name in the tables is in NFC, so only a name in NFC can have been
  // found so far: one that is not is read again as it is in NFC.
  std::string storage;
  if (const std::string_view nfc = InNfc(name, storage); nfc != name) return resolve(nfc);
  if (const Steps* s = Find(m_folded, FoldName(name))) {
    if (!s->entry.units.empty()) return match(s->entry);
    if (!s->otherName.units.empty()) return match(s->otherName);
    if (s->absent.unit) return absent(s->absent);
    if (!s->beginning.units.empty()) return match(s->beginning);
  }
  return {};
}

std::vector<std::string_view> UnitNames::suggestions(std::string_view name) const {
  constexpr std::size_t kMost = 3;
  std::vector<std::string_view> found;
  std::string nfc;
  const std::string folded = FoldName(InNfc(name, nfc));
  // Names of one or two letters are near too many others to suggest any.
  if (folded.size() < 3 || folded.size() > m_longestSpelling + 3) return found;
  const std::size_t bound = folded.size() <= 4 ? 1 : folded.size() <= 8 ? 2 : 3;

  // Step 1: the nearest name of each unit, in page and list order.
  struct Near {
    std::size_t distance;
    std::string_view written;
    const char* entry;
  };
  std::vector<Near> nearest;
  std::vector<std::size_t> rows;
  const std::uint64_t bytes = BytesIn(folded);
  for (const Spelling& s : m_spellings) {
    if (s.folded.size() + bound < folded.size() || folded.size() + bound < s.folded.size() ||
        static_cast<std::size_t>(std::popcount(bytes & ~s.bytes)) > bound ||
        static_cast<std::size_t>(std::popcount(s.bytes & ~bytes)) > bound) {
      continue;
    }
    const std::size_t distance = BoundedDistance(folded, s.folded, bound, rows);
    if (distance > bound) continue;
    const char* unitEntry = entry(s.unit);
    const auto same = std::find_if(nearest.begin(), nearest.end(), [&](const Near& n) {
      return std::strcmp(n.entry, unitEntry) == 0;
    });
    if (same == nearest.end()) {
      nearest.push_back({distance, s.written, unitEntry});
    } else if (distance < same->distance) {
      *same = {distance, s.written, unitEntry};
    }
  }
  // Step 2: the nearest units first; among equals, page and list order.
  std::stable_sort(nearest.begin(), nearest.end(),
                   [](const Near& a, const Near& b) { return a.distance < b.distance; });
  for (std::size_t i = 0; i < nearest.size() && i < kMost; ++i) {
    found.push_back(nearest[i].written);
  }
  return found;
}

// "'mili' is ambiguous: milimetr (Długość), mililitr (Objętość)"
std::string UnitNames::ambiguity(std::string_view name, std::span<const UnitRef> candidates) const {
  std::string list;
  const char* separator = "";
  for (const UnitRef& r : candidates) {
    list += separator;
    list += entry(r);
    list += " (";
    list += m_pages[r.page].caption();
    list += ')';
    separator = ", ";
  }
  return Format(Tr("'%s' is ambiguous: %s"), {name, list});
}

// "'km' (kilometr)", or just "'metr'" when the name is the entry itself.
std::string UnitNames::namedUnit(std::string_view name, UnitRef ref) const {
  if (name == entry(ref)) return Format(Tr("'%s'"), {name});
  return Format(Tr("'%s' (%s)"), {name, entry(ref)});
}

// "'metrz' (did you mean 'metr'?)", or just "'x'" when nothing is near.
std::string UnitNames::unknownName(std::string_view name) const {
  const std::vector<std::string_view> near = suggestions(name);
  switch (near.size()) {
    case 0:
      return Format(Tr("'%s'"), {name});
    case 1:
      return Format(Tr("'%s' (did you mean '%s'?)"), {name, near[0]});
    case 2:
      return Format(Tr("'%s' (did you mean '%s' or '%s'?)"), {name, near[0], near[1]});
    default:
      return Format(Tr("'%s' (did you mean '%s', '%s' or '%s'?)"),
                    {name, near[0], near[1], near[2]});
  }
}

// "'at' is the technical atmosphere (98066.5 Pa), which no page has; the
// nearest unit is 'atm' (atmosfera)"
std::string UnitNames::absentName(std::string_view name, const NameMatch& match) const {
  const NameMatch nearest = resolve(match.absent->nearest);
  const std::string nearestUnit = nearest.kind == NameMatch::Kind::Found
                                      ? namedUnit(match.absent->nearest, nearest.units.front())
                                      : Format(Tr("'%s'"), {match.absent->nearest});
  return Format(Tr("'%s' is %s, which no page has; the nearest unit is %s"),
                {name, Tr(match.absent->unit), nearestUnit});
}

// Unknown, for names of which at least one has no entries: "unknown unit
// 'metry'" showing the known name's pages, or "unknown units 'a' and 'b'"
// showing every page; each unknown name with its suggestions.  The name of
// a unit no page has says what it is instead, and shows its quantity's page.
// Without `explain`, the status and the pages alone.
PairMatch UnitNames::unknownPair(std::string_view from, const NameMatch& a, std::string_view to,
                                 const NameMatch& b, bool explain) const {
  using Kind = NameMatch::Kind;
  PairMatch pair;
  pair.status = PairMatch::Status::Unknown;
  const bool same = from == to;
  std::string& problem = pair.problem;
  if (!explain) {
    // No message.
  } else if (a.kind == Kind::Unknown && b.kind == Kind::Unknown && !same) {
    problem = Format(Tr("unknown units %s and %s"), {unknownName(from), unknownName(to)});
  } else {
    for (const auto& [name, match] : {std::pair{from, &a}, std::pair{to, &b}}) {
      if (match->kind != Kind::Unknown && match->kind != Kind::Absent) continue;
      if (!problem.empty()) {
        if (same) break;
        problem += "; ";
      }
      problem += match->kind == Kind::Absent ? absentName(name, *match)
                                             : Format(Tr("unknown unit %s"), {unknownName(name)});
    }
  }
  for (const NameMatch* match : {&a, &b}) {
    if (match->kind == Kind::Absent) {
      if (std::find(pair.pagesToShow.begin(), pair.pagesToShow.end(), match->absentPage) ==
          pair.pagesToShow.end()) {
        pair.pagesToShow.push_back(match->absentPage);
      }
    } else if (match->kind != Kind::Unknown) {
      AddPages(pair.pagesToShow, match->units);
    }
  }
  if (pair.pagesToShow.empty()) {
    for (int p = 0; p < static_cast<int>(m_pages.size()); ++p) pair.pagesToShow.push_back(p);
  }
  return pair;
}

PairMatch UnitNames::resolvePair(std::string_view from, std::string_view to, bool explain) const {
  using Kind = NameMatch::Kind;
  const NameMatch a = resolve(from);
  const NameMatch b = resolve(to);
  if (a.kind == Kind::Unknown || b.kind == Kind::Unknown || a.kind == Kind::Absent ||
      b.kind == Kind::Absent) {
    return unknownPair(from, a, to, b, explain);
  }
  PairMatch pair;
  if (a.kind == Kind::Ambiguous || b.kind == Kind::Ambiguous) {
    pair.status = PairMatch::Status::Ambiguous;
    if (!explain) return pair;
    if (a.kind == Kind::Ambiguous) pair.problem = ambiguity(from, a.units);
    if (b.kind == Kind::Ambiguous && !(a.kind == Kind::Ambiguous && from == to)) {
      if (!pair.problem.empty()) pair.problem += "; ";
      pair.problem += ambiguity(to, b.units);
    }
    return pair;
  }
  if (FindPageOfBoth(a.units, b.units, pair)) return pair;
  pair.status = PairMatch::Status::DifferentQuantities;
  AddPages(pair.pagesToShow, a.units);
  AddPages(pair.pagesToShow, b.units);
  if (!explain) return pair;
  pair.problem =
      Format(Tr("%s and %s measure different quantities: %s and %s"),
             {namedUnit(from, a.units.front()), namedUnit(to, b.units.front()),
              m_pages[a.units.front().page].caption(), m_pages[b.units.front().page].caption()});
  return pair;
}

bool UnitNames::isWholeName(std::string_view name) const {
  const auto whole = [](const Steps* s) {
    return s && (!s->entry.units.empty() || !s->otherName.units.empty());
  };
  if (whole(Find(m_written, name))) return true;
  std::string storage;
  if (const std::string_view nfc = InNfc(name, storage); nfc != name) return isWholeName(nfc);
  return whole(Find(m_folded, FoldName(name)));
}

const UnitNames& ProgramUnitNames() {
  static const UnitNames names;
  return names;
}

}  // namespace welmiar::query
