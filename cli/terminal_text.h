// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Making a text safe to show on a terminal.
#pragma once

#include <string>
#include <string_view>

namespace welmiar::cli {

// `text` with every byte that could drive a terminal written as \xNN (two
// capital hex digits): the C0 controls U+0000 to U+001F, DEL, the C1 controls
// U+0080 to U+009F (both bytes of their UTF-8 form) and every byte that is not
// part of a well-formed UTF-8 character.  Everything else, Polish letters
// included, is kept as it is.
//   the bytes  a ESC [ 2 J b  -> the text a\x1B[2Jb (a backslash, then x1B)
//   "mila lądowa"             -> "mila lądowa"
std::string EscapeControls(std::string_view text);

}  // namespace welmiar::cli
