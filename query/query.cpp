// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The query reader: a line cut into words, every way its start can be read
// as a number, every split of the words left into two unit names, and the
// one pair of units that all of them come to, or why there is none.
#include "query/query.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/digit_groups.h"
#include "engine/messages.h"
#include "engine/number_text.h"
#include "engine/utf8.h"
#include "query/convert.h"
#include "query/nfc.h"

namespace welmiar::query {

namespace {

constexpr std::string_view kArrow = "\xE2\x86\x92";  // →

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  words.reserve(8);  // room for nearly every query at once
  std::size_t i = 0;
  while (i < text.size()) {
    if (const std::size_t blank = BlankAt(text.substr(i)); blank != 0) {
      i += blank;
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
    while (end < text.size() && BlankAt(text.substr(end)) == 0) {
      const std::string_view tail = text.substr(end);
      if (end > i && (tail.starts_with("->") || tail.starts_with(kArrow))) break;
      ++end;
    }
    words.push_back(text.substr(i, end - i));
    i = end;
  }
  return words;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsLetterStart(std::string_view word) {
  return !word.empty() && !IsDigit(word[0]) && word[0] != '+' && word[0] != '-' && word[0] != '.' &&
         word[0] != ',';
}

// Whether a unit name written onto a number may start `text`: every name
// starts with a letter, ASCII or not (a UTF-8 lead byte), never with a digit,
// a sign, a separator, a control character or another mark.
bool StartsLikeAName(std::string_view text) {
  if (text.empty()) return false;
  const unsigned char c = static_cast<unsigned char>(text[0]);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0xC2;
}

// The words people put around a question: "?" at the end, and at the start
// "ile to", "ile jest", "przelicz", "zamień", "oblicz" or "konwertuj" (in any
// letter case, with or without the Polish letters).  Returns how many words
// the start takes; takes the "?" off `words`.
std::size_t QuestionWords(std::vector<std::string_view>& words) {
  if (!words.empty() && words.back().ends_with('?')) {
    words.back().remove_suffix(1);
    if (words.back().empty()) words.pop_back();
  }
  // Values start with a digit, a sign or a separator: most queries end here.
  if (words.size() < 2 || !IsLetterStart(words[0])) return 0;
  const std::string first = FoldName(words[0]);
  if (first == "przelicz" || first == "zamien" || first == "oblicz" || first == "konwertuj") {
    return 1;
  }
  if (first == "ile") {
    const std::string second = FoldName(words[1]);
    if (second == "to" || second == "jest") return 2;
  }
  return 0;
}

bool IsConnector(std::string_view word) {
  if (word == "->" || word == kArrow) return true;
  const std::string folded = FoldName(word);
  return folded == "w" || folded == "na" || folded == "do" || folded == "to" || folded == "in";
}

// "to ile", as in "5 metrów to ile centymetrów": the connector and the
// question word after it.
bool IsToIle(std::string_view to, std::string_view ile) {
  return FoldName(to) == "to" && FoldName(ile) == "ile";
}

// The value written with the separator settings: the other separator
// replaced by the decimal separator when it is the only one in the text.
std::string ValueRead(std::string_view value, std::string_view decimal, bool& replaced) {
  const char other = decimal == "." ? ',' : '.';
  replaced =
      value.find(other) != std::string_view::npos && value.find(decimal) == std::string_view::npos;
  if (!replaced) return std::string(value);
  std::string read;
  for (char c : value) {
    if (c == other) {
      read += decimal;
    } else {
      read += c;
    }
  }
  return read;
}

// Digits from `i` on: where they end.
std::size_t DigitsEnd(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// Where a separator (either one) and the digits after it end, when at least
// one digit follows; otherwise `i`.
std::size_t FractionEnd(std::string_view text, std::size_t i, std::string_view decimal) {
  std::size_t sep = 0;
  const std::string_view rest = text.substr(i);
  if (rest.starts_with(decimal)) {
    sep = decimal.size();
  } else if (rest.starts_with('.') || rest.starts_with(',')) {
    sep = 1;
  }
  if (sep == 0 || i + sep >= text.size() || !IsDigit(text[i + sep])) return i;
  return DigitsEnd(text, i + sep);
}

// The ends at which a number written onto a unit name ("5m", "2,5cala",
// "2E3km") may stop: after its digits, and after an exponent with digits
// where one follows.  A unit name never starts with a digit, a sign or a
// separator, so the number always takes all of them; only an exponent can be
// read either way ("2E3km": 2000 kilometres, or 2 of a unit "E3km"), and then
// both ends are given, the shorter first.  None when the word has no such
// start.
std::vector<std::size_t> AttachedEnds(std::string_view word, std::string_view decimal) {
  std::size_t i = 0;
  if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
  const std::size_t digits = i;
  i = DigitsEnd(word, i);
  if (i == digits) return {};
  i = FractionEnd(word, i, decimal);
  std::vector<std::size_t> ends;
  if (StartsLikeAName(word.substr(i)) && !word.substr(i).starts_with(decimal)) ends.push_back(i);
  if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
    std::size_t e = i + 1;
    if (e < word.size() && (word[e] == '+' || word[e] == '-')) ++e;
    const std::size_t exponentEnd = DigitsEnd(word, e);
    if (exponentEnd > e && StartsLikeAName(word.substr(exponentEnd))) ends.push_back(exponentEnd);
  }
  return ends;
}

// The first word of a number grouped in threes: an optional sign and the
// leading group, its first digit not 0.
bool IsLeadingGroup(std::string_view word) {
  if (word.starts_with('+') || word.starts_with('-')) word.remove_prefix(1);
  return IsLeadingDigitGroup(word) && word[0] != '0';
}

// Whether words[j] starts with a group of a number grouped in threes after
// words[j - 1]: one space, no-break space or narrow no-break space between
// them (never a tab), and the group.
bool StartsWithGroup(std::span<const std::string_view> words, std::size_t j) {
  const char* previousEnd = words[j - 1].data() + words[j - 1].size();
  const std::string_view between(previousEnd,
                                 static_cast<std::size_t>(words[j].data() - previousEnd));
  if (between.empty() || BlankAt(between) != between.size() || between == "\t") return false;
  return DigitGroupAt({previousEnd, between.size() + words[j].size()}, between) != 0;
}

// The words that name the units: a unit name written onto the number first,
// when there is one, then the words after the number.
struct UnitWords {
  std::string_view attached;
  std::span<const std::string_view> words;

  std::size_t size() const { return words.size() + (attached.empty() ? 0 : 1); }
  std::string_view operator[](std::size_t i) const {
    if (attached.empty()) return words[i];
    return i == 0 ? attached : words[i - 1];
  }
  std::string join(std::size_t begin, std::size_t end) const {
    std::string name;
    for (std::size_t i = begin; i < end; ++i) {
      if (i > begin) name += ' ';
      name += (*this)[i];
    }
    return name;
  }
};

// What the unit words of one reading come to.
struct UnitsRead {
  bool split = false;            // some split fitted the most words a name has
  std::vector<PairMatch> found;  // the different pairs, in the order found
  PairMatch best;                // the failure that got furthest, without
  int bestProgress = -1;         // its message
  std::string bestFrom, bestTo;  // its names
};

// One way to read the start of a query as a number followed by unit names.
struct Reading {
  std::string_view value;  // as typed
  std::string valueRead;   // the value as the window reads it (Query::valueRead)
  bool replaced = false;   // Query::separatorReplaced
  bool number = false;     // valueRead is a number by the grammar
  bool counts = false;     // its pairs count (CountPairs)
  UnitWords words;
  UnitsRead units;
};

// Adds a reading of `number`, typed as `value`, leaving `words`.
void AddReading(std::vector<Reading>& readings, std::string_view value, std::string_view number,
                UnitWords words, std::string_view decimal) {
  Reading& r = readings.emplace_back();
  r.value = value;
  r.valueRead = ValueRead(number, decimal, r.replaced);
  r.number = IsNumberText(r.valueRead, decimal);
  r.words = words;
}

// Every way the start of the query can be read as a number followed by unit
// names: the first word as it stands (the only way for every query written
// with the number as a word of its own), that word as a number with a unit
// name written onto it, and the words of a number grouped in threes, of
// which the last may carry a fraction and a unit name.
std::vector<Reading> Readings(std::span<const std::string_view> words, std::string_view decimal) {
  std::vector<Reading> readings;
  readings.reserve(2);
  const std::string_view first = words[0];
  const auto rest = [&](std::size_t from) { return words.subspan(from); };
  AddReading(readings, first, first, {{}, rest(1)}, decimal);

  if (!readings.front().number) {
    for (const std::size_t end : AttachedEnds(first, decimal)) {
      const std::string_view number = first.substr(0, end);
      AddReading(readings, number, number, {first.substr(end), rest(1)}, decimal);
    }
  }

  if (!IsLeadingGroup(first)) return readings;
  std::string number(first);
  for (std::size_t j = 1; j < words.size(); ++j) {
    if (!StartsWithGroup(words, j)) break;
    const std::string_view group = words[j];
    // The text as typed, from the first group to this one.
    const std::string_view typed(first.data(),
                                 static_cast<std::size_t>(group.data() - first.data()) + 3);
    if (group.size() == 3) {
      number += group;
      AddReading(readings, typed, number, {{}, rest(j + 1)}, decimal);
      continue;
    }
    // The last group: a fraction, a unit name written onto it, or both.
    const std::size_t end = FractionEnd(group, 3, decimal);
    const std::string_view tail = group.substr(end);
    if (!tail.empty() && (!StartsLikeAName(tail) || tail.starts_with(decimal))) break;
    const std::string_view value(first.data(),
                                 static_cast<std::size_t>(group.data() - first.data()) + end);
    AddReading(readings, value, number + std::string(group.substr(0, end)), {tail, rest(j + 1)},
               decimal);
    break;
  }
  return readings;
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

// Adds an Ok pair to `pairs` unless they hold it already.
void AddPair(std::vector<PairMatch>& pairs, PairMatch& pair) {
  const bool seen = std::any_of(pairs.begin(), pairs.end(), [&](const PairMatch& p) {
    return p.page == pair.page && p.first == pair.first && p.second == pair.second;
  });
  if (!seen) pairs.push_back(std::move(pair));
}

// One way to cut the unit words into FROM [connector] TO.
struct Split {
  std::size_t fromEnd;  // FROM is w[0, fromEnd)
  std::size_t toBegin;  // TO is w[toBegin, end)
};

// Every split whose names have no more words than a name has, those with a
// connecting word first.
std::vector<Split> Splits(const UnitWords& w, std::size_t most) {
  const std::size_t n = w.size();
  std::vector<Split> splits;
  if (n > 2 * most + 2) return splits;
  splits.reserve(2 * n);
  const auto add = [&](Split s) {
    if (s.fromEnd <= most && n - s.toBegin <= most) splits.push_back(s);
  };
  for (std::size_t i = 1; i + 1 < n; ++i) {
    if (!IsConnector(w[i])) continue;
    add({i, i + 1});
    if (i + 2 < n && IsToIle(w[i], w[i + 1])) add({i, i + 2});
  }
  for (std::size_t i = 1; i < n; ++i) add({i, i});
  return splits;
}

// A split whose names are both found as they are beats one that needs a
// unique beginning, whatever that one comes to: "mila na" begins "mila na
// godzinę", but "1 mila na km" is a mile in kilometres, and "1 metr na metr
// na sekundę" names a metre and a metre per second, which measure different
// quantities, rather than a metre per second twice.  Whole splits that give
// different pairs stay a choice; without whole names nothing changes.
void PreferWholeNames(const UnitWords& w, std::span<const Split> splits, const UnitNames& names,
                      UnitsRead& read) {
  std::vector<PairMatch> whole;
  std::optional<UnitsRead> different;
  for (const Split& s : splits) {
    std::string from = w.join(0, s.fromEnd);
    std::string to = w.join(s.toBegin, w.size());
    if (!names.isWholeName(from) || !names.isWholeName(to)) continue;
    PairMatch pair = names.resolvePair(from, to, /*explain=*/false);
    if (pair.status == PairMatch::Status::Ok) {
      AddPair(whole, pair);
    } else if (pair.status == PairMatch::Status::DifferentQuantities && !different) {
      different.emplace();
      different->best = std::move(pair);
      different->bestFrom = std::move(from);
      different->bestTo = std::move(to);
    }
  }
  if (!whole.empty()) {
    read.found = std::move(whole);
  } else if (different) {
    read.found.clear();
    read.best = std::move(different->best);
    read.bestProgress = Progress(read.best, names);
    read.bestFrom = std::move(different->bestFrom);
    read.bestTo = std::move(different->bestTo);
  }
}

// Every split of the unit words, and the pairs they give, into `read`.
void ReadUnits(const UnitWords& w, const UnitNames& names, UnitsRead& read) {
  const std::vector<Split> splits = Splits(w, static_cast<std::size_t>(names.mostWords()));
  read.split = !splits.empty();
  bool different = false;
  for (const Split& s : splits) {
    std::string from = w.join(0, s.fromEnd);
    std::string to = w.join(s.toBegin, w.size());
    PairMatch pair = names.resolvePair(from, to, /*explain=*/false);
    if (pair.status == PairMatch::Status::Ok) {
      AddPair(read.found, pair);
      continue;
    }
    different = different || pair.status == PairMatch::Status::DifferentQuantities;
    if (const int progress = Progress(pair, names); progress > read.bestProgress) {
      read.bestProgress = progress;
      read.best = std::move(pair);
      read.bestFrom = std::move(from);
      read.bestTo = std::move(to);
    }
  }
  // Rare, so the splits are looked at once more only then.
  if (read.found.size() > 1 || (read.found.size() == 1 && different)) {
    PreferWholeNames(w, splits, names, read);
  }
}

// Every reading of the number with at least two unit words, and what they
// come to; those whose words fit no split are left out.
std::vector<Reading> ReadingsWithUnits(std::span<const std::string_view> words,
                                       std::string_view decimal, const UnitNames& names) {
  std::vector<Reading> readings = Readings(words, decimal);
  std::erase_if(readings, [&](Reading& r) {
    if (r.words.size() < 2) return true;
    ReadUnits(r.words, names, r.units);
    return !r.units.split;
  });
  return readings;
}

// Marks the readings whose pairs count, and returns how many pairs they
// come to.  The first word as it stands counts only when it is a number;
// where it is none, and no other reading comes to a pair, it stays the
// value, as it always has been.
std::size_t CountPairs(std::vector<Reading>& readings) {
  const bool numberFound = std::any_of(readings.begin() + 1, readings.end(), [](const Reading& r) {
    return r.number && !r.units.found.empty();
  });
  std::size_t pairs = 0;
  for (Reading& r : readings) {
    r.counts = r.number || (&r == &readings.front() && !numberFound);
    if (r.counts) pairs += r.units.found.size();
  }
  return pairs;
}

// The first reading that counts and comes to a pair.
Reading& FirstAnswering(std::vector<Reading>& readings) {
  return *std::find_if(readings.begin(), readings.end(),
                       [](const Reading& r) { return r.counts && !r.units.found.empty(); });
}

// The failure a query is refused with: the one that got furthest, of equal
// ones that of the reading that took more of the text as a number.  Only
// the failure that is kept is worth its message.
Reading& KeptFailure(std::vector<Reading>& readings, const UnitNames& names) {
  Reading* best = &readings.front();
  for (Reading& r : readings) {
    if (r.units.bestProgress >= best->units.bestProgress) best = &r;
  }
  UnitsRead& units = best->units;
  units.best = names.resolvePair(units.bestFrom, units.bestTo);
  return *best;
}

// "cal -> centymetr (Długość)"
std::string PairText(const PairMatch& pair, const UnitNames& names) {
  const PageDescription& page = names.pages()[pair.page];
  std::string text = page.entries()[pair.first];
  text += " -> ";
  text += page.entries()[pair.second];
  text += " (";
  text += page.caption();
  text += ')';
  return text;
}

// The message for several pairs, those of the readings that count, the
// first of which is `first`: the units can be read in more than one way,
// or, where the readings differ in their number, the number, which then
// stands before each pair.
std::string CompetingReadings(const std::vector<Reading>& readings, const Reading& first,
                              const UnitNames& names) {
  const bool oneNumber = std::all_of(readings.begin(), readings.end(), [&](const Reading& r) {
    return !r.counts || r.units.found.empty() || r.valueRead == first.valueRead;
  });
  std::string list;
  const char* separator = "";
  for (const Reading& r : readings) {
    if (!r.counts) continue;
    for (const PairMatch& pair : r.units.found) {
      list += separator;
      if (!oneNumber) {
        list += r.valueRead;
        list += ": ";
      }
      list += PairText(pair, names);
      separator = ", ";
    }
  }
  return Format(oneNumber ? Tr("the units can be read in more than one way: %s")
                          : Tr("the number can be read in more than one way: %s"),
                {list});
}

// The query a reading gives, with its units.
Query QueryOf(Reading& r, Query::Status status, PairMatch pair) {
  Query query;
  query.status = status;
  query.value = r.value;
  query.valueRead = std::move(r.valueRead);
  query.separatorReplaced = r.replaced;
  query.pair = std::move(pair);
  return query;
}

}  // namespace

Query ReadQuery(std::string_view text, Separators separators, const UnitNames& names) {
  // Step 1: the words, in NFC; the words around a question go, and then the
  // value and at least two more words must be left.
  std::string normalised;
  std::vector<std::string_view> all = Words(InNfc(text, normalised));
  const std::size_t start = QuestionWords(all);  // may take the last word off
  const std::span<const std::string_view> words = std::span(all).subspan(start);
  if (words.size() < 2) return {};

  // Step 2: every way to read the number, and what the unit words it leaves
  // come to.
  std::vector<Reading> readings = ReadingsWithUnits(words, EncodeUtf8(separators.decimal), names);
  if (readings.empty()) return {};

  // Step 3: the pairs of units the readings come to; exactly one answers.
  const std::size_t pairs = CountPairs(readings);
  if (pairs == 1) {
    Reading& r = FirstAnswering(readings);
    return QueryOf(r, Query::Status::Ok, std::move(r.units.found.front()));
  }

  // Step 4: why the query is refused: the failure that got furthest, or the
  // competing readings.
  if (pairs == 0) {
    Reading& r = KeptFailure(readings, names);
    return QueryOf(r, Query::Status::UnitProblem, std::move(r.units.best));
  }
  Reading& first = FirstAnswering(readings);
  PairMatch choice;
  choice.status = PairMatch::Status::Ambiguous;
  choice.problem = CompetingReadings(readings, first, names);
  return QueryOf(first, Query::Status::UnitProblem, std::move(choice));
}

std::size_t QueryCharacters(std::u16string_view text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size() && characters <= kLongestQuery; ++i) {
    // The low half of a pair belongs to the character its high half counted.
    const bool pairEnd = i > 0 && text[i] >= 0xDC00 && text[i] <= 0xDFFF && text[i - 1] >= 0xD800 &&
                         text[i - 1] <= 0xDBFF;
    if (!pairEnd) ++characters;
  }
  return characters;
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
    const std::span<const Unit> units = conversion.page->quantity->units;
    answer.page = conversion.page;
    answer.from = &units[q.pair.first];
    answer.to = &units[q.pair.second];
  }
  answer.converted = conversion.converted();
  answer.result = conversion.result;
  answer.message = conversion.message;
  return answer;
}

}  // namespace welmiar::query
