// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The escaping walks the text with the engine's UTF-8 decoder, so that a
// control character is escaped with all its bytes and a stray byte alone.
#include "cli/terminal_text.h"

#include <cstddef>

#include "engine/utf8.h"

namespace welmiar::cli {

namespace {

void AppendHexEscape(std::string& out, unsigned char byte) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0x0F];
}

}  // namespace

std::string EscapeControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    char32_t c = 0;
    const bool wellFormed = DecodeUtf8(text, i, c);
    if (wellFormed && c >= 0x20 && c != 0x7F && (c < 0x80 || c > 0x9F)) {
      out.append(text.substr(start, i - start));
      continue;
    }
    // A control character (all of its bytes) or a byte that starts no character.
    for (std::size_t k = start; k < i; ++k) {
      AppendHexEscape(out, static_cast<unsigned char>(text[k]));
    }
  }
  return out;
}

}  // namespace welmiar::cli
