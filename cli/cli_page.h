// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A converter page for the command line: the units picked by name, the value
// given as text, and a result that starts empty for every conversion.
#pragma once

#include <string>
#include <string_view>

#include "engine/conversion.h"
#include "tables/pages.h"

namespace welmiar::cli {

class CliPage final : public ConversionPage {
 public:
  explicit CliPage(const PageDescription& page) : m_page(&page) {}

  const PageDescription& description() const { return *m_page; }

  // Selects the entries and sets the input; forgets the previous result and
  // comma notice.
  void prepare(int first, int second, std::string_view input);

  bool hasResult() const { return m_hasResult; }
  const std::string& result() const { return m_result; }
  bool commaNoticeShown() const { return m_notice; }

  std::string firstUnitText() const override { return entry(m_first); }
  std::string secondUnitText() const override { return entry(m_second); }
  int firstUnitIndex() const override { return m_first; }
  int secondUnitIndex() const override { return m_second; }
  int findInFirstUnits(std::string_view name) const override {
    return FindStringExact(m_page->units, name);
  }
  int findInSecondUnits(std::string_view name) const override {
    return FindStringExact(m_page->units, name);
  }
  std::string inputText() const override { return m_input; }
  void setResultText(const std::string& text) override;
  void showCommaNotice() override { m_notice = true; }

 private:
  std::string entry(int i) const;

  const PageDescription* m_page;
  int m_first = -1;
  int m_second = -1;
  std::string m_input;
  std::string m_result;
  bool m_hasResult = false;
  bool m_notice = false;
};

}  // namespace welmiar::cli
