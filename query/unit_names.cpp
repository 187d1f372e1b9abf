// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/unit_names.h"

#include <algorithm>
#include <cstring>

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

template <typename Map>
void Add(Map& map, std::string key, UnitRef ref) {
  auto& refs = map[std::move(key)].units;
  if (std::find(refs.begin(), refs.end(), ref) == refs.end()) refs.push_back(ref);
}

// The names a unit goes by besides its list entry: its symbols and English
// names, and the Polish forms a count asks of it ("2 metry", "5 metrów",
// "2,5 metra"), so that "5 metrów na cm" reads as people write it.
std::vector<std::string_view> NamesBesideTheEntry(const Unit& unit) {
  std::vector<std::string_view> names = OtherNames(unit);
  const UnitForms& f = unit.forms;
  for (const char* form :
       {f.nominativeSingular, f.nominativePlural, f.genitivePlural, f.genitiveSingular}) {
    if (form != nullptr && *form != '\0' && std::string_view(form) != unit.entry) {
      names.emplace_back(form);
    }
  }
  return names;
}

int WordCount(std::string_view name) {
  const std::string folded = FoldName(name);
  return folded.empty() ? 0 : 1 + static_cast<int>(std::count(folded.begin(), folded.end(), ' '));
}

// "'name'"
std::string Quoted(std::string_view name) {
  std::string text = "'";
  text += name;
  text += '\'';
  return text;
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
    if (c == ' ' || c == '\t') {
      space = !out.empty();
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
    for (int i = 0; i < static_cast<int>(pages[p].units.size()); ++i) {
      const std::string name = pages[p].units[i];
      // A list that repeats a name is searched from the top.
      if (const Candidates* seen = find(m_exact, name)) {
        if (std::any_of(seen->units.begin(), seen->units.end(),
                        [p](const UnitRef& r) { return r.page == p; })) {
          continue;
        }
      }
      Add(m_exact, name, {p, i});
      const std::string folded = FoldName(name);
      Add(m_folded, folded, {p, i});
      for (std::size_t n = 1; n <= folded.size(); ++n)
        Add(m_beginnings, folded.substr(0, n), {p, i});
      m_mostWords = std::max(m_mostWords, WordCount(name));
    }
    const auto units = pages[p].quantity->units;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
      for (const std::string_view name : NamesBesideTheEntry(units[i])) {
        Add(m_alias, std::string(name), {p, i});
        Add(m_foldedAlias, FoldName(name), {p, i});
        m_mostWords = std::max(m_mostWords, WordCount(name));
      }
    }
  }
  // In page and list order; one unit when every entry found has the same
  // text (a name that several pages share), otherwise a choice.
  for (NameMap* map : {&m_exact, &m_alias, &m_folded, &m_foldedAlias, &m_beginnings}) {
    for (auto& [name, candidates] : *map) {
      auto& refs = candidates.units;
      std::sort(refs.begin(), refs.end(), [](const UnitRef& a, const UnitRef& b) {
        return a.page != b.page ? a.page < b.page : a.index < b.index;
      });
      candidates.oneUnit = std::all_of(refs.begin(), refs.end(), [&](const UnitRef& r) {
        return std::strcmp(entry(r), entry(refs.front())) == 0;
      });
    }
  }
}

const UnitNames::Candidates* UnitNames::find(const NameMap& map, std::string_view key) {
  const auto it = map.find(key);
  return it == map.end() || it->second.units.empty() ? nullptr : &it->second;
}

const char* UnitNames::entry(UnitRef ref) const {
  return m_pages[ref.page].units[ref.index];
}

NameMatch UnitNames::resolve(std::string_view name) const {
  const auto match = [](const Candidates& c) {
    return NameMatch{c.oneUnit ? NameMatch::Kind::Found : NameMatch::Kind::Ambiguous, c.units};
  };
  if (const Candidates* c = find(m_exact, name)) return match(*c);
  if (const Candidates* c = find(m_alias, name)) return match(*c);
  const std::string folded = FoldName(name);
  if (const Candidates* c = find(m_folded, folded)) return match(*c);
  if (const Candidates* c = find(m_foldedAlias, folded)) return match(*c);
  if (const Candidates* c = find(m_beginnings, folded)) return match(*c);
  return {};
}

