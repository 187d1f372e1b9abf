// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands grouping, the one rule for digits written in groups of three: a
// leading group of one to three digits, then any number of groups of exactly
// three digits, each after one thousands separator ("1 000", "12 345 678").
// Every reader and writer of grouped digits goes through here, each with its
// own separators: the locale conversions, which read "-12 345,5" where their
// locale data leaves four-digit numbers ungrouped; the query reader, where a
// blank between words separates the groups ("1 000 000,5 m na km"); and the
// spinner beside a page's input edit, whose text every window front end
// writes and reads back with WriteSpinnerText and ReadSpinnerText.
//
// Digits are the ASCII digits "0" to "9"; texts and separators are UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace welmiar {

namespace digit_groups {
inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace digit_groups

// True for a leading group: one to three digits and nothing else.
//   "1", "123" -> true;  "", "1234", "1a" -> false.
inline bool IsLeadingDigitGroup(std::string_view text) {
  if (text.empty() || text.size() > 3) return false;
  for (const char c : text) {
    if (!digit_groups::IsDigit(c)) return false;
  }
  return true;
}

// The bytes a separator and a group after it take at the start of `text`:
// separator.size() + 3 when `text` starts with `separator`, then exactly
// three digits, then no further digit (the next separator may follow);
// otherwise 0, an empty separator included.
//   DigitGroupAt(" 000,5", " ") == 4;  DigitGroupAt(" 0001", " ") == 0;
//   DigitGroupAt(" 00", " ") == 0;     DigitGroupAt("000", " ") == 0.
// (Inline: the query reader asks it of nearly every query.)
inline std::size_t DigitGroupAt(std::string_view text, std::string_view separator) {
  if (separator.empty() || !text.starts_with(separator)) return 0;
  const std::size_t end = separator.size() + 3;
  if (text.size() < end) return 0;
  for (std::size_t i = separator.size(); i < end; ++i) {
    if (!digit_groups::IsDigit(text[i])) return 0;
  }
  const std::string_view after = text.substr(end);
  if (!after.empty() && digit_groups::IsDigit(after[0]) && !after.starts_with(separator)) {
    return 0;
  }
  return end;
}

// The digits with `separator` between groups of three, counted from the
// right, so that only the leading group is shorter.  Anything in front of the
// digits (a "-") counts as one of them.
//   GroupDigits("1234567", " ") == "1 234 567";  GroupDigits("999", " ") == "999".
std::string GroupDigits(std::string_view digits, std::string_view separator);

// A number whose integer part is grouped, with the separators taken out: the
// first `separator` follows a leading group (the digits right before it),
// every separator is followed by a group, and none comes after the last
// group.  What stands before the leading group (a sign) and after the last
// group (a fraction, an exponent) is kept as it is; whether the result is a
// number is the caller's reading.  False, and `out` unspecified, when the
// text holds no separator or is not of that form.
//   "-12 345 678,5" -> "-12345678,5";  "1 000" -> "1000";
//   "1234 567", "1 00", "1 000 5", "1 0000" -> false.
bool StripDigitGroups(std::string_view text, std::string_view separator, std::string& out);

// The spinner's text for a position (0 or more): its decimal digits, grouped
// in threes with `thousands` from 1000 upwards.
//   WriteSpinnerText(32767, U'\u00a0') == "32\u00a0767";  WriteSpinnerText(999, ...) == "999".
std::string WriteSpinnerText(int position, char32_t thousands);

// The position an input text stands for: a whole number from 0 to `highest`
// (0 or more), written in plain digits, no more of them than `highest` has
// ("007" is 7; with 32767, "000007" is nothing), or exactly as
// WriteSpinnerText writes it.  Nothing for any other text.
//   With U'\u00a0' and 32767: "1000" and "1\u00a0000" -> 1000;  "2,5", "-1",
//   "32768", "", "1\u00a000", "10\u00a000", "1 000" (a plain space) -> nothing.
std::optional<int> ReadSpinnerText(std::string_view text, char32_t thousands, int highest);

}  // namespace welmiar
