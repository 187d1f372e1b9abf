// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Other names of the units: the common symbols and English names that a typed
// query may use instead of a list entry.  One table per quantity, each beside
// its page's unit list; the lists themselves stay as they are.
#pragma once

#include <span>

namespace welmiar::query {

// `name` stands for the list entry `unit` of the page.
struct Alias {
  const char* unit;  // a unit entry of the page, exactly as the list shows it
  const char* name;  // UTF-8; letter case matters ("MB" is not "Mb")
};

struct PageAliases {
  const char* caption;  // the page's tab caption, e.g. "Długość"
  std::span<const Alias> aliases;
};

// The ten tables, in the tab order of the converter pages.
std::span<const PageAliases> AliasTables();

}  // namespace welmiar::query
