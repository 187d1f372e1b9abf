// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule for a text that a converter window is given from outside and
// may open a conversion on: its argument, a second start's hand-over, the
// desktop search's activation, the web page's address.  Every window front
// end asks here once and gets the conversion or nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace welmiar::query {

// What the window shows for a query: the page and both lists set, the value
// in the input edit, and the result computed as Enter would compute it.
struct WindowConversion {
  int page = -1;      // index into ConverterPages()
  int first = -1;     // position in the page's first-unit list
  int second = -1;    // position in the page's second-unit list
  std::string value;  // the input edit's text: the value as the window reads
                      // it, with the user's decimal separator ("2,5")
};

// True for a text a window may read as a query at all: well-formed UTF-8 of
// at most kLongestQuery characters (code points as typed, before NFC joins
// any, counted as far as needed)
// without a control character (C0, DEL or C1), but for the tab, which the
// query reader takes for a blank.  Anything else is no query typed by a
// person, and the input edit would show its characters.
bool IsWindowQueryText(std::string_view utf8Text);

// The conversion a window opens for a text given to it from outside, with
// the current separator settings: a text IsWindowQueryText takes, read by
// ReadQuery to one pair of units, whose value the window's conversion reads
// (by the number rules, or with the same unit in both lists, also by the
// locale conversion: the engine's decision, so that the page opens exactly
// when its compute button would take the value).  Nothing otherwise.
// With the comma as the decimal separator:
//   "2,5 cal na cm", "2.5 in to cm", "5\tcal na cm" -> Długość, cal, centymetr, "2,5" (or "5");
//   "firefox", "abc cal na cm", "1,000.5 cal na cm", "1\x01 m na cm" -> nothing.
std::optional<WindowConversion> WindowQuery(std::string_view utf8Text);

}  // namespace welmiar::query
