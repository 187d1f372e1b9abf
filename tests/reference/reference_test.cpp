// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the reference cases (write_cases.tsv, read_cases.tsv,
// convert_cases.tsv) against the engine.  The cases come from an exact model
// of the number rules and the tables (generate_cases.py); every result is
// compared as an exact string or bit pattern.  Each mismatch is printed with
// its input, the expected and the actual result (the first 50 of each file),
// and any mismatch fails the test.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/conversion.h"
#include "engine/errors.h"
#include "engine/number_text.h"
#include "query/convert.h"
#include "tables/pages.h"

namespace welmiar {
namespace {

constexpr int kMaxPrinted = 50;

struct CaseLine {
  int lineNumber;
  std::vector<std::string> fields;
};

// Undoes the escapes of the case files: \\ \t \n \r \xHH.
std::string Unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    char c = s[++i];
    if (c == 't') {
      out += '\t';
    } else if (c == 'n') {
      out += '\n';
    } else if (c == 'r') {
      out += '\r';
    } else if (c == 'x' && i + 2 < s.size()) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

// The data lines of one case file whose first field is `kind`, split at tabs.
std::vector<CaseLine> LoadCases(const std::string& file, const std::string& kind,
                                size_t fieldCount) {
  std::vector<CaseLine> cases;
  std::ifstream in(std::string(WELMIAR_REFERENCE_DIR) + "/" + file, std::ios::binary);
  EXPECT_TRUE(in) << "cannot open " << file;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    CaseLine c{number, {}};
    std::stringstream fields(line);
    std::string field;
    while (std::getline(fields, field, '\t')) c.fields.push_back(field);
    if (line.back() == '\t') c.fields.emplace_back();
    if (c.fields.size() != fieldCount || c.fields[0] != kind) {
      ADD_FAILURE() << file << ":" << number << ": malformed case line: " << line;
      continue;
    }
    cases.push_back(std::move(c));
  }
  EXPECT_FALSE(cases.empty()) << file << " holds no cases";
  return cases;
}

Separators SeparatorsFor(const std::string& sep) {
  // The thousands separator belongs to no rule; give it a value that does not
  // collide with the decimal separator, as regional settings do.
  if (sep == ".") return Separators{U'.', U','};
  return Separators{U',', U'\u00a0'};
}

std::string Hex(double d) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx",
                static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(d)));
  return buf;
}

// Counts mismatches and prints the first kMaxPrinted of them.
class Mismatches {
 public:
  explicit Mismatches(std::string file) : m_file(std::move(file)) {}
  void check(const CaseLine& c, const std::string& input, const std::string& expected,
             const std::string& got) {
    ++m_checked;
    if (expected == got) return;
    if (++m_count <= kMaxPrinted) {
      ADD_FAILURE() << m_file << ":" << c.lineNumber << "\n  input:    " << input
                    << "\n  expected: " << expected << "\n  got:      " << got;
    }
  }
  void finish() {
    EXPECT_EQ(m_count, 0) << m_count << " of " << m_checked << " cases in " << m_file
                          << " differ from the reference model"
                          << (m_count > kMaxPrinted ? " (only the first 50 are shown)" : "");
  }

 private:
  std::string m_file;
  int m_count = 0;
  int m_checked = 0;
};

class ReferenceTest : public ::testing::Test {
 private:
  NumberSettingsScope m_saved;
};

TEST_F(ReferenceTest, WriteNumberGivesTheModelsText) {
  Mismatches mismatches("write_cases.tsv");
  for (const CaseLine& c : LoadCases("write_cases.tsv", "write", 4)) {
    SetSeparators(SeparatorsFor(c.fields[1]));
    const double value = std::bit_cast<double>(std::stoull(c.fields[2], nullptr, 16));
    mismatches.check(c, "sep '" + c.fields[1] + "' bits " + c.fields[2], c.fields[3],
                     WriteNumber(value));
  }
  mismatches.finish();
}

