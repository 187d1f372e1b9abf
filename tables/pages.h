// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ten converter pages as data: everything the window needs to build a
// page and everything the procedure needs to convert on it.
#pragma once

#include <span>
#include <string_view>

#include "engine/conversion.h"

namespace welmiar {

// The entries of a page's unit lists, in order (UTF-8).
using UnitList = std::span<const char* const>;

// One converter page.  pages.cpp names every field it fills in, so that two
// swapped names stand out.
struct PageDescription {
  const char* caption;  // tab caption, e.g. "Długość"
  // Object names of the page's controls, as the window names them.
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
  UnitList units;  // entries of both lists, in order
  int firstStart;  // selected entries at start
  int secondStart;
  ConversionTable table;
};

// The ten converter pages in tab order (the About tab comes before them).
std::span<const PageDescription> ConverterPages();

// The quantities, one file each: the unit list and the conversion table.
extern const UnitList kLengthUnits;
extern const ConversionTable kLengthTable;
extern const UnitList kMassUnits;
extern const ConversionTable kMassTable;
extern const UnitList kEnergyUnits;
extern const ConversionTable kEnergyTable;
extern const UnitList kPowerUnits;
extern const ConversionTable kPowerTable;
extern const UnitList kTimeUnits;
extern const ConversionTable kTimeTable;
extern const UnitList kSpeedUnits;
extern const ConversionTable kSpeedTable;
extern const UnitList kAreaUnits;
extern const ConversionTable kAreaTable;
extern const UnitList kDataSizeUnits;
extern const ConversionTable kDataSizeTable;
extern const UnitList kPressureUnits;
extern const ConversionTable kPressureTable;
extern const UnitList kVolumeUnits;
extern const ConversionTable kVolumeTable;

}  // namespace welmiar
