#include "engine/conversion.h"

#include <cmath>

#include "engine/errors.h"
#include "engine/number_text.h"

namespace welmiar {
namespace {

// Next code point of a UTF-8 text; a byte that starts no well-formed sequence
// stands for itself (offset into a private range), so any text compares.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t len = b < 0x80             ? 1
                    : (b & 0xE0) == 0xC0 ? 2
                    : (b & 0xF0) == 0xE0 ? 3
                    : (b & 0xF8) == 0xF0 ? 4
                                         : 0;
  if (len > 1 && i + len <= s.size()) {
    char32_t c = b & (0xFF >> (len + 1));
    bool ok = true;
    for (std::size_t k = 1; k < len; ++k) {
      const auto t = static_cast<unsigned char>(s[i + k]);
      ok = ok && (t & 0xC0) == 0x80;
      c = (c << 6) | (t & 0x3F);
    }
    if (ok) {
      i += len;
      return c;
    }
  }
  ++i;
  return b < 0x80 ? b : 0x110000 + b;
}

unsigned char AsciiLower(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

// Simple case folding of the Latin letters the unit names can hold.
char32_t FoldCase(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
  if (c == 0x178) return 0xFF;
  return c;
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // ASCII runs compare byte by byte; the first byte outside ASCII (always at a
  // character boundary, since everything before it was ASCII) switches to
  // comparing decoded, folded characters.
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  std::size_t k = 0;
  for (; k < n; ++k) {
    const auto x = static_cast<unsigned char>(a[k]);
    const auto y = static_cast<unsigned char>(b[k]);
    if ((x | y) >= 0x80) break;
    if (x != y && AsciiLower(x) != AsciiLower(y)) return false;
  }
  if (k == n) return a.size() == b.size();
  std::size_t i = k, j = k;
  while (i < a.size() && j < b.size()) {
    if (FoldCase(NextCodePoint(a, i)) != FoldCase(NextCodePoint(b, j))) return false;
  }
  return i == a.size() && j == b.size();
}

namespace {

// As EqualsIgnoringCase, for a table's name, without measuring it first: most
// rows differ from the selected entry in their first letters.
bool NameEqualsIgnoringCase(const char* name, std::string_view text) {
  std::size_t k = 0;
  for (; name[k] != '\0' && k < text.size(); ++k) {
    const auto x = static_cast<unsigned char>(name[k]);
    const auto y = static_cast<unsigned char>(text[k]);
    if ((x | y) >= 0x80) return EqualsIgnoringCase(name + k, text.substr(k));
    if (x != y && AsciiLower(x) != AsciiLower(y)) return false;
  }
  return name[k] == '\0' && k == text.size();
}

}  // namespace

double ApplyRow(const ConversionRow& row, double value) {
  const double result = row.op == Op::Multiply ? value * row.constant : value / row.constant;
  if (std::isinf(result)) throw EOverflow();
  return result;
}

void Convert(ConversionPage& page, ConversionTable table) {
  // Step 1: the comma notice; the procedure waits for it and goes on.
  if (page.inputText().find('.') != std::string::npos) page.showCommaNotice();

  // Step 2: the same-unit path.  Its errors leave the procedure.
  if (page.firstUnitText() == page.secondUnitText()) {
    page.setResultText(SameUnitConvert(page.inputText()));
  }

  // Step 3: the table step.  Every row is tested; any error ends the step and
  // is dropped, leaving the result as it was.
  try {
    // A list search can only land on the selected entry when that entry's
    // text equals the name, so rows whose names differ from the selected
    // texts are passed over without searching the lists.  With nothing
    // selected (-1) only the search can tell: a name missing from the list
    // gives -1 too.
    const std::string firstText = page.firstUnitText();
    const std::string secondText = page.secondUnitText();
    const int firstIndex = page.firstUnitIndex();
    const int secondIndex = page.secondUnitIndex();
    for (const ConversionRow& row : table) {
      if ((firstIndex >= 0 && !NameEqualsIgnoringCase(row.source, firstText)) ||
          (secondIndex >= 0 && !NameEqualsIgnoringCase(row.target, secondText)) ||
          page.findInFirstUnits(row.source) != firstIndex ||
          page.findInSecondUnits(row.target) != secondIndex) {
        continue;
      }
      const double value = ReadNumber(page.inputText());
      page.setResultText(WriteNumber(ApplyRow(row, value)));
    }
  } catch (const std::exception&) {
    // Dropped without a word.
  }
}

}  // namespace welmiar
