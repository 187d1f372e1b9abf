// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Built once with the engine and, on x86, once more inside the build of the
// rules that computes with the x87 unit (there the namespace is renamed).
#include "tests/portable/rule_set.h"

#include "engine/conversion.h"
#include "engine/errors.h"
#include "engine/number_text.h"
#include "query/list_page.h"

namespace welmiar::rules_check {

std::string ReadThenWrite(std::string_view text) {
  try {
    return WriteNumber(ReadNumber(text));
  } catch (const EConvertError&) {
    return "EConvertError";
  } catch (const EOverflow&) {
    return "EOverflow";
  }
}

std::string Write(double value) {
  return WriteNumber(value);
}

void UseDecimal(char32_t decimal) {
  SetSeparators({decimal, U','});
}

std::string ConvertInchesToCentimetres(std::string_view input) {
  static const ConversionRow kRows[] = {{"cal", "centymetr", Op::Multiply, 2.54}};
  static query::ListPage page(std::vector<std::string>{"cal", "centymetr"}, 0, 1, "1");
  page.setInput(std::string(input));
  page.setResult("");
  Convert(page, kRows);
  return page.result();
}

}  // namespace welmiar::rules_check
