// A converter page for the command line: the units picked by name, the value
// given as text, and a result that starts empty for every conversion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conversion.h"
#include "tables/pages.h"

namespace welmiar::cli {

class CliPage final : public ConversionPage {
 public:
  explicit CliPage(const PageDescription& page);

  const PageDescription& description() const { return *m_page; }

  // The rows of the page's table that apply to the pair of entries.  Rows
  // that do not apply change nothing when the procedure tests them, so a
  // pair gets just its one row, or no rows when none applies (the same unit
  // twice); only a pair with several rows gets the whole table, in its order.
  ConversionTable rowsFor(int first, int second) const;

  // Selects the entries and sets the input; forgets the previous result and
  // comma notice.
  void prepare(int first, int second, std::string_view input);

  bool hasResult() const { return m_hasResult; }
  const std::string& result() const { return m_result; }
  bool commaNoticeShown() const { return m_notice; }
  const std::string& input() const { return m_input; }

  std::string firstUnitText() const override { return entry(m_first); }
  std::string secondUnitText() const override { return entry(m_second); }
  int firstUnitIndex() const override { return m_first; }
  int secondUnitIndex() const override { return m_second; }
  int findInFirstUnits(std::string_view name) const override { return find(name); }
  int findInSecondUnits(std::string_view name) const override { return find(name); }
  std::string inputText() const override { return m_input; }
  void setResultText(const std::string& text) override;
  void showCommaNotice() override { m_notice = true; }

 private:
  std::string entry(int i) const;
  int find(std::string_view name) const;

  // The table step searches the lists once for every row.  The names it
  // searches are the table's own constant strings, so their positions are
  // worked out once here and looked up by address; any other text takes the
  // ordinary search.
  struct Known {
    const char* text = nullptr;
    std::size_t size = 0;
    int index = -1;
  };
  void remember(const char* text);
  std::vector<Known> m_known;  // open addressing, size a power of two
  unsigned m_shift = 64;

  const PageDescription* m_page;
  static constexpr int kNoRow = -1;
  static constexpr int kSeveralRows = -2;
  std::vector<int> m_rowOfPair;  // first * units + second -> the row
  int m_first = -1;
  int m_second = -1;
  std::string m_input;
  std::string m_result;
  bool m_hasResult = false;
  bool m_notice = false;
};

}  // namespace welmiar::cli
