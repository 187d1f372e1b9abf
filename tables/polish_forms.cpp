// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Polish number agreement read off the number as written, exponent
// included: a whole number by its last digits, any other by the genitive
// singular.
#include "tables/polish_forms.h"

#include <string>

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

// The form of a whole number written as its digits: "1" asks for the
// nominative singular, "22" the nominative plural, "12" and "25" the
// genitive plural.
GrammaticalForm WholeNumberForm(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  if (digits == "1") return GrammaticalForm::NominativeSingular;
  const char last = digits.back();
  const bool teen = digits.size() >= 2 && digits[digits.size() - 2] == '1';
  if (last >= '2' && last <= '4' && !teen) return GrammaticalForm::NominativePlural;
  return GrammaticalForm::GenitivePlural;
}

}  // namespace

GrammaticalForm FormForNumber(std::string_view number, char32_t decimal) {
  constexpr GrammaticalForm kNoPlainNumber = GrammaticalForm::GenitivePlural;
  while (!number.empty() && number.front() == ' ') number.remove_prefix(1);
  while (!number.empty() && number.back() == ' ') number.remove_suffix(1);

  // Step 1: sign, whole digits, fraction digits, exponent.
  std::size_t i = 0;
  if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
  const std::string_view digits = TakeDigits(number, i);
  bool fraction = false;
  std::string_view fractionDigits;
  const std::string separator = EncodeUtf8(decimal);
  if (number.substr(i).starts_with(separator)) {
    fraction = true;
    i += separator.size();
    fractionDigits = TakeDigits(number, i);
  }
  if (digits.empty() && !fraction) return kNoPlainNumber;  // "", "-", "E5"
  bool exponent = false;
  bool positiveExponent = false;
  std::string_view exponentDigits;
  if (i < number.size() && (number[i] == 'E' || number[i] == 'e')) {
    exponent = true;
    ++i;
    const bool negative = i < number.size() && number[i] == '-';
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
    exponentDigits = TakeDigits(number, i);
    while (!exponentDigits.empty() && exponentDigits.front() == '0') exponentDigits.remove_prefix(1);
    positiveExponent = !negative && !exponentDigits.empty();
  }
  if (i != number.size()) return kNoPlainNumber;
  if (!exponent) return fraction ? GrammaticalForm::GenitiveSingular : WholeNumberForm(digits);

  // Step 2: a positive exponent may make the number whole ("2,5E1" is 25):
  // then it asks for what the whole number asks for.  Trailing zeros of the
  // fraction do not count ("2,50E1" is 25 too).  The exponent is compared,
  // never applied, so that "1E999999999999" costs no more than "1E2".
  if (!positiveExponent) return GrammaticalForm::GenitiveSingular;
  while (!fractionDigits.empty() && fractionDigits.back() == '0') fractionDigits.remove_suffix(1);
  constexpr std::size_t kLongExponent = 9;  // more digits than any fraction has
  const std::size_t shift = exponentDigits.size() > kLongExponent
                                ? std::string_view::npos
                                : static_cast<std::size_t>(std::stoul(std::string(exponentDigits)));
  if (shift < fractionDigits.size()) return GrammaticalForm::GenitiveSingular;  // "1,25E1"
  // Zeros follow the digits: the last digit is 0 ("1E20", "2,5E2").
  if (shift > fractionDigits.size()) return GrammaticalForm::GenitivePlural;
  std::string whole(digits);
  whole += fractionDigits;
  return WholeNumberForm(whole.empty() ? std::string_view("0") : std::string_view(whole));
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

std::string ResultNotice(std::string_view result, const Quantity& quantity, int unit) {
  std::string notice = "Wynik: ";
  if (unit >= 0 && static_cast<std::size_t>(unit) < quantity.units.size()) {
    notice += AmountText(result, quantity.units[unit].forms);
  } else {
    notice += result;
  }
  return notice;
}

}  // namespace welmiar
