// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A window's query: the text checked in one pass that stops at the length
// limit, then read, then the value asked of the engine.
#include "query/window_query.h"

#include <utility>

#include "engine/number_text.h"
#include "engine/utf8.h"
#include "query/query.h"

namespace welmiar::query {
namespace {

bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The value as the window's conversion will read it: by the number rules, or
// with the same entry in both lists, also by the locale conversion.  The
// decision is the engine's, not a reading of its own, so that whatever form
// of the value the query reader passes on opens its page exactly when the
// conversion will read it.
bool WindowReadsValue(const Query& read) {
  double value = 0;
  if (ReadNumberStatus(read.valueRead, value) != ReadStatus::NotANumber) return true;
  if (read.pair.first != read.pair.second) return false;
  std::string result;
  std::string error;
  return SameUnitConvert(read.valueRead, result, error);
}

}  // namespace

bool IsWindowQueryText(std::string_view utf8Text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < utf8Text.size();) {
    if (++characters > kLongestQuery) return false;
    char32_t c = 0;
    if (!DecodeUtf8(utf8Text, i, c)) return false;
    if (IsControl(c) && c != U'\t') return false;
  }
  return true;
}

std::optional<WindowConversion> WindowQuery(std::string_view utf8Text) {
  if (!IsWindowQueryText(utf8Text)) return std::nullopt;
  Query read = ReadQuery(utf8Text, CurrentSeparators());
  if (read.status != Query::Status::Ok || !WindowReadsValue(read)) return std::nullopt;
  return WindowConversion{read.pair.page, read.pair.first, read.pair.second,
                          std::move(read.valueRead)};
}

}  // namespace welmiar::query
