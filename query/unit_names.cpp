// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/unit_names.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "tables/pages.h"

namespace welmiar::query {

namespace {

using Refs = std::vector<UnitRef>;
using NameMap = std::unordered_map<std::string, Refs>;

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

void Add(Refs& refs, UnitRef ref) {
  if (std::find(refs.begin(), refs.end(), ref) == refs.end()) refs.push_back(ref);
}

const char* EntryName(UnitRef ref) { return ConverterPages()[ref.page].units[ref.index]; }

// Every name of every entry, built once.
class NameIndex {
 public:
  NameIndex() {
    const auto pages = ConverterPages();
    for (int p = 0; p < static_cast<int>(pages.size()); ++p) {
      for (int i = 0; i < static_cast<int>(pages[p].units.size()); ++i) {
        const std::string name = pages[p].units[i];
        // A list that repeats a name is searched from the top.
        if (std::find_if(m_exact[name].begin(), m_exact[name].end(), [p](const UnitRef& r) {
              return r.page == p;
            }) != m_exact[name].end()) {
          continue;
        }
        Add(m_exact[name], {p, i});
        Add(m_folded[FoldName(name)], {p, i});
        m_prefixes.push_back({FoldName(name), {p, i}});
      }
    }
    for (int p = 0; p < static_cast<int>(pages.size()); ++p) {
      const auto units = pages[p].quantity->units;
      for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        for (const std::string_view name : OtherNames(units[i])) {
          Add(m_alias[std::string(name)], {p, i});
          Add(m_foldedAlias[FoldName(name)], {p, i});
        }
      }
    }
  }

  NameMatch resolve(std::string_view name) const {
    const std::string text(name);
    if (const Refs* refs = find(m_exact, text)) return Match(*refs);
    if (const Refs* refs = find(m_alias, text)) return Match(*refs);
    const std::string folded = FoldName(name);
    if (const Refs* refs = find(m_folded, folded)) return Match(*refs);
    if (const Refs* refs = find(m_foldedAlias, folded)) return Match(*refs);
    Refs refs;
    if (!folded.empty()) {
      for (const auto& [entry, ref] : m_prefixes) {
        if (entry.starts_with(folded)) Add(refs, ref);
      }
    }
    return Match(refs);
  }

 private:
  static const Refs* find(const NameMap& map, const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() || it->second.empty() ? nullptr : &it->second;
  }

  // One unit when every entry found has the same text (a name that several
  // pages share), otherwise a choice.
  static NameMatch Match(Refs refs) {
    NameMatch match;
    if (refs.empty()) return match;
    std::sort(refs.begin(), refs.end(), [](const UnitRef& a, const UnitRef& b) {
      return a.page != b.page ? a.page < b.page : a.index < b.index;
    });
    const bool one = std::all_of(refs.begin(), refs.end(), [&](const UnitRef& r) {
      return std::strcmp(EntryName(r), EntryName(refs.front())) == 0;
    });
    match.kind = one ? NameMatch::Kind::Found : NameMatch::Kind::Ambiguous;
    match.units = std::move(refs);
    return match;
  }

  NameMap m_exact;
  NameMap m_alias;
  NameMap m_folded;
  NameMap m_foldedAlias;
  std::vector<std::pair<std::string, UnitRef>> m_prefixes;
};

const NameIndex& Names() {
  static const NameIndex index;
  return index;
}

// "'mili' is ambiguous: milimetr (Długość), mililitr (Objętość)"
std::string AmbiguityText(std::string_view name, const Refs& candidates) {
  std::string text = Quoted(name) + " is ambiguous: ";
  const char* separator = "";
  for (const UnitRef& r : candidates) {
    text += separator;
    text += EntryName(r);
    text += " (";
    text += ConverterPages()[r.page].caption;
    text += ')';
    separator = ", ";
  }
  return text;
}

// "'km' (kilometr)", or just "'metr'" when the name is the entry itself.
std::string NamedUnit(std::string_view name, UnitRef ref) {
  std::string text = Quoted(name);
  if (name != EntryName(ref)) {
    text += " (";
    text += EntryName(ref);
    text += ')';
  }
  return text;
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

NameMatch ResolveName(std::string_view name) { return Names().resolve(name); }

std::string Quoted(std::string_view name) {
  std::string text = "'";
  text += name;
  text += '\'';
  return text;
}

void AddPages(std::vector<int>& pages, std::span<const UnitRef> units) {
  for (const UnitRef& r : units) {
    if (std::find(pages.begin(), pages.end(), r.page) == pages.end()) pages.push_back(r.page);
  }
}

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

PairMatch UnknownPair(std::string_view from, std::span<const UnitRef> fromUnits,
                      std::string_view to, std::span<const UnitRef> toUnits) {
  PairMatch pair;
  pair.status = PairMatch::Status::Unknown;
  if (fromUnits.empty() && toUnits.empty()) {
    pair.problem = from == to ? "unknown unit " + Quoted(from)
                              : "unknown units " + Quoted(from) + " and " + Quoted(to);
    for (int p = 0; p < static_cast<int>(ConverterPages().size()); ++p) pair.pagesToShow.push_back(p);
  } else {
    pair.problem = "unknown unit " + Quoted(fromUnits.empty() ? from : to);
    AddPages(pair.pagesToShow, fromUnits.empty() ? toUnits : fromUnits);
  }
  return pair;
}

PairMatch ResolvePair(std::string_view from, std::string_view to) {
  using Kind = NameMatch::Kind;
  const NameMatch a = ResolveName(from);
  const NameMatch b = ResolveName(to);
  if (a.kind == Kind::Unknown || b.kind == Kind::Unknown) {
    const auto known = [](const NameMatch& m) {
      return m.kind == Kind::Unknown ? std::span<const UnitRef>() : std::span<const UnitRef>(m.units);
    };
    return UnknownPair(from, known(a), to, known(b));
  }
  PairMatch pair;
  if (a.kind == Kind::Ambiguous || b.kind == Kind::Ambiguous) {
    pair.status = PairMatch::Status::Ambiguous;
    if (a.kind == Kind::Ambiguous) pair.problem = AmbiguityText(from, a.units);
    if (b.kind == Kind::Ambiguous && !(a.kind == Kind::Ambiguous && from == to)) {
      if (!pair.problem.empty()) pair.problem += "; ";
      pair.problem += AmbiguityText(to, b.units);
    }
    return pair;
  }
  if (FindPageOfBoth(a.units, b.units, pair)) return pair;
  pair.status = PairMatch::Status::DifferentQuantities;
  pair.problem = NamedUnit(from, a.units.front()) + " and " + NamedUnit(to, b.units.front()) +
                 " measure different quantities: " + ConverterPages()[a.units.front().page].caption +
                 " and " + ConverterPages()[b.units.front().page].caption;
  AddPages(pair.pagesToShow, a.units);
  AddPages(pair.pagesToShow, b.units);
  return pair;
}

}  // namespace welmiar::query
