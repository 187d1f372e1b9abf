// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_page.h"

namespace welmiar::cli {

// Copies the input, so the caller's view need not outlive the call. The indexes are stored
// unchecked; entry() does the range check.
void CliPage::prepare(int first, int second, std::string_view input) {
  m_first = first;
  m_second = second;
  m_input.assign(input);
  m_result.clear();
  m_hasResult = false;
  m_notice = false;
}

void CliPage::setResultText(const std::string& text) {
  m_result = text;
  m_hasResult = true;
}

// Any index outside the list, such as the initial -1, gives an empty text.
std::string CliPage::entry(int i) const {
  if (i < 0 || i >= static_cast<int>(m_page->units.size())) return {};
  return m_page->units[i];
}

}  // namespace welmiar::cli
