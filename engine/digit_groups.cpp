// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Grouped digits read and written, and the spinner's text on top: it reads
// back exactly what it writes.
#include "engine/digit_groups.h"

#include "engine/utf8.h"

namespace welmiar {

using digit_groups::IsDigit;

std::string GroupDigits(std::string_view digits, std::string_view separator) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 * separator.size());
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

bool StripDigitGroups(std::string_view text, std::string_view separator, std::string& out) {
  if (separator.empty()) return false;
  const std::size_t first = text.find(separator);
  if (first == text.npos) return false;
  std::size_t lead = first;
  while (lead > 0 && IsDigit(text[lead - 1])) --lead;
  if (!IsLeadingDigitGroup(text.substr(lead, first - lead))) return false;
  out.assign(text.substr(0, first));
  std::size_t i = first;
  while (text.substr(i).starts_with(separator)) {
    const std::size_t group = DigitGroupAt(text.substr(i), separator);
    if (group == 0) return false;
    out += text.substr(i + separator.size(), 3);
    i += group;
  }
  const std::string_view rest = text.substr(i);
  if (rest.find(separator) != rest.npos) return false;
  out += rest;
  return true;
}

std::string WriteSpinnerText(int position, char32_t thousands) {
  return GroupDigits(std::to_string(position), EncodeUtf8(thousands));
}

std::optional<int> ReadSpinnerText(std::string_view text, char32_t thousands, int highest) {
  const std::string separator = EncodeUtf8(thousands);
  std::string digits;
  bool grouped = false;
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i).starts_with(separator)) {
      grouped = true;
      i += separator.size();
    } else {
      digits += text[i++];
    }
  }
  // No more digits than the highest position has, so that the value cannot
  // overflow on its way to the comparison.
  if (digits.empty() || digits.size() > std::to_string(highest).size()) return std::nullopt;
  long long value = 0;
  for (const char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > highest) return std::nullopt;
  const int position = static_cast<int>(value);
  // A grouped text counts only when its groups are the spinner's own.
  if (grouped && WriteSpinnerText(position, thousands) != text) return std::nullopt;
  return position;
}

}  // namespace welmiar
