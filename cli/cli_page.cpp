#include "cli/cli_page.h"

#include <bit>

namespace welmiar::cli {

namespace {

std::size_t Slot(const char* text, unsigned shift) {
  // Fibonacci hashing of the address.
  return static_cast<std::size_t>(
      (reinterpret_cast<std::uintptr_t>(text) * std::uint64_t{0x9E3779B97F4A7C15}) >> shift);
}

}  // namespace

CliPage::CliPage(const PageDescription& page) : m_page(&page) {
  const std::size_t names = page.units.size() + 2 * page.table.size();
  const std::size_t size = std::bit_ceil(2 * names + 2);
  m_known.resize(size);
  m_shift = 64 - static_cast<unsigned>(std::countr_zero(size));
  for (const char* unit : page.units) remember(unit);
  for (const ConversionRow& row : page.table) {
    remember(row.source);
    remember(row.target);
  }
  const int n = static_cast<int>(page.units.size());
  m_rowOfPair.assign(static_cast<std::size_t>(n) * n, kNoRow);
  for (std::size_t r = 0; r < page.table.size(); ++r) {
    const int first = find(page.table[r].source);
    const int second = find(page.table[r].target);
    if (first < 0 || second < 0) continue;
    const std::size_t pair = static_cast<std::size_t>(first) * n + second;
    m_rowOfPair[pair] = m_rowOfPair[pair] == kNoRow ? static_cast<int>(r) : kSeveralRows;
  }
}

ConversionTable CliPage::rowsFor(int first, int second) const {
  const int n = static_cast<int>(m_page->units.size());
  if (first >= 0 && first < n && second >= 0 && second < n) {
    const int row = m_rowOfPair[static_cast<std::size_t>(first) * n + second];
    if (row == kNoRow) return {};
    if (row != kSeveralRows) return m_page->table.subspan(static_cast<std::size_t>(row), 1);
  }
  return m_page->table;
}

void CliPage::remember(const char* text) {
  if (text == nullptr) return;
  const std::size_t mask = m_known.size() - 1;
  for (std::size_t i = Slot(text, m_shift);; i = (i + 1) & mask) {
    if (m_known[i].text == text) return;
    if (m_known[i].text == nullptr) {
      const std::string_view name(text);
      m_known[i] = {text, name.size(), FindStringExact(m_page->units, name)};
      return;
    }
  }
}

int CliPage::find(std::string_view name) const {
  const std::size_t mask = m_known.size() - 1;
  for (std::size_t i = Slot(name.data(), m_shift);; i = (i + 1) & mask) {
    const Known& k = m_known[i];
    if (k.text == nullptr) break;
    if (k.text == name.data() && k.size == name.size()) return k.index;
  }
  return FindStringExact(m_page->units, name);
}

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

std::string CliPage::entry(int i) const {
  if (i < 0 || i >= static_cast<int>(m_page->units.size())) return {};
  return m_page->units[i];
}

}  // namespace welmiar::cli
