// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ReadNumberLocale and the same-unit conversion with the Qt locale conversion
// installed, as the window and the command line run them, on any bytes.
// The regional settings are Polish (LC_ALL=pl_PL.UTF-8) unless LC_ALL is set.
//
// Properties: the locale conversion answers only 0, a type mismatch or an
// overflow; ReadNumberLocale takes its value when it reads the text, else the
// number grammar's; the only errors are EOverflow and the EVariant family
// with their fixed messages; the same-unit conversion writes exactly what
// ReadNumberLocale read.
#include <QByteArray>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "qtlocale/qt_locale.h"

using namespace welmiar;
using welmiar::fuzz::Fail;

namespace {

bool SameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!qEnvironmentVariableIsSet("LC_ALL")) qputenv("LC_ALL", "pl_PL.UTF-8");
  UseSystemRegionalSettings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Separators sep = CurrentSeparators();

  double localeValue = 0;
  const std::uint32_t code = CurrentNumberSettings().localeReader(text, localeValue);
  if (code != locale_code::kOk && code != locale_code::kTypeMismatch &&
      code != locale_code::kOverflow) {
    Fail("the locale conversion answered an unexpected code", text);
  }
  if (code == locale_code::kOk && !std::isfinite(localeValue)) {
    Fail("the locale conversion accepted a value that is not finite", text);
  }

  double grammarValue = 0;
  const ReadStatus grammar = ReadNumberStatus(text, grammarValue);
  const bool grammarOk = grammar == ReadStatus::Ok;
  const bool grammarOverflow = grammar == ReadStatus::Overflow;

  double value = 0;
  bool read = false;
  std::string readError;
  try {
    value = ReadNumberLocale(text);
    read = true;
  } catch (const EVariantTypeCastError& e) {
    readError = e.message();
    if (std::string_view(e.what()) !=
        "Could not convert variant of type (String) into type (Double)") {
      Fail("type mismatch message", e.what());
    }
    if (code != locale_code::kTypeMismatch || grammarOk || grammarOverflow) {
      Fail("type mismatch raised although a reading succeeded", text);
    }
  } catch (const EVariantOverflowError& e) {
    readError = e.message();
    if (std::string_view(e.what()) !=
        "Overflow while converting variant of type (String) into type (Double)") {
      Fail("overflow message", e.what());
    }
    if (code != locale_code::kOverflow || grammarOk || grammarOverflow) {
      Fail("variant overflow raised although a reading succeeded", text);
    }
  } catch (const EOverflow& e) {
    readError = e.message();
    if (code == locale_code::kOk || !grammarOverflow) Fail("unexpected EOverflow", text);
  } catch (...) {
    Fail("ReadNumberLocale threw an error of another type", text);
  }
  if (read) {
    if (code == locale_code::kOk) {
      if (!SameBits(value, localeValue)) Fail("the locale conversion's value was not taken", text);
    } else if (!grammarOk || !SameBits(value, grammarValue)) {
      Fail("the number grammar's value was not taken", text);
    }
  }

  // The same-unit conversion: exactly WriteNumber of what was read, or the
  // message of the error ReadNumberLocale threw.
  std::string same, error;
  const bool converted = SameUnitConvert(text, same, error);
  if (converted != read) Fail("SameUnitConvert and ReadNumberLocale disagree", text);
  if (converted) {
    fuzz::CheckResultText(same, sep);
    if (same != WriteNumber(value)) Fail("same-unit text differs from the value read", same);
  } else if (error != readError) {
    Fail("same-unit error differs from ReadNumberLocale's", error);
  }
  return 0;
}
