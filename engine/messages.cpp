// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The installed message catalogue (English until a program installs one)
// and Format's filling of the %s places.
#include "engine/messages.h"

namespace welmiar {

namespace {

const char* English(const char* english) { return english; }

const char* EnglishPlural(const char* singular, const char* plural, unsigned long n) {
  // Zero takes the plural too, as English does.
  return n == 1 ? singular : plural;
}

// Initialised from constant addresses, so both pointers can be called even while other static
// objects are being constructed.
MessageCatalogue g_catalogue{&English, &EnglishPlural};

}  // namespace

void SetMessageCatalogue(MessageCatalogue catalogue) { g_catalogue = catalogue; }

const char* Tr(const char* english) { return g_catalogue.text(english); }

const char* TrN(const char* singular, const char* plural, unsigned long n) {
  return g_catalogue.plural(singular, plural, n);
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> parts) {
  std::string text;
  std::size_t length = pattern.size();
  // An upper bound, since each replaced "%s" is still counted; the appends below never reallocate.
  for (std::string_view part : parts) length += part.size();
  text.reserve(length);
  const std::string_view* part = parts.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Once the parts run out, a further "%s" is copied as it stands: "%s of %s" with only "3"
    // gives "3 of %s". Inserted text is not scanned again, so a part may itself contain "%s".
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' &&
        part != parts.end()) {
      text += *part++;
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace welmiar
