// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion procedure's three steps, and the letter-case folding that
// its list search and its row matching share.
#include "engine/conversion.h"

#include <cmath>
#include <cstring>

#include "engine/errors.h"
#include "engine/number_text.h"
#include "engine/utf8.h"

namespace welmiar {
namespace {

// The next character of a text, for comparing: a well-formed character as
// its code point, any other byte as itself moved above the code points, so
// that any two texts compare.
char32_t NextCharacter(std::string_view s, std::size_t& i) {
  const auto byte = static_cast<unsigned char>(s[i]);
  char32_t c;
  return DecodeUtf8(s, i, c) ? c : 0x110000 + byte;
}

unsigned char AsciiLower(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

// Simple case folding of the Latin letters the unit names can hold.  Each
// pair it joins has UTF-8 forms of the same length.
char32_t FoldCase(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
  if (c == 0x178) return 0xFF;
  return c;
}

// Both division and multiplication are one operation rounded to a double;
// false when the result is beyond the double range.
bool Apply(const ConversionRow& row, double value, double& result) {
  result = row.op == Op::Multiply ? value * row.constant : value / row.constant;
  return !std::isinf(result);
}

// EqualsIgnoringCase, with the answers that most rows get settled here: a
// name of another length than the text is another name (folding joins only
// characters of the same UTF-8 length), so is one whose first letter, both
// ASCII, differs, and a name spelled exactly as the text is the same.
inline bool SameNameIgnoringCase(std::string_view name, std::string_view text) {
  if (name.size() != text.size()) return false;
  if (name.empty()) return true;
  const auto x = static_cast<unsigned char>(name[0]);
  const auto y = static_cast<unsigned char>(text[0]);
  if ((x | y) < 0x80 && AsciiLower(x) != AsciiLower(y)) return false;
  return name == text || EqualsIgnoringCase(name, text);
}

// The selected entries, as the table step reads them.
struct Selection {
  const std::string& firstText;
  const std::string& secondText;
  int firstIndex;
  int secondIndex;
};

// Steps 3.1 and 3.2: a row applies when the list search finds its source at
// the first list's selected position and its target at the second list's.
bool RowApplies(const ConversionPage& page, const ConversionRow& row, const Selection& selected) {
  // A search can only land on the selected entry when that entry's text
  // equals the name, so rows whose names differ from the selected texts are
  // passed over without searching.  With nothing selected (-1) only the
  // search can tell: a name missing from the list gives -1 too.
  if (selected.firstIndex >= 0 && !SameNameIgnoringCase(row.source, selected.firstText)) {
    return false;
  }
  if (selected.secondIndex >= 0 && !SameNameIgnoringCase(row.target, selected.secondText)) {
    return false;
  }
  return page.findInFirstUnits(row.source) == selected.firstIndex &&
         page.findInSecondUnits(row.target) == selected.secondIndex;
}

// The first bytes that settle a row name as not the selected entry: those of
// an ASCII letter or sign other than the selected text's first one (in either
// case), when something is selected and its text starts in ASCII.  One look-up
// per row settles nearly every row of a table, and without a branch that
// depends on the row: rows come in no order a branch predictor could learn,
// and comparing letter by letter mispredicted about once a row.
class FirstByteFilter {
 public:
  FirstByteFilter(const std::string& text, int index) {
    const auto lead = static_cast<unsigned char>(text.c_str()[0]);
    std::memset(m_rulesOut, index >= 0 && lead < 0x80 ? 1 : 0, 0x80);
    std::memset(m_rulesOut + 0x80, 0, 0x80);
    m_rulesOut[lead] = 0;
    m_rulesOut[AsciiLower(lead)] = 0;
    if (lead >= 'a' && lead <= 'z') m_rulesOut[lead - 32] = 0;
  }

  bool rulesOut(std::string_view name) const {
    return m_rulesOut[name.empty() ? 0 : static_cast<unsigned char>(name[0])] != 0;
  }

 private:
  unsigned char m_rulesOut[0x100];
};

ConversionReport Dropped(std::string_view message) {
  return {ConversionReport::Outcome::Failed, std::string(message)};
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Folding joins only characters of the same UTF-8 length.
  if (a.size() != b.size()) return false;
  // ASCII runs compare byte by byte; the first byte outside ASCII (always at a
  // character boundary, since everything before it was ASCII) switches to
  // comparing decoded, folded characters.
  std::size_t k = 0;
  for (; k < a.size(); ++k) {
    const auto x = static_cast<unsigned char>(a[k]);
    const auto y = static_cast<unsigned char>(b[k]);
    if ((x | y) >= 0x80) break;
    if (x != y && AsciiLower(x) != AsciiLower(y)) return false;
  }
  std::size_t i = k, j = k;
  while (i < a.size() && j < b.size()) {
    if (FoldCase(NextCharacter(a, i)) != FoldCase(NextCharacter(b, j))) return false;
  }
  return i == a.size() && j == b.size();
}

bool CommaNoticeDue(std::string_view input) {
  return input.find('.') != std::string_view::npos;
}

double ApplyRow(const ConversionRow& row, double value) {
  double result;
  if (!Apply(row, value, result)) throw EOverflow();
  return result;
}

ConversionReport ConvertUnlessRunning(ConversionPage& page, ConversionTable table, bool& running) {
  if (running) return {};
  running = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{running};
  return Convert(page, table);
}

ConversionReport Convert(ConversionPage& page, ConversionTable table) {
  ConversionReport report;

  // The page's texts are copied out once per step that may see them change:
  // the input for the full-stop check, then the lists and the input again
  // only when the comma notice was shown (the window takes input while it is
  // open).  Nothing else the procedure calls changes the page, so the same
  // copies serve the same-unit path and the table step.  Long inputs ("0,"
  // and 17 digits) do not fit a string's own buffer, and every further copy
  // cost an allocation.
  std::string input = page.inputText();

  // Step 1: the comma notice; the procedure waits for it and goes on.
  if (CommaNoticeDue(input)) {
    page.showCommaNotice();
    input = page.inputText();
  }

  // Steps 2 and 3 read the lists as they are once the notice is closed.
  const std::string firstText = page.firstUnitText();
  const std::string secondText = page.secondUnitText();

  // Step 2: the same-unit path.  Its error ends the procedure.
  if (firstText == secondText) {
    std::string result;
    if (!SameUnitConvert(input, result, report.error)) {
      report.outcome = ConversionReport::Outcome::SameUnitFailed;
      return report;
    }
    page.setResultText(result);
  }

  // Step 3: the table step.  Every row is tested; any error ends the step and
  // is dropped, leaving the result as it was.
  try {
    const Selection selected{firstText, secondText, page.firstUnitIndex(), page.secondUnitIndex()};
    const FirstByteFilter first(firstText, selected.firstIndex);
    const FirstByteFilter second(secondText, selected.secondIndex);
    for (const ConversionRow& row : table) {
      // Both looked up (|, not ||): one branch per row.
      if (static_cast<int>(first.rulesOut(row.source)) |
          static_cast<int>(second.rulesOut(row.target))) {
        continue;
      }
      if (!RowApplies(page, row, selected)) continue;
      // Step 3.3: read, multiply or divide, write.
      double value;
      switch (ReadNumberStatus(input, value)) {
        case ReadStatus::Ok:
          break;
        case ReadStatus::NotANumber:
          return Dropped(NotAFloatingPointValueMessage(input));
        case ReadStatus::Overflow:
          return Dropped(Tr(kFloatingPointOverflowMessage));
      }
      double result;
      if (!Apply(row, value, result)) return Dropped(Tr(kFloatingPointOverflowMessage));
      page.setResultText(WriteNumber(result));
      report.outcome = ConversionReport::Outcome::Converted;
    }
  } catch (const Exception& e) {
    return Dropped(e.message());
  } catch (const std::exception& e) {
    return Dropped(e.what());
  }
  return report;
}

}  // namespace welmiar
