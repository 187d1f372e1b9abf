// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where gettext is on, the command line's messages from its catalogue:
// LC_MESSAGES and LC_CTYPE come from the environment, the other categories
// stay "C", and the catalogue beside the program comes before the installed
// one.
#include "cli/language.h"

#if WELMIAR_NLS
#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/messages.h"
#endif

namespace welmiar::cli {

#if WELMIAR_NLS

#if !defined(WELMIAR_LOCALEDIR) || !defined(WELMIAR_LOCALEDIR_FROM_BINDIR)
#error "WELMIAR_LOCALEDIR and WELMIAR_LOCALEDIR_FROM_BINDIR must come from the build"
#endif

namespace {

const char* Text(const char* english) { return dgettext(kTextDomain, english); }

const char* Plural(const char* singular, const char* plural, unsigned long n) {
  return dngettext(kTextDomain, singular, plural, n);
}

std::string LocaleFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path beside =
        program.parent_path() / WELMIAR_LOCALEDIR_FROM_BINDIR;
    if (std::filesystem::is_directory(beside, error)) return beside.lexically_normal().string();
  }
  return WELMIAR_LOCALEDIR;
}

}  // namespace

void UseUserLanguage() {
  // Without a locale the C library knows, gettext answers in English.
  if (std::setlocale(LC_MESSAGES, "") == nullptr) return;
  // The character type as well: under "C" the C library writes its own
  // texts (the reasons of strerror) in ASCII and turns every Polish letter
  // into a "?".
  std::setlocale(LC_CTYPE, "");
  // The program writes UTF-8 whatever the character set of the locale, the
  // C library's own texts included (text domain "libc").
  bind_textdomain_codeset("libc", "UTF-8");
  const std::string folder = LocaleFolder();
  if (bindtextdomain(kTextDomain, folder.c_str()) == nullptr) return;
  bind_textdomain_codeset(kTextDomain, "UTF-8");
  SetMessageCatalogue({&Text, &Plural});
}

#else

void UseUserLanguage() {}

#endif

}  // namespace welmiar::cli
