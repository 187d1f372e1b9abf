// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// NFC against the Unicode Character Database's own conformance test, and
// the texts NFC must leave alone.
#include "query/nfc.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/utf8.h"

namespace welmiar::query {
namespace {

std::string Nfc(std::string_view text) {
  std::string storage;
  return std::string(InNfc(text, storage));
}

TEST(Nfc, ComposesReordersAndLeavesTheRestAlone) {
  const struct {
    const char* text;
    const char* nfc;
  } cases[] = {
      {"mila la\u0328dowa", "mila l\u0105dowa"},
      {"zamien\u0301 z\u0307o\u0301\u0142w", "zamie\u0144 \u017C\u00F3\u0142w"},
      // Marks sorted by class: the ogonek (202) joins the e before the
      // acute (230), which then has nothing to join.
      {"e\u0301\u0328", "\u0119\u0301"},
      // A singleton and a composite excluded from composition.
      {"\u212B", "\u00C5"},
      {"\u0958", "\u0915\u093C"},
      // Hangul syllables from their letters, and a mark where nothing precedes it.
      {"\u1100\u1161\u11A8", "\uAC01"},
      {"\u0301a", "\u0301a"},
      // Bytes that are no UTF-8 stay, and nothing composes across them.
      {"a\xFF\u0328", "a\xFF\u0328"},
      {"\xC4", "\xC4"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Nfc(c.text), c.nfc) << c.text;
}

TEST(Nfc, TextsThatCannotChangeAreTheSameView) {
  for (const std::string_view text :
       {std::string_view("2,5 cal na cm"), std::string_view("1 m\u00B2 na \u0142okie\u0107"),
        std::string_view("1 m \u2192 km"), std::string_view("\xFF\xFE")}) {
    std::string storage;
    EXPECT_EQ(InNfc(text, storage).data(), text.data()) << text;
  }
}

#ifdef WELMIAR_NORMALIZATION_TEST
// "0044 0307" -> the UTF-8 of U+0044 U+0307.
std::string FromHex(const std::string& field) {
  std::istringstream in(field);
  std::string text;
  std::string hex;
  while (in >> hex) text += EncodeUtf8(static_cast<char32_t>(std::stoul(hex, nullptr, 16)));
  return text;
}
#endif

// Every line of NormalizationTest.txt: c2 == NFC(c1) == NFC(c2) == NFC(c3)
// and c4 == NFC(c4) == NFC(c5); and every character its part 1 does not
// list is its own NFC.
TEST(Nfc, PassesTheConformanceTest) {
#ifndef WELMIAR_NORMALIZATION_TEST
  GTEST_SKIP() << "no NormalizationTest.txt (Debian package unicode-data)";
#else
  std::ifstream file(WELMIAR_NORMALIZATION_TEST);
  ASSERT_TRUE(file) << WELMIAR_NORMALIZATION_TEST;
  std::set<char32_t> listed;
  bool partOne = false;
  int lines = 0;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '@') {
      partOne = line.starts_with("@Part1");
      continue;
    }
    std::vector<std::string> c;
    std::istringstream fields(line.substr(0, line.find('#')));
    for (std::string field; std::getline(fields, field, ';') && c.size() < 5;) {
      c.push_back(FromHex(field));
    }
    ASSERT_EQ(c.size(), 5u) << line;
    ++lines;
    for (int i : {0, 1, 2}) EXPECT_EQ(Nfc(c[i]), c[1]) << line;
    for (int i : {3, 4}) EXPECT_EQ(Nfc(c[i]), c[3]) << line;
    if (partOne) {
      std::size_t i = 0;
      char32_t cp = 0;
      DecodeUtf8(c[0], i, cp);
      listed.insert(cp);
    }
  }
  EXPECT_GT(lines, 10000);
  for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || listed.count(cp)) continue;
    const std::string text = EncodeUtf8(cp);
    ASSERT_EQ(Nfc(text), text) << "U+" << std::hex << static_cast<unsigned>(cp);
  }
#endif
}

}  // namespace
}  // namespace welmiar::query
