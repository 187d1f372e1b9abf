// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WriteNumber on any 64-bit pattern that is a finite double.  Byte 0 picks
// the separator settings, bytes 1 to 8 are the double.
//
// Properties: the text has the form of a result (fuzz_check.h); ReadNumber
// reads it back, and the double it gives writes the same text again (apart
// from the values of fuzz::LeadingZeroDigits, whose texts the rules write
// with one digit less); the
// sign is kept; a negative double writes as "-" and the text of its
// magnitude.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_check.h"

using namespace welmiar;
using welmiar::fuzz::Fail;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 9) return 0;
  const Separators sep = fuzz::kSeparatorChoices[data[0] % fuzz::kSeparatorChoiceCount];
  SetSeparators(sep);
  std::uint64_t bits;
  std::memcpy(&bits, data + 1, sizeof bits);
  double x;
  std::memcpy(&x, &bits, sizeof x);
  if (!std::isfinite(x)) return 0;

  const std::string text = WriteNumber(x);
  fuzz::CheckResultText(text, sep);
  if (x == 0 && text != "0") Fail("zero is not written \"0\"", text);
  if (x != 0 && (text[0] == '-') != std::signbit(x)) Fail("sign lost or invented", text);
  if (x < 0 && text.substr(1) != WriteNumber(-x)) Fail("negative differs from magnitude", text);

  double back = 0;
  try {
    back = ReadNumber(text);
  } catch (const EOverflow&) {
    // The cut to 15 digits rounds the largest doubles up to a text beyond
    // the double range; nothing else may overflow.
    if (std::fabs(x) < 1.7976931348623e308) Fail("written text overflows when read", text);
    return 0;
  } catch (const std::exception& e) {
    Fail("written text does not read back", text);
  }
  if (WriteNumber(back) != text && !fuzz::LeadingZeroDigits(x) && !fuzz::LeadingZeroDigits(back)) {
    Fail("write, read, write is not stable", text);
  }
  // 15 significant digits: the text is within a relative 5e-15 of x.
  if (std::fabs(back - x) > 5.3e-15 * std::fabs(x) && std::fabs(x) >= 2.3e-308) {
    Fail("written text is too far from the value", text);
  }
  return 0;
}