// "'mili' is ambiguous: milimetr (Długość), mililitr (Objętość)"
std::string UnitNames::ambiguity(std::string_view name, std::span<const UnitRef> candidates) const {
  std::string text = Quoted(name) + " is ambiguous: ";
  const char* separator = "";
  for (const UnitRef& r : candidates) {
    text += separator;
    text += entry(r);
    text += " (";
    text += m_pages[r.page].caption;
    text += ')';
    separator = ", ";
  }
  return text;
}

// "'km' (kilometr)", or just "'metr'" when the name is the entry itself.
std::string UnitNames::namedUnit(std::string_view name, UnitRef ref) const {
  std::string text = Quoted(name);
  if (name != entry(ref)) {
    text += " (";
    text += entry(ref);
    text += ')';
  }
  return text;
}

// Unknown, for names of which at least one has no entries: "unknown unit
// 'metry'" showing the known name's pages, or "unknown units 'a' and 'b'"
// showing every page.
PairMatch UnitNames::unknownPair(std::string_view from, std::span<const UnitRef> fromUnits,
                                 std::string_view to, std::span<const UnitRef> toUnits) const {
  PairMatch pair;
  pair.status = PairMatch::Status::Unknown;
  if (fromUnits.empty() && toUnits.empty()) {
    pair.problem = from == to ? "unknown unit " + Quoted(from)
                              : "unknown units " + Quoted(from) + " and " + Quoted(to);
    for (int p = 0; p < static_cast<int>(m_pages.size()); ++p) pair.pagesToShow.push_back(p);
  } else {
    pair.problem = "unknown unit " + Quoted(fromUnits.empty() ? from : to);
    AddPages(pair.pagesToShow, fromUnits.empty() ? toUnits : fromUnits);
  }
  return pair;
}

PairMatch UnitNames::resolvePair(std::string_view from, std::string_view to) const {
  using Kind = NameMatch::Kind;
  const NameMatch a = resolve(from);
  const NameMatch b = resolve(to);
  if (a.kind == Kind::Unknown || b.kind == Kind::Unknown) {
    const auto known = [](const NameMatch& m) {
      return m.kind == Kind::Unknown ? std::span<const UnitRef>() : m.units;
    };
    return unknownPair(from, known(a), to, known(b));
  }
  PairMatch pair;
  if (a.kind == Kind::Ambiguous || b.kind == Kind::Ambiguous) {
    pair.status = PairMatch::Status::Ambiguous;
    if (a.kind == Kind::Ambiguous) pair.problem = ambiguity(from, a.units);
    if (b.kind == Kind::Ambiguous && !(a.kind == Kind::Ambiguous && from == to)) {
      if (!pair.problem.empty()) pair.problem += "; ";
      pair.problem += ambiguity(to, b.units);
    }
    return pair;
  }
  if (FindPageOfBoth(a.units, b.units, pair)) return pair;
  pair.status = PairMatch::Status::DifferentQuantities;
  pair.problem = namedUnit(from, a.units.front()) + " and " + namedUnit(to, b.units.front()) +
                 " measure different quantities: " + m_pages[a.units.front().page].caption +
                 " and " + m_pages[b.units.front().page].caption;
  AddPages(pair.pagesToShow, a.units);
  AddPages(pair.pagesToShow, b.units);
  return pair;
}

bool UnitNames::isWholeName(std::string_view name) const {
  if (find(m_exact, name) || find(m_alias, name)) return true;
  const std::string folded = FoldName(name);
  return find(m_folded, folded) || find(m_foldedAlias, folded);
}

const UnitNames& ProgramUnitNames() {
  static const UnitNames names;
  return names;
}

}  // namespace welmiar::query
