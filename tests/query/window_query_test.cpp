// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule for a text a window opens a conversion on: which texts it
// takes, what the window then shows, and that a search result is always a
// conversion the window opens.
#include "query/window_query.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/errors.h"
#include "engine/number_text.h"
#include "query/query.h"
#include "tables/pages.h"

namespace welmiar::query {
namespace {

constexpr Separators kPolish{U',', U'\u00A0'};

class WindowQueries : public ::testing::Test {
 protected:
  void SetUp() override { SetNumberSettings({kPolish, nullptr}); }

 private:
  NumberSettingsScope m_saved;
};

// "Długość: cal -> centymetr, 2,5", or "none".
std::string Shown(const std::optional<WindowConversion>& c) {
  if (!c) return "none";
  const PageDescription& page = ConverterPages()[c->page];
  return std::string(page.caption()) + ": " + page.entries()[c->first] + " -> " +
         page.entries()[c->second] + ", " + c->value;
}

TEST_F(WindowQueries, OpenWhatTheWindowReads) {
  const struct {
    std::string text;
    const char* shown;
  } cases[] = {
      {"2,5 cal na cm", "Długość: cal -> centymetr, 2,5"},
      {"2.5 in to cm", "Długość: cal -> centymetr, 2,5"},
      {"1 000 000,5 m na km", "Długość: metr -> kilometr, 1000000,5"},
      {"100 km/h w m/s", "Prędkość: kilometr na godzinę -> metr na sekundę, 100"},
      // A tab is a blank, as the query reader takes it.
      {"5\tm na cm", "Długość: metr -> centymetr, 5"},
      {"2,5\tcal\tna\tcm", "Długość: cal -> centymetr, 2,5"},
      // The conversion reads these, so the window opens and shows its error.
      {"1e cal na cm", "Długość: cal -> centymetr, 1e"},
      {"1e400 cal na cm", "Długość: cal -> centymetr, 1e400"},
      // No conversion, or a value the conversion does not read.
      {"firefox", "none"},
      {"", "none"},
      {"2,5 cal", "none"},
      {"1 milim cm", "none"},
      {"abc cal na cm", "none"},
      {"abc cal na cal", "none"},
      {"1,000.5 cal na cm", "none"},
      // Control characters other than the tab: C0, DEL, C1.
      {"1\x01 m na cm", "none"},
      {"1 m na cm\r\n", "none"},
      {"1 m\x1b[2J na cm", "none"},
      {"1 m na cm\x7f", "none"},
      {"1\xC2\x85 m na cm", "none"},
      {"1 m na cm\xC2\x9F", "none"},
      // No UTF-8.
      {"1 m na cm\xFF", "none"},
      {"1 m na c\xC3", "none"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Shown(WindowQuery(c.text)), c.shown) << c.text;
  }
}

TEST_F(WindowQueries, TakeAtMostTheLongestQueryInCharacters) {
  std::string longest = "2,5 cal na cm";
  while (longest.size() < kLongestQuery) longest += ' ';
  EXPECT_TRUE(WindowQuery(longest));
  EXPECT_FALSE(WindowQuery(longest + " "));
  // Two bytes a character: 256 of them pass, 257 do not.
  std::string wide = "2,5 cal na cm";
  for (std::size_t n = 13; n < kLongestQuery; ++n) wide += "\u00A0";
  EXPECT_TRUE(IsWindowQueryText(wide));
  EXPECT_TRUE(WindowQuery(wide));
  EXPECT_FALSE(IsWindowQueryText(wide + "\u00A0"));
  // However long the text, and whatever follows the limit.
  EXPECT_FALSE(IsWindowQueryText(std::string(1000000, '1') + "\xFF"));
}

// With the same unit twice, what the locale conversion reads opens too;
// between two units only the number rules count, as in the conversion.
TEST_F(WindowQueries, TheConversionDecidesWhichValuesOpen) {
  SetLocaleReader([](std::string_view text, double& value) -> std::uint32_t {
    if (text != "0x10") return locale_code::kTypeMismatch;
    value = 16;
    return locale_code::kOk;
  });
  EXPECT_EQ(Shown(WindowQuery("0x10 cal na cal")), "Długość: cal -> cal, 0x10");
  EXPECT_EQ(Shown(WindowQuery("0x10 cal na cm")), "none");
}

// The search service offers a result only for a text the window takes, and
// relies on every answer with a result opening the same conversion there.
TEST_F(WindowQueries, EveryAnswerIsAConversionTheWindowOpens) {
  for (const char* text :
       {"2,5 cal na cm", "2.5 in to cm", "1 000 m na km", "5\tm na cm", "2,50 m metr",
        "ile to 2,5cala w cm?", "1 kWh w dżulach", "1e cal na cm"}) {
    const Answer answer = AnswerQuery(text);
    ASSERT_TRUE(answer.converted) << text;
    const std::optional<WindowConversion> opened = WindowQuery(text);
    ASSERT_TRUE(opened) << text;
    EXPECT_EQ(opened->page, answer.query.pair.page) << text;
    EXPECT_EQ(opened->first, answer.query.pair.first) << text;
    EXPECT_EQ(opened->second, answer.query.pair.second) << text;
    EXPECT_EQ(opened->value, answer.query.valueRead) << text;
  }
}

}  // namespace
}  // namespace welmiar::query
