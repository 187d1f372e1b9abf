// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ten quantities and their converter pages as data: everything the
// window needs to build a page, everything the procedure needs to convert on
// it, and every name a unit goes by.
#pragma once

#include <compare>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "engine/conversion.h"

namespace welmiar {

// The Polish forms of a unit's name: the four a sentence about an amount
// needs ("1 metr", "2 metry", "5 metrów", "2,5 metra"), and the two a typed
// query asks for after "w" and "na" ("w metrach", "na tonę").  Every form is
// also a name a query may use.
struct UnitForms {
  const char* nominativeSingular;
  const char* nominativePlural;
  const char* genitivePlural;
  const char* genitiveSingular;
  const char* locativePlural;      // "w metrach", "w milach lądowych"
  const char* accusativeSingular;  // "na metr", "na tonę", "na milę lądową"
};

// One unit of a quantity.  Each quantity's file lists its units in list
// order, one Unit each: the entry, the symbols and English names, the six
// Polish forms and the other Polish names.
struct Unit {
  const char* entry;  // the list entry, exactly as both lists show it
  // The symbols and English names a typed query may use instead of the
  // entry, separated by '|' ("mi|mile|miles"); letter case matters ("MB" is
  // not "Mb").  Empty when there are none.
  const char* otherNames = "";
  UnitForms forms;
  // More Polish names a typed query may use, separated by '|': what people
  // call the unit besides its entry, with the forms they use
  // ("mila|mil|mili"), spellings dictionaries accept beside the forms
  // ("calów"), written abbreviations ("godz.", "m kw."), and the entry's
  // own spelling in the forms where the sentences spell the unit otherwise
  // ("hektopascali" beside "hektopaskali").  Empty when there are none.
  const char* polishNames = "";
};

// A name that people write for a unit no page has, and that would otherwise
// be read as a different unit ("at", the technical atmosphere, is not the
// atmosphere "atm", and its beginning would find "atmosfera").  A query that
// uses it is refused with a message that names the nearest unit there is.
struct AbsentUnit {
  const char* name;     // as people write it, letter case mattering: "at"
  const char* unit;     // what it means, marked for the catalogue with TrMark:
                        // "the technical atmosphere (98066.5 Pa)"
  const char* nearest;  // a name of the quantity's nearest unit: "atm"
};

// The other names of `unit`, in the order written: "in|inch" -> {"in", "inch"}.
std::vector<std::string_view> OtherNames(const Unit& unit);

// The Polish names of `unit` besides its forms, in the order written:
// "mila|mil" -> {"mila", "mil"}.
std::vector<std::string_view> PolishNames(const Unit& unit);

// The list entries of a run of units, in order: each unit's entry, read in
// place.  A plain random-access range rather than a standard view, so that
// every compiler and standard library the core is built with takes it.
class EntryList {
 public:
  class Iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = const char*;
    using difference_type = std::ptrdiff_t;
    using pointer = const char* const*;
    using reference = const char* const&;

    Iterator() = default;
    explicit Iterator(const Unit* unit) : m_unit(unit) {}
    reference operator*() const { return m_unit->entry; }
    pointer operator->() const { return &m_unit->entry; }
    reference operator[](difference_type n) const { return m_unit[n].entry; }
    Iterator& operator++() {
      ++m_unit;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++m_unit;
      return before;
    }
    Iterator& operator--() {
      --m_unit;
      return *this;
    }
    Iterator operator--(int) {
      Iterator before = *this;
      --m_unit;
      return before;
    }
    Iterator& operator+=(difference_type n) {
      m_unit += n;
      return *this;
    }
    Iterator& operator-=(difference_type n) {
      m_unit -= n;
      return *this;
    }
    friend Iterator operator+(Iterator i, difference_type n) { return i += n; }
    friend Iterator operator+(difference_type n, Iterator i) { return i += n; }
    friend Iterator operator-(Iterator i, difference_type n) { return i -= n; }
    friend difference_type operator-(Iterator a, Iterator b) { return a.m_unit - b.m_unit; }
    friend bool operator==(Iterator a, Iterator b) { return a.m_unit == b.m_unit; }
    friend auto operator<=>(Iterator a, Iterator b) { return a.m_unit <=> b.m_unit; }

