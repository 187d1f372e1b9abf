// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The core as the web page calls it: plain C functions of the WebAssembly
// module.  The page holds the controls; every number it shows is read,
// converted and written here, by the same procedure and tables as the
// windows.  Texts go in as UTF-8 with their length, and come out as
// NUL-terminated UTF-8 valid until the next call.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conversion.h"
#include "engine/digit_groups.h"
#include "engine/errors.h"
#include "engine/number_text.h"
#include "layout/layout.h"
#include "query/convert.h"
#include "query/window_query.h"
#include "tables/pages.h"
#include "tables/polish_forms.h"
#include "web/web_locale.h"

namespace {

using welmiar::ConversionReport;

// What the last call gives the page to show.
std::string g_text;
std::string g_notice;

std::string_view Text(const char* utf8, int length) {
  return length > 0 ? std::string_view(utf8, static_cast<std::size_t>(length)) : std::string_view();
}

// The ten pages in memory, in tab order after the About tab, each holding
// the selections and the input the page's controls show.
welmiar::query::ListPage& Page(int index) {
  static std::vector<welmiar::query::ListPage> pages(welmiar::ConverterPages().begin(),
                                                     welmiar::ConverterPages().end());
  return pages.at(static_cast<std::size_t>(index));
}

// Each page's spinner position, as its arrows last left it.
int& SpinnerPosition(int page) {
  static std::vector<int> positions(welmiar::ConverterPages().size(),
                                    welmiar::layout::kSpinner.start);
  return positions.at(static_cast<std::size_t>(page));
}

// The conversion the last welmiar_window_query found.
welmiar::query::WindowConversion g_query;

// What the page does next, as welmiar_convert reports it.
enum Shown { kResultStays = 0, kResultWritten = 1, kErrorBox = 2 };

}  // namespace

extern "C" {

// The separators and the locale conversion of the browser's language; the
// page calls it at start and when the language changes.
EMSCRIPTEN_KEEPALIVE void welmiar_use_regional_settings() {
  welmiar::UseSystemRegionalSettings();
}

// 1 when the input asks for the comma notice (step 1 of the procedure).  The
// page shows the notice, waits until it is closed, then calls
// welmiar_convert with what its controls show by then.
EMSCRIPTEN_KEEPALIVE int welmiar_comma_notice_due(const char* input, int length) {
  return welmiar::CommaNoticeDue(Text(input, length)) ? 1 : 0;
}

// Steps 2 and 3 of the procedure on converter page `page` (0 to 9) with the
// lists' selected positions and the input text: kResultWritten with the new
// result in welmiar_text() and the screen reader's notice in
// welmiar_notice(); kErrorBox with the standard error box's text in
// welmiar_text(); kResultStays when the result edit keeps its text.
EMSCRIPTEN_KEEPALIVE int welmiar_convert(int page, int first, int second, const char* input,
                                         int length) {
  g_text.clear();
  g_notice.clear();
  try {
    welmiar::query::ListPage& shown = Page(page);
    shown.prepare(first, second, Text(input, length));
    // The notice was shown before: the procedure's step 1 only counts it.
    const ConversionReport report = welmiar::Convert(shown, shown.description().table());
    if (report.outcome == ConversionReport::Outcome::SameUnitFailed) {
      g_text = welmiar::ErrorBoxText(report.error);
      return kErrorBox;
    }
    if (!shown.resultWritten()) return kResultStays;
    g_text = shown.result();
    g_notice = welmiar::ResultNotice(g_text, *shown.description().quantity, second);
    return kResultWritten;
  } catch (...) {
    // Out of memory: the standard error box, as for anything that leaves a
    // window's event handler.
    const std::optional<std::string> message = welmiar::ErrorBoxMessage(std::current_exception());
    if (!message) return kResultStays;
    g_text = *message;
    return kErrorBox;
  }
}

// What welmiar_convert reports when the page had no room on the module's heap
// for the input: the standard error box for running out of memory.
EMSCRIPTEN_KEEPALIVE int welmiar_no_memory() {
  g_text = welmiar::ErrorBoxMessage(std::make_exception_ptr(std::bad_alloc())).value_or("");
  g_notice.clear();
  return kErrorBox;
}

// One press of an arrow of page `page`'s spinner (`delta` +1 or -1), with
// the input's text: the text, when it is a position the spinner writes,
// becomes its position; the position moves by the step within the range, no
// further; when it moved, 1 with the input's new text in welmiar_text(),
// else 0 and the input stays as it is.
EMSCRIPTEN_KEEPALIVE int welmiar_spinner_step(int page, const char* input, int length, int delta) {
  using welmiar::layout::kSpinner;
  try {
    int& position = SpinnerPosition(page);
    const char32_t thousands = welmiar::CurrentSeparators().thousands;
    if (const std::optional<int> typed =
            welmiar::ReadSpinnerText(Text(input, length), thousands, kSpinner.max)) {
      position = *typed;
    }
    const int next = std::clamp(position + (delta < 0 ? -kSpinner.step : kSpinner.step),
                                kSpinner.min, kSpinner.max);
    if (next == position) return 0;
    position = next;
    g_text = welmiar::WriteSpinnerText(next, thousands);
    return 1;
  } catch (...) {
    return 0;  // out of memory: the arrow does nothing
  }
}

// The conversion a text from the page's address asks for, by the windows'
// rule: 1 with its page, list positions (welmiar_query_page, _first,
// _second) and the input's text (welmiar_text()); 0 when it names none.
EMSCRIPTEN_KEEPALIVE int welmiar_window_query(const char* text, int length) {
  try {
    const std::optional<welmiar::query::WindowConversion> found =
        welmiar::query::WindowQuery(Text(text, length));
    if (!found) return 0;
    g_query = *found;
    g_text = g_query.value;
    return 1;
  } catch (...) {
    return 0;  // out of memory: the page opens as it always does
  }
}

EMSCRIPTEN_KEEPALIVE int welmiar_query_page() {
  return g_query.page;
}

EMSCRIPTEN_KEEPALIVE int welmiar_query_first() {
  return g_query.first;
}

EMSCRIPTEN_KEEPALIVE int welmiar_query_second() {
  return g_query.second;
}

EMSCRIPTEN_KEEPALIVE const char* welmiar_text() {
  return g_text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* welmiar_notice() {
  return g_notice.c_str();
}

}  // extern "C"
