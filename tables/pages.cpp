// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ten converter pages in tab order, with the designer names of their
// controls; everything about their units is in the quantity's own file.
#include "tables/pages.h"

namespace welmiar {

namespace {

// "a|b" -> {"a", "b"}; none for an empty or missing text.
std::vector<std::string_view> SplitNames(const char* text) {
  // The names are views into the text, not copies, so they are valid only as long as it is. The
  // unit tables pass string literals, which live until the program ends.
  std::vector<std::string_view> names;
  // A string_view must not be built from a null pointer, so a missing text becomes an empty view
  // and the loop below does not run at all.
  std::string_view rest = text == nullptr ? std::string_view() : std::string_view(text);
  // A bar at the very end adds no name, because nothing is left after it: "a|" gives just "a". A
  // bar at the start or two in a row do add an empty name: "a||b" gives "a", "" and "b".
  while (!rest.empty()) {
    const std::size_t bar = rest.find('|');
    // Without a further bar the length is npos, which substr cuts down to what is left, so the
    // last name needs no case of its own.
    names.push_back(rest.substr(0, bar));
    // Must come before the step below: npos + 1 wraps round to 0, nothing would be removed, and
    // the last name would be added without end.
    if (bar == std::string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }
  return names;
}

}  // namespace

// The names keep the order, letter case and inner spaces they have in the table:
// "kWh|kilowatt-hour|kilowatt hour" gives three names, the last one with its space.
std::vector<std::string_view> OtherNames(const Unit& unit) {
  return SplitNames(unit.otherNames);
}

// Many units set no such names and get an empty list; the joule gives the one name "dżulów".
std::vector<std::string_view> PolishNames(const Unit& unit) {
  return SplitNames(unit.polishNames);
}

// The result keeps the address of the quantity, so the quantity must outlive it. The ones passed
// below are namespace-scope objects, which do.
PageDescription DescribePage(const Quantity& quantity, const PageControls& controls) {
  // The values go in by position, so their order has to follow the members of PageDescription.
  // Start units are found by name rather than by a stored number, so reordering a unit table needs
  // no change here. When both start entries are the same, as in kEnergy, both lookups give the
  // same answer.
  return {controls, &quantity, FindStringExact(quantity.entries(), quantity.firstStartEntry),
          FindStringExact(quantity.entries(), quantity.secondStartEntry)};
}

// The order of the array is the order of the pages, and the control names cannot be worked out
// from it. The numbers skip TabSheet7, so the seventh page has TabSheet8 and Panel8 but UpDown7
// and Button7. Labels differ too: mass numbers first, second, value and result as 5, 6, 7, 8,
// while energy has 9, 12, 10, 11. A new page therefore needs every name written out. The language
// runs the initialiser of a local static once, even when several threads make the first call
// together.
std::span<const PageDescription> ConverterPages() {
  // Built on first use: the start selections are looked up by name.
  static const PageDescription pages[] = {
      DescribePage(kLength,
                   {
                       .tabSheet = "TabSheet1",
                       .panel = "Panel1",
                       .firstList = "Dlugosc1",
                       .secondList = "Dlugosc2",
                       .inputEdit = "Edit1",
                       .spinner = "UpDown1",
                       .resultEdit = "Edit2",
                       .button = "Button1",
                       .firstLabel = "Label1",
                       .secondLabel = "Label2",
                       .valueLabel = "Label3",
                       .resultLabel = "Label4",
                   }),
      DescribePage(kMass,
                   {
                       .tabSheet = "TabSheet2",
                       .panel = "Panel2",
                       .firstList = "Masa1",
                       .secondList = "Masa2",
                       .inputEdit = "Edit3",
                       .spinner = "UpDown2",
                       .resultEdit = "Edit4",
                       .button = "Button2",
                       .firstLabel = "Label5",
                       .secondLabel = "Label6",
                       .valueLabel = "Label7",
                       .resultLabel = "Label8",
                   }),
      DescribePage(kEnergy,
                   {
                       .tabSheet = "TabSheet3",
                       .panel = "Panel3",
                       .firstList = "Energia1",
                       .secondList = "Energia2",
                       .inputEdit = "Edit5",
                       .spinner = "UpDown3",
                       .resultEdit = "Edit6",
                       .button = "Button3",
                       .firstLabel = "Label9",
                       .secondLabel = "Label12",
                       .valueLabel = "Label10",
                       .resultLabel = "Label11",
                   }),
      DescribePage(kPower,
                   {
                       .tabSheet = "TabSheet4",
                       .panel = "Panel4",
                       .firstList = "Moc1",
                       .secondList = "Moc2",
                       .inputEdit = "Edit7",
                       .spinner = "UpDown4",
                       .resultEdit = "Edit8",
                       .button = "Button4",
                       .firstLabel = "Label13",
                       .secondLabel = "Label16",
                       .valueLabel = "Label14",
                       .resultLabel = "Label15",
                   }),
      DescribePage(kTime,
                   {
                       .tabSheet = "TabSheet5",
                       .panel = "Panel5",
                       .firstList = "Czas1",
                       .secondList = "Czas2",
                       .inputEdit = "Edit9",
                       .spinner = "UpDown5",
                       .resultEdit = "Edit10",
                       .button = "Button5",
                       .firstLabel = "Label17",
                       .secondLabel = "Label20",
                       .valueLabel = "Label18",
                       .resultLabel = "Label19",
                   }),
      DescribePage(kSpeed,
                   {
                       .tabSheet = "TabSheet6",
                       .panel = "Panel6",
                       .firstList = "Predkosc1",
                       .secondList = "Predkosc2",
                       .inputEdit = "Edit11",
                       .spinner = "UpDown6",
                       .resultEdit = "Edit12",
                       .button = "Button6",
                       .firstLabel = "Label21",
                       .secondLabel = "Label24",
                       .valueLabel = "Label22",
                       .resultLabel = "Label23",
                   }),
      DescribePage(kArea,
                   {
                       .tabSheet = "TabSheet8",
                       .panel = "Panel8",
                       .firstList = "Powierzchnia1",
                       .secondList = "Powierzchnia2",
                       .inputEdit = "Edit13",
                       .spinner = "UpDown7",
                       .resultEdit = "Edit14",
                       .button = "Button7",
                       .firstLabel = "Label31",
                       .secondLabel = "Label34",
                       .valueLabel = "Label32",
                       .resultLabel = "Label33",
                   }),
      DescribePage(kDataSize,
                   {
                       .tabSheet = "TabSheet9",
                       .panel = "Panel9",
                       .firstList = "Komputerowe1",
                       .secondList = "Komputerowe2",
                       .inputEdit = "Edit15",
                       .spinner = "UpDown8",
                       .resultEdit = "Edit16",
                       .button = "Button8",
                       .firstLabel = "Label35",
                       .secondLabel = "Label36",
                       .valueLabel = "Label37",
                       .resultLabel = "Label38",
                   }),
      DescribePage(kPressure,
                   {
                       .tabSheet = "TabSheet10",
                       .panel = "Panel10",
                       .firstList = "Cisnienie1",
                       .secondList = "Cisnienie2",
                       .inputEdit = "Edit17",
                       .spinner = "UpDown9",
                       .resultEdit = "Edit18",
                       .button = "Button9",
                       .firstLabel = "Label39",
                       .secondLabel = "Label41",
                       .valueLabel = "Label40",
                       .resultLabel = "Label42",
                   }),
      DescribePage(kVolume,
                   {
                       .tabSheet = "TabSheet11",
                       .panel = "Panel11",
                       .firstList = "Objetosc1",
                       .secondList = "Objetosc2",
                       .inputEdit = "Edit19",
                       .spinner = "UpDown10",
                       .resultEdit = "Edit20",
                       .button = "Button10",
                       .firstLabel = "Label43",
                       .secondLabel = "Label46",
                       .valueLabel = "Label44",
                       .resultLabel = "Label45",
                   }),
  };
  // The span points into the static array, so it stays valid after the return, and every call
  // gives the same pages. Its length comes from the array itself, so adding a page above needs no
  // count changed here.
  return pages;
}

}  // namespace welmiar
