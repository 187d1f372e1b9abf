// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ReadNumber and ReadNumberStatus on any bytes.  The first byte picks the
// separator settings; the rest is the text.
//
// Properties: the two agree; the only errors are EConvertError (with the
// whole text in its message) and EOverflow; an accepted text holds only the
// characters of the number grammar and gives a finite double; leading spaces
// change nothing; what is read writes to a text that reads back to a double
// writing the same text again.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"

using namespace welmiar;
using welmiar::fuzz::Fail;

namespace {

enum class Outcome { Number, NotANumber, Overflow };

struct Reading {
  Outcome outcome;
  double value = 0;
};

Reading Read(std::string_view text) {
  Reading r{Outcome::Number};
  try {
    r.value = ReadNumber(text);
  } catch (const EOverflow& e) {
    if (std::string_view(e.what()) != "Floating point overflow") Fail("EOverflow message", text);
    r.outcome = Outcome::Overflow;
  } catch (const EConvertError& e) {
    // The message is read as a C string (what()), so it ends at a NUL of
    // the text.
    const std::string message = "'" + std::string(text) + "' is not a valid floating point value";
    if (std::string_view(e.what()) != std::string_view(message).substr(0, message.find('\0'))) {
      Fail("EConvertError message does not quote the whole text", e.what());
    }
    r.outcome = Outcome::NotANumber;
  } catch (...) {
    Fail("ReadNumber threw an error of another type", text);
  }
  return r;
}

bool SameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Separators sep = fuzz::kSeparatorChoices[data[0] % fuzz::kSeparatorChoiceCount];
  SetSeparators(sep);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  const Reading r = Read(text);

  // ReadNumberStatus: the status of exactly the error ReadNumber throws.
  double tried = -12345.0;
  const ReadStatus status = ReadNumberStatus(text, tried);
  switch (r.outcome) {
    case Outcome::Number:
      if (status != ReadStatus::Ok || !SameBits(tried, r.value)) {
        Fail("ReadNumberStatus disagrees", text);
      }
      break;
    case Outcome::NotANumber:
      if (status != ReadStatus::NotANumber) Fail("ReadNumberStatus accepts what ReadNumber rejects", text);
      if (!SameBits(tried, -12345.0)) Fail("ReadNumberStatus changed the value on failure", text);
      break;
    case Outcome::Overflow:
      if (status != ReadStatus::Overflow) Fail("ReadNumberStatus does not tell the overflow", text);
      if (!SameBits(tried, -12345.0)) Fail("ReadNumberStatus changed the value on failure", text);
      break;
  }

  if (r.outcome != Outcome::NotANumber && !fuzz::OnlyNumberCharacters(text, sep)) {
    Fail("a text with a character outside the number grammar was accepted", text);
  }
  // Spaces before the text are allowed in any number: nothing changes.
  const Reading padded = Read(" " + std::string(text));
  if (padded.outcome != r.outcome ||
      (r.outcome == Outcome::Number && !SameBits(padded.value, r.value))) {
    Fail("a leading space changes the reading", text);
  }

  if (r.outcome == Outcome::Number) {
    if (!std::isfinite(r.value)) Fail("ReadNumber gave a value that is not finite", text);
    const std::string written = WriteNumber(r.value);
    fuzz::CheckResultText(written, sep);
    const Reading again = Read(written);
    if (again.outcome == Outcome::NotANumber) Fail("a written number does not read back", written);
    // Only the very largest doubles write to a text beyond the double range
    // ("1,79769313486232E308"), because the cut to 15 digits rounds them up.
    if (again.outcome == Outcome::Overflow && std::fabs(r.value) < 1.7976931348623e308) {
      Fail("a written number overflows when read back", written);
    }
    if (again.outcome == Outcome::Number && WriteNumber(again.value) != written &&
        !fuzz::LeadingZeroDigits(r.value) && !fuzz::LeadingZeroDigits(again.value)) {
      Fail("write, read, write is not stable", written);
    }
  }
  return 0;
}
