// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The locale conversion where there is no Qt (the command line on Windows):
// it reads numbers from the separators of the regional settings exactly as
// the Linux build reads them through QLocale, so that both builds accept the
// same texts and give the same values.  Needs nothing but the C++ library;
// the Linux tests hold it against QLocale text by text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace welmiar {

// A LocaleReader (see engine/number_text.h) for a locale given by its
// decimal separator, its thousands separator (both UTF-8) and its minimum
// grouping: the number of digits the first group of a grouped number needs
// at least (2 in Polish, where "1 000" is written "1000", else 1).
//
// What it reads, as QLocale::toDouble does:
//   * white space around the number ("QChar::isSpace" characters);
//   * a sign "+", "-" or U+2212 in front of the number and of the exponent;
//   * digits 0-9 with the decimal separator (",5", "5," and "5" too);
//   * an exponent "e" or "E" with at least one digit;
//   * thousands separators in the integer part, the first after at least the
//     minimum grouping and fewer than minimum grouping + 3 digits, the others
//     after 3 digits each, and 3 digits after the last ("10 000", "1000 000"
//     with the minimum grouping 2); where the separator is a no-break space
//     (U+00A0 or U+202F) a plain space will do as well;
// and, as the Linux build adds to it, groups of three digits after a first
// group of 1 to 3 ("1 000", "-12 345 678,5"), with the separator as given.
// Results: 0 with the correctly rounded value; an overflow for a number
// beyond the double range; a type mismatch for everything else, a number too
// small for a double (which would become 0) included.
class SeparatorLocaleReader {
 public:
  SeparatorLocaleReader(std::string decimal, std::string thousands, int minimumGrouping);

  std::uint32_t operator()(std::string_view text, double& value) const;

 private:
  enum class Parse { Ok, NotANumber, Overflow };
  Parse parse(std::string_view text, double& value) const;

  std::string m_decimal;
  std::string m_thousands;
  bool m_spaceForThousands = false;
  int m_minimumGrouping;
};

// The minimum grouping of a locale, from its name ("pl-PL", "pl_PL.UTF-8"):
// 2 for the languages that leave four-digit numbers ungrouped, else 1.
int MinimumGroupingOf(std::string_view localeName);

// Installs the regional settings given as texts (UTF-8; nullopt where they
// could not be read): the separator settings as LoadSeparators takes them
// (the default for a missing text or one of more than one character), and as
// the locale conversion a SeparatorLocaleReader for the texts (".", "," for
// missing ones) with the minimum grouping of `localeName`.  The adapters
// for Windows and for the browser read the texts and hand them over here.
void UseRegionalSettings(const std::optional<std::string>& decimal,
                         const std::optional<std::string>& thousands, std::string_view localeName);

}  // namespace welmiar
