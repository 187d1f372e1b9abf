// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/web_locale.h"

#include <optional>
#include <string>

#include "winlocale/locale_reader.h"

// web_locale.js: one part of the number format of the user's language
// (0 the language tag, 1 the decimal separator, 2 the thousands separator)
// as UTF-8 into `out`; its length, or -1 when there is none.
extern "C" int welmiar_number_format_part(int part, char* out, int room);

namespace welmiar {
namespace {

std::optional<std::string> Part(int part) {
  char buffer[64];
  const int length = welmiar_number_format_part(part, buffer, sizeof buffer);
  if (length < 0) return std::nullopt;
  return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace

void UseSystemRegionalSettings() {
  UseRegionalSettings(Part(1), Part(2), Part(0).value_or("en-US"));
}

}  // namespace welmiar
