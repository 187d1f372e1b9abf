// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/polish_forms.h"

#include "engine/number_text.h"
#include "engine/utf8.h"

namespace welmiar {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Moves `i` past the digits at text[i]; returns them.
std::string_view TakeDigits(std::string_view text, std::size_t& i) {
  const std::size_t start = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return text.substr(start, i - start);
}

}  // namespace

GrammaticalForm FormForNumber(std::string_view number, char32_t decimal) {
  constexpr GrammaticalForm kNoPlainNumber = GrammaticalForm::GenitivePlural;
  while (!number.empty() && number.front() == ' ') number.remove_prefix(1);
  while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
  std::size_t i = 0;
  if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
  std::string_view digits = TakeDigits(number, i);
  bool fraction = false;
  const std::string separator = EncodeUtf8(decimal);
  if (number.substr(i).starts_with(separator)) {
    fraction = true;
    i += separator.size();
    TakeDigits(number, i);
  }
  if (digits.empty() && !fraction) return kNoPlainNumber;  // "", "-", "E5"
  bool exponent = false;
  if (i < number.size() && (number[i] == 'E' || number[i] == 'e')) {
    exponent = true;
    ++i;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
    TakeDigits(number, i);
  }
  if (i != number.size()) return kNoPlainNumber;
  if (fraction || exponent) return GrammaticalForm::GenitiveSingular;

  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  if (digits == "1") return GrammaticalForm::NominativeSingular;
  const char last = digits.back();
  const bool teen = digits.size() >= 2 && digits[digits.size() - 2] == '1';
  if (last >= '2' && last <= '4' && !teen) return GrammaticalForm::NominativePlural;
  return GrammaticalForm::GenitivePlural;
}

const char* UnitFormFor(const UnitForms& forms, std::string_view number, char32_t decimal) {
  switch (FormForNumber(number, decimal)) {
    case GrammaticalForm::NominativeSingular:
      return forms.nominativeSingular;
    case GrammaticalForm::NominativePlural:
      return forms.nominativePlural;
    case GrammaticalForm::GenitiveSingular:
      return forms.genitiveSingular;
    case GrammaticalForm::GenitivePlural:
      break;
  }
  return forms.genitivePlural;
}

std::string AmountText(std::string_view number, const UnitForms& forms, char32_t decimal) {
  if (number.empty()) return {};
  std::string text(number);
  text += ' ';
  text += UnitFormFor(forms, number, decimal);
  return text;
}

const char* UnitFormFor(const UnitForms& forms, std::string_view number) {
  return UnitFormFor(forms, number, CurrentSeparators().decimal);
}

std::string AmountText(std::string_view number, const UnitForms& forms) {
  return AmountText(number, forms, CurrentSeparators().decimal);
}

}  // namespace welmiar
