// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Unicode Normalization Form C for typed names and queries: some input
// methods and files from other systems write "ą" as "a" and a combining
// ogonek (U+0061 U+0328), which looks the same and should read the same.
// The data is generated from the Unicode Character Database (nfc_table.inc).
#pragma once

#include <string>
#include <string_view>

namespace welmiar::query {

// `text` in NFC (UAX #15: canonical decomposition, canonical ordering,
// canonical composition): `text` itself when nothing in it can change,
// which a quick look tells for nearly every text (every text whose
// characters are all below U+0300, Polish letters included); otherwise the
// normalised text, kept in `storage`.  Bytes that are not well-formed UTF-8
// are kept as they are, each standing alone as a character that nothing
// composes with.  Takes O(n log n) steps for n characters, however many
// combining marks they hold.
//   "la\u0328dowa" -> "l\u0105dowa";  "e\u0301\u0328" -> "\u0119\u0301";
//   "\u212B" (angstrom sign) -> "\u00C5";  "metr" -> "metr" (the same view).
std::string_view InNfc(std::string_view text, std::string& storage);

}  // namespace welmiar::query
