// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The UTF-8 decoder, validator and encoder; a malformed byte is refused on
// its own, so that a reader steps past it.
#include "engine/utf8.h"

#include <cstdint>
#include <cstring>

namespace welmiar {

bool DecodeUtf8(std::string_view text, std::size_t& i, char32_t& c) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data()) + i;
  // With i below the size, at least one byte is left, so reading s[0] stays inside the text.
  const std::size_t left = text.size() - i;
  const unsigned char lead = s[0];
  if (lead < 0x80) {
    c = lead;
    ++i;
    return true;
  }
  std::size_t length;
  char32_t lowest;  // the smallest code point that needs this length
  char32_t value;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, lowest = 0x80, value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, lowest = 0x800, value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, lowest = 0x10000, value = lead & 0x07;
  } else {
    ++i;
    return false;
  }
  // Checked before the loop, which reads s[1] to s[length - 1] with no bounds check of its own.
  if (left < length) {
    ++i;
    return false;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if ((s[k] & 0xC0) != 0x80) {
      // Only the lead is skipped, so the byte that broke the sequence gets its own turn: in C4 61
      // the next call still reads "a".
      ++i;
      return false;
    }
    value = (value << 6) | (s[k] & 0x3F);
  }
  // Refuses what the bit patterns alone let through: C0 80 gives 0, below 0x80; ED A0 80 gives
  // 0xD800; F4 90 80 80 gives 0x110000.
  if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++i;
    return false;
  }
  c = value;
  i += length;
  return true;
}

bool IsValidUtf8(std::string_view text) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    // Most texts are ASCII: skip eight bytes at a time while none has its top
    // bit set.
    while (n - i >= 8) {
      std::uint64_t chunk;
      // Copied because text.data() + i need not be aligned for a 64-bit read; the mask is the same
      // in each byte, so byte order does not matter.
      std::memcpy(&chunk, text.data() + i, sizeof chunk);
      if (chunk & 0x8080808080808080ull) break;
      i += 8;
    }
    if (i == n) break;
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t c;
    if (!DecodeUtf8(text, i, c)) return false;
  }
  return true;
}

std::size_t UnfinishedUtf8(std::string_view text) {
  const auto byte = [&](std::size_t back) {
    return static_cast<unsigned char>(text[text.size() - 1 - back]);
  };
  std::size_t back = 0;  // continuation bytes at the end, at most three
  while (back < text.size() && back < 3 && (byte(back) & 0xC0) == 0x80) ++back;
  // Empty, or up to three continuation bytes with no lead before them.
  if (back == text.size()) return 0;
  const unsigned char lead = byte(back);
  // For E2 86 at the end, back is 1 and length 3, more than the 2 bytes present, so 2 is returned.
  // A continuation byte here counts as length 1 and gives 0.
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return length > back + 1 ? back + 1 : 0;
}

std::string EncodeUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // U+0105: 0x105 >> 6 is 4, giving C4; the low six bits are 5, giving 85.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace welmiar
