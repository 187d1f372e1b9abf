// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A converter page held in memory with lists of any texts, for the tests of
// the procedure itself: lists that no page description has, a list search
// that fails, a user who changes the page while the comma notice is open;
// and for the number rules' checks that build with the engine alone.
// Everything that converts on the program's pages uses query::ListPage.
// Both lists hold `units`; the result starts empty.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/conversion.h"

namespace welmiar {

class MemoryPage : public ConversionPage {
 public:
  MemoryPage(std::vector<std::string> units, int first, int second, std::string input = "1")
      : m_units(std::move(units)), m_first(first), m_second(second), m_input(std::move(input)) {}

  // Selects the entries by position (-1: nothing selected).
  void select(int first, int second) {
    m_first = first;
    m_second = second;
  }
  void setInput(std::string text) { m_input = std::move(text); }
  const std::string& result() const { return m_result; }
  void setResult(std::string text) { m_result = std::move(text); }
  int commaNotices() const { return m_notices; }
  // Runs while the comma notice "is open"; it may change the page, as a user
  // can while the notice is shown.
  void onCommaNotice(std::function<void(MemoryPage&)> action) { m_onNotice = std::move(action); }

  std::string firstUnitText() const override { return entry(m_first); }
  std::string secondUnitText() const override { return entry(m_second); }
  int firstUnitIndex() const override { return m_first; }
  int secondUnitIndex() const override { return m_second; }
  int findInFirstUnits(std::string_view name) const override {
    return FindStringExact(m_units, name);
  }
  int findInSecondUnits(std::string_view name) const override {
    return FindStringExact(m_units, name);
  }
  std::string inputText() const override { return m_input; }
  void setResultText(const std::string& text) override { m_result = text; }
  void showCommaNotice() override {
    ++m_notices;
    if (m_onNotice) m_onNotice(*this);
  }

 private:
  std::string entry(int i) const {
    return i >= 0 && i < static_cast<int>(m_units.size()) ? m_units[i] : std::string();
  }

  std::vector<std::string> m_units;
  int m_first;
  int m_second;
  std::string m_input;
  std::string m_result;
  int m_notices = 0;
  std::function<void(MemoryPage&)> m_onNotice;
};

}  // namespace welmiar
