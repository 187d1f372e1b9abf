// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The converter page in memory that the procedure runs on wherever no window
// is: for query::Converter, and for the tests, benchmarks and fuzz targets.
// Header only, so that the checks built with the engine alone can use it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/conversion.h"
#include "tables/pages.h"

namespace welmiar::query {

// A converter page in memory, as the window's controls would hold it: two
// lists with the same entries, one entry selected in each (or none), an input
// text and a result text.  The entries are those of a page description, or
// texts of the caller's own: lists that no page has, for the procedure's own
// tests.  They are copied once, so that the procedure's list searches and
// texts take them without measuring them again.  The comma notice is
// counted, not shown.
class ListPage : public ConversionPage {
 public:
  explicit ListPage(const PageDescription& page, int first = -1, int second = -1,
                    std::string_view input = {})
      : ListPage(std::vector<std::string>(page.entries().begin(), page.entries().end()), first,
                 second, input) {
    m_page = &page;
  }
  ListPage(std::vector<std::string> entries, int first, int second, std::string_view input)
      : m_entries(std::move(entries)), m_first(first), m_second(second), m_input(input) {}

  // The page description the page was made from.  Precondition: it was made
  // from one.
  const PageDescription& description() const { return *m_page; }

  // Selects the entries at these positions; -1 selects nothing, and a
  // position the list does not hold shows no text.
  void select(int first, int second) {
    m_first = first;
    m_second = second;
  }
  void setInput(std::string_view text) { m_input.assign(text); }
  // Sets the result edit's text and forgets that the procedure wrote one.
  void setResult(std::string text) {
    m_result = std::move(text);
    m_written = false;
  }
  // A fresh conversion: the entries, the input, an empty result, no notice.
  // Keeps the texts' storage, so that a run of conversions does not allocate.
  void prepare(int first, int second, std::string_view input) {
    select(first, second);
    m_input.assign(input);
    m_result.clear();
    m_written = false;
    m_notices = 0;
  }
  // Runs each time the comma notice "is open", after it is counted; it may
  // change the page, as a user can while the notice is shown.
  void onCommaNotice(std::function<void(ListPage&)> action) { m_onNotice = std::move(action); }

  const std::string& result() const { return m_result; }
  // True once the procedure has written a result (since setResult or prepare).
  bool resultWritten() const { return m_written; }
  int commaNotices() const { return m_notices; }

  std::string firstUnitText() const override { return entry(m_first); }
  std::string secondUnitText() const override { return entry(m_second); }
  int firstUnitIndex() const override { return m_first; }
  int secondUnitIndex() const override { return m_second; }
  int findInFirstUnits(std::string_view name) const override {
    return FindStringExact(m_entries, name);
  }
  int findInSecondUnits(std::string_view name) const override {
    return FindStringExact(m_entries, name);
  }
  std::string inputText() const override { return m_input; }
  void setResultText(const std::string& text) override {
    m_result = text;
    m_written = true;
  }
  void showCommaNotice() override {
    ++m_notices;
    if (m_onNotice) m_onNotice(*this);
  }

 private:
  std::string entry(int i) const {
    return i >= 0 && static_cast<std::size_t>(i) < m_entries.size() ? m_entries[i] : std::string();
  }

  const PageDescription* m_page = nullptr;
  std::vector<std::string> m_entries;
  int m_first;
  int m_second;
  std::string m_input;
  std::string m_result;
  bool m_written = false;
  int m_notices = 0;
  std::function<void(ListPage&)> m_onNotice;
};

}  // namespace welmiar::query
