// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/query.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/conversion.h"
#include "engine/errors.h"
#include "engine/utf8.h"
#include "tables/pages.h"

namespace welmiar::query {

namespace {

constexpr std::string_view kArrow = "\xE2\x86\x92";  // →

int WordCount(std::string_view name) {
  const std::string folded = FoldName(name);
  return folded.empty() ? 0 : 1 + static_cast<int>(std::count(folded.begin(), folded.end(), ' '));
}

// The most words any unit name has, entries and aliases alike: FROM and TO
// never need more.
int MostWords() {
  static const int most = [] {
    int n = 1;
    for (const PageDescription& page : ConverterPages()) {
      for (const Unit& unit : page.quantity->units) {
        n = std::max(n, WordCount(unit.entry));
        for (const std::string_view name : OtherNames(unit)) n = std::max(n, WordCount(name));
      }
    }
    return n;
  }();
  return most;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t') {
      ++i;
      continue;
    }
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("->") || rest.starts_with(kArrow)) {
      const std::size_t n = rest.starts_with("->") ? 2 : kArrow.size();
      words.push_back(rest.substr(0, n));
      i += n;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t') {
      const std::string_view tail = text.substr(end);
      if (end > i && (tail.starts_with("->") || tail.starts_with(kArrow))) break;
      ++end;
    }
    words.push_back(text.substr(i, end - i));
    i = end;
  }
  return words;
}

bool IsConnector(std::string_view word) {
  if (word == "->" || word == kArrow) return true;
  const std::string folded = FoldName(word);
  return folded == "w" || folded == "na" || folded == "do" || folded == "to" || folded == "in";
}

std::string Join(const std::vector<std::string_view>& words, std::size_t begin, std::size_t end) {
  std::string name;
  for (std::size_t i = begin; i < end; ++i) {
    if (i > begin) name += ' ';
    name += words[i];
  }
  return name;
}

// How far a failed split got: both names known beats one ambiguous name
// beats one known name beats none.
int Progress(const PairMatch& pair) {
  switch (pair.status) {
    case PairMatch::Status::DifferentQuantities:
      return 3;
    case PairMatch::Status::Ambiguous:
      return 2;
    default:
      return pair.pagesToShow.size() < ConverterPages().size() ? 1 : 0;
  }
}

// The page the procedure runs on: the chosen entries of a page's lists and
// the value, as the window's controls would hold them.
class AnswerPage final : public ConversionPage {
 public:
  AnswerPage(const PageDescription& page, int first, int second, std::string input)
      : m_page(page), m_first(first), m_second(second), m_input(std::move(input)) {}

  const std::string& result() const { return m_result; }

  std::string firstUnitText() const override { return m_page.units[m_first]; }
  std::string secondUnitText() const override { return m_page.units[m_second]; }
  int firstUnitIndex() const override { return m_first; }
  int secondUnitIndex() const override { return m_second; }
  int findInFirstUnits(std::string_view name) const override {
    return FindStringExact(m_page.units, name);
  }
  int findInSecondUnits(std::string_view name) const override {
    return FindStringExact(m_page.units, name);
  }
  std::string inputText() const override { return m_input; }
  void setResultText(const std::string& text) override { m_result = text; }
  // The answer is the value read as the window reads it; the notice asks
  // for nothing more.
  void showCommaNotice() override {}

 private:
  const PageDescription& m_page;
  int m_first;
  int m_second;
  std::string m_input;
  std::string m_result;
};

}  // namespace

