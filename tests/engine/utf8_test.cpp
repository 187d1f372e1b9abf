// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one UTF-8 decoder and encoder: what is well-formed and what is not.
#include "engine/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace welmiar {
namespace {

TEST(Utf8, DecodesEveryLengthAndStepsPastTheCharacter) {
  const struct {
    const char* text;
    char32_t expected;
    std::size_t length;
  } cases[] = {
      {"a", U'a', 1},
      {"\x7F", U'\x7F', 1},
      {"\xC2\x80", U'\u0080', 2},  // the smallest of two bytes
      {"ą", U'ą', 2},
      {"\xE0\xA0\x80", U'\u0800', 3},  // the smallest of three bytes
      {"\xEF\xBF\xBD", U'\uFFFD', 3},
      {"\xF0\x90\x80\x80", U'\U00010000', 4},  // the smallest of four bytes
      {"\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},  // the largest code point
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = std::string(c.text) + "x";
    std::size_t i = 0;
    char32_t got = 0;
    EXPECT_TRUE(DecodeUtf8(text, i, got));
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(i, c.length);
    EXPECT_EQ(EncodeUtf8(c.expected), c.text);
  }
}

TEST(Utf8, RefusesMalformedBytesOneAtATime) {
  for (const char* text : {
           "\x80",              // a continuation byte without a lead
           "\xFF",              // never part of UTF-8
           "\xF8\x88\x80\x80",  // a five-byte lead
           "\xC4",              // truncated
           "\xE2\x82",          // truncated
           "\xC4x",             // a lead followed by no continuation byte
           "\xC0\xAF",          // overlong "/"
           "\xE0\x80\xAF",      // overlong "/"
           "\xF0\x82\x82\xAC",  // overlong euro sign
           "\xED\xA0\x80",      // a surrogate, U+D800
           "\xED\xBF\xBF",      // a surrogate, U+DFFF
           "\xF4\x90\x80\x80",  // U+110000
       }) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    std::size_t i = 0;
    char32_t c = U'?';
    EXPECT_FALSE(DecodeUtf8(text, i, c));
    EXPECT_EQ(i, 1u);
    EXPECT_EQ(c, U'?');
    EXPECT_FALSE(IsValidUtf8(text));
    EXPECT_FALSE(IsValidUtf8(std::string("long ASCII text ") + text + " after"));
  }
}

TEST(Utf8, WholeTexts) {
  EXPECT_TRUE(IsValidUtf8(""));
  EXPECT_TRUE(IsValidUtf8("2,5\tmila lądowa\tcentymetr"));
  EXPECT_TRUE(IsValidUtf8("więcej niż osiem znaków ASCII, potem ż"));
  // A text cut inside its last character.
  EXPECT_FALSE(IsValidUtf8(std::string("prędkość").substr(0, 10)));
}

// What a writer that passes text on in pieces keeps for the next piece.
TEST(Utf8, UnfinishedCharacterAtTheEnd) {
  const struct {
    const char* text;
    std::size_t unfinished;
  } cases[] = {
      {"", 0},
      {"ab", 0},
      {"aą", 0},
      {"a\xC4", 1},              // two bytes announced, one there
      {"a\xE2\x86", 2},          // "→" cut after two of three
      {"\xE2\x86\x92", 0},       // "→" whole
      {"a\xF0\x9F\x98", 3},      // four announced, three there
      {"\xF0\x9F\x98\x80", 0},   // four whole
      {"\x85", 0},               // a continuation byte without a lead
      {"a\x80\x80\x80\x80", 0},  // more continuation bytes than any lead takes
      {"a\xF8", 1},              // 0xF0 and above announce four
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UnfinishedUtf8(c.text), c.unfinished)
        << ::testing::PrintToString(std::string(c.text));
  }
}

}  // namespace
}  // namespace welmiar
