// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// --batch: one conversion per input line, streamed.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/terminal_text.h"
#include "engine/conversion.h"
#include "engine/messages.h"
#include "engine/utf8.h"
#include "query/convert.h"

namespace welmiar::cli {

namespace {

// Longest line that is read; longer lines are reported and skipped, so that
// memory stays bounded whatever comes in.
constexpr std::size_t kMaxLine = 1 << 20;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class Batch {
 public:
  Batch(const query::UnitNames& names, FdWriter& out, FdWriter& err)
      : m_converter(names), m_out(out), m_err(err) {}

  void line(std::string_view text, bool overlong) {
    ++m_lineNo;
    if (overlong) {
      fail(Format(TrN("line longer than %s byte", "line longer than %s bytes", kMaxLine),
                  {std::to_string(kMaxLine)}));
    } else {
      // Editors on some systems start UTF-8 files with a byte-order mark.
      if (m_lineNo == 1 && text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
      if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
      convert(text);
    }
  }

  bool allConverted() const { return m_failures == 0; }

 private:
  void convert(std::string_view text) {
    if (!IsValidUtf8(text)) return fail(Tr("not valid UTF-8"));
    const std::size_t tab1 = text.find('\t');
    const std::size_t tab2 = tab1 == text.npos ? text.npos : text.find('\t', tab1 + 1);
    if (tab2 == text.npos || text.find('\t', tab2 + 1) != text.npos) {
      if (text.empty()) return fail(Tr("empty line; expected VALUE<TAB>FROM<TAB>TO"));
      const auto fields = std::count(text.begin(), text.end(), '\t') + 1;
      return fail(Format(TrN("expected 3 fields VALUE<TAB>FROM<TAB>TO, found %s",
                             "expected 3 fields VALUE<TAB>FROM<TAB>TO, found %s", fields),
                         {std::to_string(fields)}));
    }
    const std::string_view value = text.substr(0, tab1);
    const std::string_view from = text.substr(tab1 + 1, tab2 - tab1 - 1);
    const std::string_view to = text.substr(tab2 + 1);

    const query::Conversion& conversion = m_converter.convert(value, from, to);
    if (conversion.unitProblem()) return failUnits(conversion);
    // One notice is enough for a whole run.
    if (conversion.commaNotice && !m_noticeGiven) {
      m_noticeGiven = true;
      message(kCommaNotice);
    }
    if (!conversion.converted()) return fail(conversion.message);
    m_out.append(conversion.result);
    m_out.put('\n');
  }

  // The message, with the units of the pages concerned.
  void failUnits(const query::Conversion& conversion) {
    const auto pages = m_converter.names().pages();
    const std::vector<int>& shown = conversion.units.pagesToShow;
    std::string text = conversion.message;
    if (shown.size() == pages.size()) {
      text = Format(Tr("%s (welmiar-cli --list shows every unit)"), {text});
    } else if (!shown.empty()) {
      const char* separator = " (";
      for (int p : shown) {
        text += separator;
        text += PageUnitsLine(pages[p]);
        separator = "; ";
      }
      text += ')';
    }
    fail(text);
  }

  void fail(std::string_view reason) {
    ++m_failures;
    message(reason);
    m_out.put('\n');
  }

  // "welmiar-cli: line 12: <text>" on standard error, the text's control
  // characters escaped.
  void message(std::string_view text) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, m_lineNo).ptr;
    m_err.append(kProgramName);
    m_err.append(": ");
    m_err.append(Format(Tr("line %s: "), {std::string_view(digits, end - digits)}));
    m_err.append(EscapeControls(text));
    m_err.put('\n');
  }

  query::Converter m_converter;
  FdWriter& m_out;
  FdWriter& m_err;
  std::uint64_t m_lineNo = 0;
  std::uint64_t m_failures = 0;
  bool m_noticeGiven = false;
};

}  // namespace

int RunBatch(const query::UnitNames& names, int in, FdWriter& out, FdWriter& err) {
  Batch batch(names, out, err);
  // Results leave in large blocks; when the input pauses (an interactive
  // user, a slow producer) everything so far goes out before waiting.
  LineReader reader(in, kMaxLine, [&] {
    if ((out.pending() || err.pending()) && !InputReady(in)) {
      out.flush();
      err.flush();
    }
  });
  std::string_view text;
  bool overlong = false;
  while (reader.next(text, overlong)) batch.line(text, overlong);
  out.flush();
  err.flush();
  return batch.allConverted() ? kExitOk : kExitFailed;
}

}  // namespace welmiar::cli
