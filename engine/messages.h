// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the messages users read.
//
// Every message is written in English in the code, and its fixed words pass
// through Tr (or TrN, where a number decides the words) as it is made.  By
// default both give the English text back, so the window, whose error boxes
// show the messages word for word, and the desktop search service are never
// translated.  Only a program that installs a catalogue with
// SetMessageCatalogue (the command line, through gettext) gets its messages
// in the user's language.
//
// A message with parts that change is one pattern with "%s" for each part,
// in the order they are given to Format; a translation keeps them in that
// order.  The catalogue's tools find every message by these names: Tr("..."),
// TrN("...", "...", n), and TrMark("...") for a text kept in a table and
// passed through Tr where it is used.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace welmiar {

struct MessageCatalogue {
  // The translation of `english`, or `english` itself; valid for the life of
  // the process.
  const char* (*text)(const char* english);
  // The form of `singular`/`plural` that `n` asks for.
  const char* (*plural)(const char* singular, const char* plural, unsigned long n);
};

// Installs a catalogue for the whole process; set once at start, before any
// message is made.  Nothing installed: English.
void SetMessageCatalogue(MessageCatalogue catalogue);

const char* Tr(const char* english);
const char* TrN(const char* singular, const char* plural, unsigned long n);

// Marks a text for the catalogue without translating it.
#define TrMark(english) english

// The pattern with each "%s" replaced by the next part, in order.
//   Format("unknown unit '%s'", {"metry"}) -> "unknown unit 'metry'"
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> parts);

}  // namespace welmiar