// What reading gives, in the file's terms: "BITS<TAB>TEXT" or an error; also
// checks the error message and that ReadNumberStatus agrees with ReadNumber.
std::string ReadOutcome(const std::string& text) {
  std::string outcome;
  try {
    const double value = ReadNumber(text);
    outcome = Hex(value) + "\t" + WriteNumber(value);
  } catch (const EConvertError& e) {
    // what() is a C string: a text with a NUL byte shows up to that byte.
    const std::string message = ("'" + text + "' is not a valid floating point value").c_str();
    outcome = std::string("-\tERROR:convert") +
              (e.what() == message ? "" : std::string(" with message ") + e.what());
  } catch (const EOverflow& e) {
    outcome = std::string("-\tERROR:overflow") + (std::string(e.what()) == "Floating point overflow"
                                                      ? ""
                                                      : std::string(" with message ") + e.what());
  } catch (const std::exception& e) {
    return std::string("-\tunexpected exception: ") + e.what();
  }

  double tried = -1.0;
  std::string tryOutcome;
  switch (ReadNumberStatus(text, tried)) {
    case ReadStatus::Ok:
      tryOutcome = Hex(tried) + "\t" + WriteNumber(tried);
      break;
    case ReadStatus::NotANumber:
      tryOutcome = "-\tERROR:convert";
      break;
    case ReadStatus::Overflow:
      tryOutcome = "-\tERROR:overflow";
      break;
  }
  if (outcome.rfind(tryOutcome, 0) != 0) outcome += "  (ReadNumberStatus: " + tryOutcome + ")";
  return outcome;
}

TEST_F(ReferenceTest, ReadNumberGivesTheModelsDouble) {
  Mismatches mismatches("read_cases.tsv");
  for (const CaseLine& c : LoadCases("read_cases.tsv", "read", 5)) {
    SetSeparators(SeparatorsFor(c.fields[1]));
    const std::string text = Unescape(c.fields[2]);
    mismatches.check(c, "sep '" + c.fields[1] + "' text \"" + c.fields[2] + "\"",
                     c.fields[3] + "\t" + c.fields[4], ReadOutcome(text));
  }
  mismatches.finish();
}

int IndexOf(const PageDescription& page, const std::string& name) {
  const auto units = page.entries();
  for (size_t i = 0; i < units.size(); ++i) {
    if (name == units[i]) return static_cast<int>(i);
  }
  return -1;
}

TEST_F(ReferenceTest, ConvertGivesTheModelsResultOnEveryPage) {
  const auto pages = ConverterPages();
  ASSERT_EQ(pages.size(), 10u);
  const std::string sentinel = "(unchanged)";
  Mismatches mismatches("convert_cases.tsv");
  for (const CaseLine& c : LoadCases("convert_cases.tsv", "convert", 7)) {
    SetSeparators(SeparatorsFor(c.fields[1]));
    const PageDescription& desc = pages[std::stoul(c.fields[2])];
    const std::string input = Unescape(c.fields[5]);
    const std::string what = "sep '" + c.fields[1] + "' page " + c.fields[2] + " \"" + c.fields[3] +
                             "\" -> \"" + c.fields[4] + "\" text \"" + c.fields[5] + "\"";
    const int from = IndexOf(desc, c.fields[3]);
    const int to = IndexOf(desc, c.fields[4]);
    if (from < 0 || to < 0) {
      mismatches.check(c, what, c.fields[6], "unit missing from the page's list");
      continue;
    }
    query::ListPage page(desc, from, to, input);
    page.setResult(sentinel);
    std::string got;
    try {
      Convert(page, desc.table());
      got = page.result() == sentinel ? "FAIL" : page.result();
    } catch (const std::exception& e) {
      got = std::string("exception: ") + e.what();
    }
    mismatches.check(c, what, c.fields[6], got);
  }
  mismatches.finish();
}

}  // namespace
}  // namespace welmiar