   private:
    const Unit* m_unit = nullptr;
  };

  explicit EntryList(std::span<const Unit> units) : m_units(units) {}
  Iterator begin() const { return Iterator(m_units.data()); }
  Iterator end() const { return Iterator(m_units.data() + m_units.size()); }
  std::size_t size() const { return m_units.size(); }
  const char* operator[](std::size_t i) const { return m_units[i].entry; }

 private:
  std::span<const Unit> m_units;
};

// One quantity, one file each (tables/<quantity>.cpp): all there is to know
// about its units.
struct Quantity {
  const char* caption;          // the page's tab caption, e.g. "Długość"
  std::span<const Unit> units;  // in list order
  // The entries the two lists show at start, written as the entries are.
  const char* firstStartEntry;
  const char* secondStartEntry;
  ConversionTable table;
  // Names of units of this quantity that no page has (see AbsentUnit).
  std::span<const AbsentUnit> absentUnits = {};

  // The entries of both lists, in order: each unit's entry.
  EntryList entries() const { return EntryList(units); }
};

// True when both start selections of `quantity` are entries of its units.
// Each quantity file asserts it at compile time, so that a start selection
// that names no entry cannot leave a list with nothing selected.
constexpr bool StartSelectionsAreEntries(const Quantity& quantity) {
  bool first = false;
  bool second = false;
  for (const Unit& unit : quantity.units) {
    const std::string_view entry(unit.entry);
    first = first || entry == quantity.firstStartEntry;
    second = second || entry == quantity.secondStartEntry;
  }
  return first && second;
}

extern const Quantity kLength;
extern const Quantity kMass;
extern const Quantity kEnergy;
extern const Quantity kPower;
extern const Quantity kTime;
extern const Quantity kSpeed;
extern const Quantity kArea;
extern const Quantity kDataSize;
extern const Quantity kPressure;
extern const Quantity kVolume;

// Object names of a page's controls, as the window names them.
struct PageControls {
  const char* tabSheet;
  const char* panel;
  const char* firstList;
  const char* secondList;
  const char* inputEdit;
  const char* spinner;
  const char* resultEdit;
  const char* button;
  // The labels of the two lists, the input edit and the result edit; their
  // numbers need not follow that order ("Label9", "Label12", "Label10",
  // "Label11" on the Energy page).
  const char* firstLabel;
  const char* secondLabel;
  const char* valueLabel;
  const char* resultLabel;
};

// Object names of the About tab's controls (the tab sheet comes first in the
// tab row, before the converter pages).
struct AboutControls {
  const char* tabSheet;
  const char* panel;
  const char* icon;
  const char* name;         // the program's name in bold
  const char* version;      // "wersja 0.9.5"
  const char* description;  // the wrapped description
  const char* linkLead;     // "Najnowsza wersja zawsze na"
  const char* webLink;
  const char* rightsNotice;
};

inline constexpr AboutControls kAboutControls{
    .tabSheet = "TabSheet7",
    .panel = "Panel7",
    .icon = "Image1",
    .name = "Label25",
    .version = "Label26",
    .description = "Label27",
    .linkLead = "Label28",
    .webLink = "Label29",
    .rightsNotice = "Label30",
};

// One converter page: its controls and the quantity it converts.
struct PageDescription : PageControls {
  const Quantity* quantity;
  // The list positions selected at start (-1 for none), counted from 0.
  int firstStartIndex;
  int secondStartIndex;

  const char* caption() const { return quantity->caption; }
  auto entries() const { return quantity->entries(); }
  const ConversionTable& table() const { return quantity->table; }
};

// The page of `quantity` with the controls `controls`, its start selections
// found among its entries by the list search.  One that names no entry
// selects nothing (-1).
PageDescription DescribePage(const Quantity& quantity, const PageControls& controls);

// The ten converter pages in tab order (the About tab comes before them).
std::span<const PageDescription> ConverterPages();

}  // namespace welmiar
