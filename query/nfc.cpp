// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// NFC by the three steps of UAX #15 over the generated tables, behind a
// quick look that lets nearly every text through untouched.
#include "query/nfc.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/utf8.h"

namespace welmiar::query {
namespace {

struct CombiningClassRun {
  char32_t first;
  char32_t last;
  std::uint8_t combiningClass;
};
struct CodePointRun {
  char32_t first;
  char32_t last;
};
struct Decomposition {
  char32_t composite;
  char32_t first;
  char32_t second;  // 0: a decomposition into one code point
};

#include "query/nfc_table.inc"

// The first byte of U+0300 in UTF-8: every byte below it belongs to a
// character below U+0300, where NFC changes nothing.
constexpr unsigned char kFirstByteThatMayChange = 0xCC;
static_assert(kMayChange[0].first == 0x300);

// A byte that starts no well-formed character is carried through as a
// value above every code point: no table holds it, so it has class 0,
// decomposes to itself and composes with nothing.
constexpr char32_t kRawByte = 0x110000;

// Hangul syllables decompose and compose by arithmetic (Unicode, 3.12).
constexpr char32_t kSBase = 0xAC00, kLBase = 0x1100, kVBase = 0x1161, kTBase = 0x11A7;
constexpr char32_t kLCount = 19, kVCount = 21, kTCount = 28;
constexpr char32_t kNCount = kVCount * kTCount, kSCount = kLCount * kNCount;

template <typename Run>
const Run* FindRun(std::span<const Run> runs, char32_t c) {
  const auto it = std::upper_bound(runs.begin(), runs.end(), c,
                                   [](char32_t x, const Run& r) { return x < r.first; });
  if (it == runs.begin()) return nullptr;
  const Run& run = *(it - 1);
  return c <= run.last ? &run : nullptr;
}

int CombiningClass(char32_t c) {
  const CombiningClassRun* run = FindRun<CombiningClassRun>(kCombiningClasses, c);
  return run ? run->combiningClass : 0;
}

bool MayChange(char32_t c) {
  return FindRun<CodePointRun>(kMayChange, c) != nullptr;
}

const Decomposition* DecompositionOf(char32_t c) {
  const auto* end = std::end(kDecompositions);
  const auto* it =
      std::lower_bound(std::begin(kDecompositions), end, c,
                       [](const Decomposition& d, char32_t x) { return d.composite < x; });
  return it != end && it->composite == c ? it : nullptr;
}

// Step 1: the full canonical decomposition of `c`, appended.
void Decompose(char32_t c, std::vector<char32_t>& out) {
  if (c >= kSBase && c < kSBase + kSCount) {
    const char32_t s = c - kSBase;
    out.push_back(kLBase + s / kNCount);
    out.push_back(kVBase + (s % kNCount) / kTCount);
    if (s % kTCount != 0) out.push_back(kTBase + s % kTCount);
    return;
  }
  const Decomposition* d = DecompositionOf(c);
  if (d == nullptr) {
    out.push_back(c);
    return;
  }
  Decompose(d->first, out);  // canonical mappings nest at most a few levels
  if (d->second != 0) Decompose(d->second, out);
}

// The primary composite of `a` and `b`, or 0.
char32_t Compose(char32_t a, char32_t b) {
  if (a >= kLBase && a < kLBase + kLCount && b >= kVBase && b < kVBase + kVCount) {
    return kSBase + ((a - kLBase) * kVCount + (b - kVBase)) * kTCount;
  }
  if (a >= kSBase && a < kSBase + kSCount && (a - kSBase) % kTCount == 0 && b > kTBase &&
      b < kTBase + kTCount) {
    return a + (b - kTBase);
  }
  const auto* end = std::end(kCompositions);
  const auto* it = std::lower_bound(std::begin(kCompositions), end, std::pair{a, b},
                                    [](std::uint16_t i, const std::pair<char32_t, char32_t>& p) {
                                      const Decomposition& d = kDecompositions[i];
                                      return std::pair{d.first, d.second} < p;
                                    });
  if (it == end) return 0;
  const Decomposition& d = kDecompositions[*it];
  return d.first == a && d.second == b ? d.composite : 0;
}

// Whether NFC may change `text`: some character is one that NFC may change
// or move.
bool MayChangeText(std::string_view text) {
  // Eight bytes at a time while none is kFirstByteThatMayChange or more: a
  // byte is when its top bit is set and its low seven bits plus 0x34 reach
  // 0x80 (which carries into no other byte).  Then byte by byte.
  constexpr std::uint64_t kTops = 0x8080808080808080u, kLows = 0x7F7F7F7F7F7F7F7Fu;
  constexpr std::uint64_t kAdd = 0x0101010101010101u * (0x80 - (kFirstByteThatMayChange & 0x7F));
  std::size_t i = 0;
  for (std::uint64_t word; i + 8 <= text.size(); i += 8) {
    std::memcpy(&word, text.data() + i, 8);
    if ((((word & kLows) + kAdd) & word & kTops) != 0) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < kFirstByteThatMayChange) ++i;
  while (i < text.size()) {
    char32_t c;
    if (DecodeUtf8(text, i, c) && MayChange(c)) return true;
  }
  return false;
}

}  // namespace

std::string_view InNfc(std::string_view text, std::string& storage) {
  if (!MayChangeText(text)) return text;

  // Step 1: canonical decomposition, bytes that are no character kept aside.
  std::vector<char32_t> chars;
  chars.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    char32_t c;
    Decompose(DecodeUtf8(text, i, c) ? c : kRawByte + byte, chars);
  }

  // Step 2: canonical ordering, each run of marks sorted by class, stably.
  std::vector<std::uint8_t> classes(chars.size());
  for (std::size_t i = 0; i < chars.size(); ++i) {
    classes[i] = static_cast<std::uint8_t>(CombiningClass(chars[i]));
  }
  for (std::size_t i = 0; i < chars.size();) {
    if (classes[i] == 0) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < chars.size() && classes[end] != 0) ++end;
    if (end - i > 1) {
      std::vector<std::pair<std::uint8_t, char32_t>> run;
      for (std::size_t k = i; k < end; ++k) run.emplace_back(classes[k], chars[k]);
      std::stable_sort(run.begin(), run.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      for (std::size_t k = i; k < end; ++k) std::tie(classes[k], chars[k]) = run[k - i];
    }
    i = end;
  }

  // Step 3: canonical composition.  A mark joins the last starter when no
  // mark of the same or a higher class stands between them; two starters
  // join only when they stand side by side.
  std::size_t kept = 0;
  std::size_t starter = 0;
  bool haveStarter = false;
  int lastClass = 0;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const char32_t c = chars[i];
    const int cls = classes[i];
    const bool adjacent = haveStarter && kept == starter + 1;
    if (haveStarter && (adjacent || lastClass < cls)) {
      if (const char32_t composite = Compose(chars[starter], c); composite != 0) {
        chars[starter] = composite;
        continue;
      }
    }
    if (cls == 0) {
      starter = kept;
      haveStarter = true;
    }
    lastClass = cls;
    chars[kept] = c;
    classes[kept] = static_cast<std::uint8_t>(cls);
    ++kept;
  }

  storage.clear();
  storage.reserve(text.size());
  for (std::size_t i = 0; i < kept; ++i) {
    if (chars[i] >= kRawByte) {
      storage += static_cast<char>(chars[i] - kRawByte);
    } else {
      storage += EncodeUtf8(chars[i]);
    }
  }
  return storage;
}

}  // namespace welmiar::query
