// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "winapp/stand_in.h"

#include "engine/number_text.h"
#include "engine/utf8.h"
#include "layout/layout.h"
#include "query/query.h"

namespace welmiar::win {
namespace {

// A control character anywhere (C0, DEL or C1) but the tab, which the query
// reader takes for a space.
bool HasControlCharacter(std::string_view text) {
  std::size_t i = 0;
  char32_t c = 0;
  while (i < text.size()) {
    // Malformed UTF-8 counts as a control character too, so such text is refused.
    if (!DecodeUtf8(text, i, c)) return true;
    if ((c < 0x20 && c != U'\t') || (c >= 0x7F && c <= 0x9F)) return true;
  }
  return false;
}

// An overflowing number still counts as read, since only NotANumber is turned down. With the same
// unit on both sides, SameUnitConvert decides about a text that is no number.
bool WindowReadsValue(const query::Query& read) {
  double value = 0;
  if (ReadNumberStatus(read.valueRead, value) != ReadStatus::NotANumber) return true;
  if (read.pair.first != read.pair.second) return false;
  std::string result, error;
  return SameUnitConvert(read.valueRead, result, error);
}

std::size_t Characters(std::string_view text) {
  std::size_t i = 0, n = 0;
  char32_t c = 0;
  // Counting stops one past the limit, which is enough for the caller's comparison and ends the
  // loop whatever the decoder does with bad bytes.
  while (i < text.size() && n <= query::kLongestQuery) {
    DecodeUtf8(text, i, c);
    ++n;
  }
  return n;
}

}  // namespace

std::optional<WindowConversion> WindowQuery(std::string_view utf8) {
  // A UTF-8 character takes at most four bytes, so the size alone rules out very long texts before
  // any decoding.
  if (utf8.size() > 4 * query::kLongestQuery || Characters(utf8) > query::kLongestQuery ||
      HasControlCharacter(utf8)) {
    return std::nullopt;
  }
  const query::Query read = query::ReadQuery(utf8, CurrentSeparators());
  if (read.status != query::Query::Status::Ok || !WindowReadsValue(read)) return std::nullopt;
  return WindowConversion{read.pair.page, read.pair.first, read.pair.second, read.valueRead};
}

std::string FormatSpinnerNumber(int value, char32_t thousands) {
  const std::string digits = std::to_string(value);
  const std::string separator = EncodeUtf8(thousands);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in wherever a multiple of three digits is left: 12345 gets it at i = 2,
    // giving "12,345" with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

std::optional<int> ParseSpinnerText(std::string_view text, char32_t thousands) {
  const std::string separator = EncodeUtf8(thousands);
  std::string digits;
  bool grouped = false;
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i, separator.size()) == separator) {
      grouped = true;
      i += separator.size();
      continue;
    }
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    digits += text[i++];
  }
  // At most five digits, leading zeros included, keeps std::stoi within int.
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  const int value = std::stoi(digits);
  if (value > layout::kSpinner.max) return std::nullopt;
  // Grouped text must match the formatter's output exactly: "1,23" yields 123, written "123", and
  // is refused. Ungrouped text skips this, so "007" gives 7.
  if (grouped && FormatSpinnerNumber(value, thousands) != text) return std::nullopt;
  return value;
}

}  // namespace welmiar::win