Query ReadQuery(std::string_view text, Separators separators) {
  Query query;
  const std::vector<std::string_view> words = Words(text);
  if (words.size() < 3) return query;

  // Step 1: the value, with the other separator replaced when it is the only
  // one in it.
  query.value = words[0];
  query.valueRead = query.value;
  const std::string decimal = EncodeUtf8(separators.decimal);
  const char other = separators.decimal == U'.' ? ',' : '.';
  if (query.value.find(other) != std::string::npos &&
      query.value.find(decimal) == std::string::npos) {
    query.valueRead.clear();
    for (char c : query.value) {
      if (c == other) {
        query.valueRead += decimal;
      } else {
        query.valueRead += c;
      }
    }
    query.separatorReplaced = true;
  }

  // Step 2: every way to split the rest into FROM [connector] TO, those with
  // a connecting word first.
  struct Split {
    std::size_t fromEnd;  // FROM is words[1, fromEnd)
    std::size_t toBegin;  // TO is words[toBegin, end)
  };
  const std::size_t n = words.size();
  const std::size_t most = MostWords();
  std::vector<Split> splits;
  for (std::size_t i = 2; i + 1 < n; ++i) {
    if (IsConnector(words[i])) splits.push_back({i, i + 1});
  }
  for (std::size_t i = 2; i < n; ++i) splits.push_back({i, i});
  std::erase_if(splits, [&](const Split& s) {
    return s.fromEnd - 1 > most || n - s.toBegin > most;
  });
  if (splits.empty()) return query;

  // Step 3: the pairs they give.
  std::vector<PairMatch> found;
  PairMatch best;
  int bestProgress = -1;
  for (const Split& s : splits) {
    PairMatch pair = ResolvePair(Join(words, 1, s.fromEnd), Join(words, s.toBegin, n));
    if (pair.status == PairMatch::Status::Ok) {
      const bool seen = std::any_of(found.begin(), found.end(), [&](const PairMatch& f) {
        return f.page == pair.page && f.first == pair.first && f.second == pair.second;
      });
      if (!seen) found.push_back(std::move(pair));
    } else if (Progress(pair) > bestProgress) {
      bestProgress = Progress(pair);
      best = std::move(pair);
    }
  }

  const auto pages = ConverterPages();
  if (found.size() == 1) {
    query.status = Query::Status::Ok;
    query.page = found[0].page;
    query.first = found[0].first;
    query.second = found[0].second;
    return query;
  }
  query.status = Query::Status::UnitProblem;
  if (found.empty()) {
    query.problem = std::move(best.problem);
    query.pagesToShow = std::move(best.pagesToShow);
    return query;
  }
  query.problem = "the units can be read in more than one way:";
  const char* separator = " ";
  for (const PairMatch& f : found) {
    const PageDescription& page = pages[f.page];
    query.problem += separator;
    query.problem += page.units[f.first];
    query.problem += " -> ";
    query.problem += page.units[f.second];
    query.problem += " (";
    query.problem += page.caption;
    query.problem += ')';
    separator = ", ";
  }
  return query;
}

Answer AnswerQuery(std::string_view text) {
  Answer answer;
  answer.query = ReadQuery(text, CurrentSeparators());
  const Query& q = answer.query;
  if (q.status == Query::Status::NotAQuery) {
    answer.message = "expected VALUE FROM TO";
    return answer;
  }
  if (q.status == Query::Status::UnitProblem) {
    answer.message = q.problem;
    return answer;
  }
  const PageDescription& page = ConverterPages()[q.page];
  answer.from = page.units[q.first];
  answer.to = page.units[q.second];
  answer.caption = page.caption;
  AnswerPage memory(page, q.first, q.second, q.valueRead);
  // With a report, the errors of the same-unit path are reported, not thrown.
  ConversionReport report;
  Convert(memory, page.table, &report);
  if (memory.result().empty()) {
    const bool failed = report.outcome == ConversionReport::Outcome::Failed ||
                        report.outcome == ConversionReport::Outcome::SameUnitFailed;
    answer.message = failed ? report.error : "no result";
    return answer;
  }
  answer.converted = true;
  answer.result = memory.result();
  return answer;
}

std::string ResultLine(const Answer& answer) {
  if (!answer.converted) return {};
  return answer.query.valueRead + ' ' + answer.from + " = " + answer.result + ' ' + answer.to;
}

}  // namespace welmiar::query
