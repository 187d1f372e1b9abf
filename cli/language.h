// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's messages in the user's language.
#pragma once

namespace welmiar::cli {

// The catalogue's name: welmiar.mo under <locale dir>/<language>/LC_MESSAGES.
inline constexpr char kTextDomain[] = "welmiar";

// Reads the user's language as gettext does (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG) and installs the catalogue for every message of the process (see
// engine/messages.h).  Only the messages' language changes, and the C
// library's own texts in them (the reasons of strerror) keep their letters:
// LC_MESSAGES and LC_CTYPE are set from the environment, and every message
// is UTF-8.  The numbers keep following the regional settings, and the C
// library's other categories stay "C".  The catalogue is looked for beside
// the program first (<bin>/../share/locale, so that a program in its build
// folder or moved with its share/ folder finds its own), then in the
// installed locale folder.
// Does nothing in a build without gettext, whose messages stay English.
void UseUserLanguage();

}  // namespace welmiar::cli
