// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8, the encoding of every text the program handles: unit names, typed
// values, separators.  The one decoder and encoder the rest builds on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace welmiar {

// Decodes the character that starts at text[i] into `c` and moves `i` past
// it.  Returns false, moving `i` one byte on and leaving `c` alone, when the
// byte starts no well-formed character: a continuation byte without a lead,
// 0xF8 to 0xFF, a truncated sequence, an overlong form, a surrogate
// (U+D800 to U+DFFF) or a value above U+10FFFF.
// Precondition: i < text.size().
//   "ą" (C4 85) -> true, U+0105, i += 2;  "\xC4" alone -> false, i += 1.
bool DecodeUtf8(std::string_view text, std::size_t& i, char32_t& c);

// True when the whole text is well-formed UTF-8 (an empty text is).
bool IsValidUtf8(std::string_view text);

// The bytes at the end of `text` that start a character without finishing it
// (0 to 3): a lead byte (0xC0 to 0xFF) followed by fewer continuation bytes
// than it announces (0xF0 and above announce four).  Anything else at the
// end, well-formed or not, gives 0.  A writer that passes text on in pieces
// keeps these bytes for the next piece.
//   "a\xC4" -> 1;  "a\xE2\x86" -> 2;  "aą" -> 0;  "\x85" -> 0.
std::size_t UnfinishedUtf8(std::string_view text);

// Encodes a code point (at most U+10FFFF, no surrogate) as 1 to 4 bytes.
//   U+002C -> ",";  U+00A0 -> "\xC2\xA0".
std::string EncodeUtf8(char32_t c);

}  // namespace welmiar
