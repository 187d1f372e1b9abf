// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/query.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/messages.h"
#include "engine/utf8.h"
#include "query/convert.h"

namespace welmiar::query {

namespace {

constexpr std::string_view kArrow = "\xE2\x86\x92";  // →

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
int Progress(const PairMatch& pair, const UnitNames& names) {
  switch (pair.status) {
    case PairMatch::Status::DifferentQuantities:
      return 3;
    case PairMatch::Status::Ambiguous:
      return 2;
    default:
      return pair.pagesToShow.size() < names.pages().size() ? 1 : 0;
  }
}

}  // namespace

Query ReadQuery(std::string_view text, Separators separators, const UnitNames& names) {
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
  const std::size_t most = names.mostWords();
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
  Split bestSplit = splits.front();
  int bestProgress = -1;
  for (const Split& s : splits) {
    PairMatch pair = names.resolvePair(Join(words, 1, s.fromEnd), Join(words, s.toBegin, n),
                                       /*suggest=*/false);
    if (pair.status == PairMatch::Status::Ok) {
      const bool seen = std::any_of(found.begin(), found.end(), [&](const PairMatch& f) {
        return f.page == pair.page && f.first == pair.first && f.second == pair.second;
      });
      if (!seen) found.push_back(std::move(pair));
    } else if (Progress(pair, names) > bestProgress) {
      bestProgress = Progress(pair, names);
      best = std::move(pair);
      bestSplit = s;
    }
  }

  if (found.size() == 1) {
    query.status = Query::Status::Ok;
    query.pair = std::move(found[0]);
    return query;
  }
  query.status = Query::Status::UnitProblem;
  if (found.empty()) {
    // Only the message that is kept is worth the suggestions for its names.
    query.pair = best.status == PairMatch::Status::Unknown
                     ? names.resolvePair(Join(words, 1, bestSplit.fromEnd),
                                         Join(words, bestSplit.toBegin, n))
                     : std::move(best);
    return query;
  }
  query.pair.status = PairMatch::Status::Ambiguous;
  std::string readings;
  const char* separator = "";
  for (const PairMatch& f : found) {
    const PageDescription& page = names.pages()[f.page];
    readings += separator;
    readings += page.units[f.first];
    readings += " -> ";
    readings += page.units[f.second];
    readings += " (";
    readings += page.caption;
    readings += ')';
    separator = ", ";
  }
  query.pair.problem = Format(Tr("the units can be read in more than one way: %s"), {readings});
  return query;
}

Answer AnswerQuery(std::string_view text, const UnitNames& names) {
  Answer answer;
  answer.query = ReadQuery(text, CurrentSeparators(), names);
  const Query& q = answer.query;
  if (q.status == Query::Status::NotAQuery) {
    answer.message = Tr("expected VALUE FROM TO");
    return answer;
  }
  Converter converter(names);
  const Conversion& conversion = converter.convert(q.valueRead, q.pair);
  if (conversion.page != nullptr) {
    answer.from = conversion.page->units[q.pair.first];
    answer.to = conversion.page->units[q.pair.second];
    answer.caption = conversion.page->caption;
  }
  answer.converted = conversion.converted();
  answer.result = conversion.result;
  answer.message = conversion.message;
  return answer;
}

std::string ResultLine(const Answer& answer) {
  if (!answer.converted) return {};
  return answer.query.valueRead + ' ' + answer.from + " = " + answer.result + ' ' + answer.to;
}

}  // namespace welmiar::query
