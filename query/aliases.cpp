// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Symbols and English names per quantity.  The data-size page counts in
// powers of two (a kilobajt is 1024 bytes), so the binary symbols KiB, MiB
// and GiB name its entries exactly.
#include "query/aliases.h"

namespace welmiar::query {

namespace {

// Each row repeats the list entry, so one unit takes as many names as it has rows. "in" is also a
// connecting word to IsConnector in query.cpp, but ReadUnits tries a connector only between two
// other words: in "2 in cm" it is the unit, and "2 in in cm" still splits into "in" and "cm".
constexpr Alias kLength[] = {
    {"cal", "in"},           {"cal", "inch"},           {"cal", "inches"},
    {"centymetr", "cm"},     {"centymetr", "centimetre"}, {"centymetr", "centimeter"},
    {"decymetr", "dm"},      {"decymetr", "decimetre"}, {"decymetr", "decimeter"},
    {"kilometr", "km"},      {"kilometr", "kilometre"}, {"kilometr", "kilometer"},
    {"metr", "m"},           {"metr", "metre"},         {"metr", "meter"},
    {"mila lądowa", "mi"},   {"mila lądowa", "mile"},   {"mila lądowa", "miles"},
    {"milimetr", "mm"},      {"milimetr", "millimetre"}, {"milimetr", "millimeter"},
    {"stopa", "ft"},         {"stopa", "foot"},         {"stopa", "feet"},
};

constexpr Alias kMass[] = {
    {"gram", "g"},      {"gram", "grams"},   {"funt", "lb"},        {"funt", "lbs"},
    {"funt", "pound"},  {"funt", "pounds"},  {"kilogram", "kg"},    {"kilogram", "kilograms"},
    {"tona", "t"},      {"tona", "tonne"},   {"tona", "tonnes"},    {"uncja", "oz"},
    {"uncja", "ounce"}, {"uncja", "ounces"},
};

// "kilowatt-hour" stays one word when a query is cut at its blanks, while "kilowatt hour" becomes
// two, which UnitWords::join puts together again with a single space. A name of several words
// therefore needs exactly one plain space between them.
constexpr Alias kEnergy[] = {
    {"dżul", "J"},
    {"dżul", "joule"},
    {"dżul", "joules"},
    {"kilokaloria", "kcal"},
    {"kilokaloria", "kilocalorie"},
    {"kilokaloria", "kilocalories"},
    {"kilowatogodzina", "kWh"},
    {"kilowatogodzina", "kilowatt-hour"},
    {"kilowatogodzina", "kilowatt hour"},
};

// "W" differs from the connecting word "w" only in letter case. As the last word of "5 KM W" it is
// never tried as a connector, so it stays the target unit.
constexpr Alias kPower[] = {
    {"wat", "W"},
    {"wat", "watt"},
    {"wat", "watts"},
    {"kilokaloria na sekundę", "kcal/s"},
    {"koń mechaniczny", "KM"},
    {"koń mechaniczny", "hp"},
    {"koń mechaniczny", "horsepower"},
};

constexpr Alias kTime[] = {
    {"sekunda", "s"},      {"sekunda", "sec"},     {"sekunda", "second"}, {"sekunda", "seconds"},
    {"minuta", "min"},     {"minuta", "minute"},   {"minuta", "minutes"}, {"godzina", "h"},
    {"godzina", "hour"},   {"godzina", "hours"},   {"doba", "d"},         {"doba", "day"},
    {"doba", "days"},
};

// Entries such as "mila na godzinę" hold the connecting word "na", so a query that spells them out
// has more ways to split. "1 mph km/h" leaves just one: FROM "mph", TO "km/h".
constexpr Alias kSpeed[] = {
    {"kilometr na godzinę", "km/h"},
    {"kilometr na godzinę", "kph"},
    {"metr na sekundę", "m/s"},
    {"mila na godzinę", "mph"},
    {"węzeł", "kn"},
    {"węzeł", "kt"},
    {"węzeł", "knot"},
    {"węzeł", "knots"},
    {"mach", "Ma"},
    {"prędkość światła", "c"},
    {"prędkość światła", "speed of light"},
};

// Squares are listed with the superscript and with a plain 2, for keyboards without "²". The digit
// at the end does no harm in "5m2": the number stops before the first letter, which leaves "m2" as
// the name.
constexpr Alias kArea[] = {
    {"ar", "a"},
    {"ar", "are"},
    {"centymetr kwadratowy", "cm²"},
    {"centymetr kwadratowy", "cm2"},
    {"hektar", "ha"},
    {"hektar", "hectare"},
    {"hektar", "hectares"},
    {"kilometr kwadratowy", "km²"},
    {"kilometr kwadratowy", "km2"},
    {"metr kwadratowy", "m²"},
    {"metr kwadratowy", "m2"},
    {"milimetr kwadratowy", "mm²"},
    {"milimetr kwadratowy", "mm2"},
};

// Letter case alone separates bits from bytes here: "kb" is kilobit and "kB" is kilobajt, "Mb" is
// megabit and "MB" is megabajt. Changing the case of a row moves its name to another unit, eight
// times larger or smaller.
constexpr Alias kDataSize[] = {
    {"bit", "b"},         {"bit", "bits"},          {"bajt", "B"},          {"bajt", "byte"},
    {"bajt", "bytes"},    {"kilobajt", "kB"},       {"kilobajt", "KiB"},    {"kilobajt", "kilobyte"},
    {"megabajt", "MB"},   {"megabajt", "MiB"},      {"megabajt", "megabyte"}, {"gigabajt", "GB"},
    {"gigabajt", "GiB"},  {"gigabajt", "gigabyte"}, {"kilobit", "kb"},     {"kilobit", "kbit"},
    {"megabit", "Mb"},    {"megabit", "Mbit"},
};

constexpr Alias kPressure[] = {
    {"atmosfera", "atm"},         {"atmosfera", "atmosphere"}, {"hektopascal", "hPa"},
    {"hektopascal", "hectopascal"}, {"pascal", "Pa"},          {"kilopascal", "kPa"},
    {"milimetry słupa rtęci", "mmHg"},
};

// Both "l" and "L", and both "ml" and "mL", have rows because names are kept apart by letter case.
constexpr Alias kVolume[] = {
    {"centymetr sześcienny", "cm³"}, {"centymetr sześcienny", "cm3"},
    {"centymetr sześcienny", "ccm"}, {"decymetr sześcienny", "dm³"},
    {"decymetr sześcienny", "dm3"},  {"galon", "gal"},
    {"galon", "gallon"},             {"galon", "gallons"},
    {"litr", "l"},                   {"litr", "L"},
    {"litr", "litre"},               {"litr", "liter"},
    {"metr sześcienny", "m³"},       {"metr sześcienny", "m3"},
    {"mililitr", "ml"},              {"mililitr", "mL"},
    {"mililitr", "millilitre"},      {"mililitr", "milliliter"},
};

// Pairs each table with its page's caption, in tab order. The spans take their lengths from the
// arrays, so a new row needs no count changed; a new table needs an entry here to be seen outside.
constexpr PageAliases kTables[] = {
    {"Długość", kLength}, {"Masa", kMass},          {"Energia", kEnergy},
    {"Moc", kPower},      {"Czas", kTime},          {"Prędkość", kSpeed},
    {"Powierzchnia", kArea}, {"Komputerowe", kDataSize}, {"Ciśnienie", kPressure},
    {"Objętość", kVolume},
};

}  // namespace

// The span views static storage, so it stays valid for the whole run and nothing is copied.
std::span<const PageAliases> AliasTables() { return kTables; }

}  // namespace welmiar::query
