// The ten converter pages as data: everything the window needs to build a
// page and everything the procedure needs to convert on it.
#pragma once

#include <span>
#include <string_view>

#include "engine/conversion.h"

namespace welmiar {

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
  const char* firstLabel;
  const char* secondLabel;
  const char* valueLabel;
  const char* resultLabel;
  std::span<const char* const> units;  // entries of both lists, in order
  int firstStart;                      // selected entries at start
  int secondStart;
  ConversionTable table;
};

// The ten converter pages in tab order (the About tab comes before them).
std::span<const PageDescription> ConverterPages();

// The tables, one per quantity.
extern const ConversionTable kLengthTable;
extern const ConversionTable kMassTable;
extern const ConversionTable kEnergyTable;
extern const ConversionTable kPowerTable;
extern const ConversionTable kTimeTable;
extern const ConversionTable kSpeedTable;
extern const ConversionTable kAreaTable;
extern const ConversionTable kDataSizeTable;
extern const ConversionTable kPressureTable;
extern const ConversionTable kVolumeTable;

}  // namespace welmiar
