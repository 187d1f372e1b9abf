// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Engine throughput beside its floors, in one binary and one run:
//   ReadNumber, WriteNumber and a full conversion through welmiar::Convert
//   (comma notice check, same-unit check, table step) on a page in memory;
//   the floors: strtod + one multiply + snprintf("%.15g"), and
//   std::from_chars + one multiply + std::to_chars(general, 15).
// After the usual Google Benchmark output it prints, for every input, the
// conversion time over the strtod/snprintf floor (the goal for their geometric
// mean is at most 1.3).
//
// Accepts every Google Benchmark option (--benchmark_min_time=0.01 for a
// quick look, --benchmark_repetitions=5 for steadier medians).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/conversion.h"
#include "engine/number_text.h"
#include "query/convert.h"
#include "tables/pages.h"
#ifdef WELMIAR_BENCH_QT_LOCALE
#include "qtlocale/qt_locale.h"
#endif

namespace {

using welmiar::ConversionRow;
using welmiar::PageDescription;

// Typical inputs: a short decimal, a long one with many integer digits, the
// scientific form the program itself writes, and 17-digit texts (more digits
// than a double holds, so the reading has to round).
struct Input {
  const char* comma;  // as typed in Polish
  const char* point;  // the same number for the C library floors
};
constexpr Input kInputs[] = {
    {"2,5", "2.5"},
    {"1234567,891", "1234567.891"},
    {"1E-5", "1E-5"},
    {"12345678901234567", "12345678901234567"},
    {"0,12345678901234567", "0.12345678901234567"},
};

// The conversion measured for every input: Length, "metr" -> "cal".
constexpr const char* kFrom = "metr";
constexpr const char* kTo = "cal";

const PageDescription& lengthPage() {
  return welmiar::ConverterPages()[0];
}

int indexOf(const PageDescription& page, const char* unit) {
  const auto it = std::find_if(page.entries().begin(), page.entries().end(),
                               [&](const char* u) { return std::string(u) == unit; });
  if (it == page.entries().end()) {
    std::fprintf(stderr, "engine_bench: no unit '%s' on page %s\n", unit, page.caption());
    std::exit(2);
  }
  return static_cast<int>(it - page.entries().begin());
}

const ConversionRow& rowFor(const PageDescription& page, const char* from, const char* to) {
  for (const ConversionRow& row : page.table()) {
    if (row.source == from && row.target == to) return row;
  }
  std::fprintf(stderr, "engine_bench: no row %s -> %s on page %s\n", from, to, page.caption());
  std::exit(2);
}

// The multiplier the floors use: the row's operation turned into one multiply.
double floorFactor(const ConversionRow& row) {
  return row.op == welmiar::Op::Multiply ? row.constant : 1.0 / row.constant;
}

// A ListPage that remembers each search: the table names are fixed data, so
// the answer for a name never changes while the lists stay as they are.  It
// shows what Convert costs apart from the letter-case-blind list searches.
class CachedSearchPage : public welmiar::query::ListPage {
 public:
  using ListPage::ListPage;
  int findInFirstUnits(std::string_view name) const override {
    return lookup(m_first, name, [&] { return ListPage::findInFirstUnits(name); });
  }
  int findInSecondUnits(std::string_view name) const override {
    return lookup(m_second, name, [&] { return ListPage::findInSecondUnits(name); });
  }

 private:
  template <typename Search>
  static int lookup(std::unordered_map<const char*, int>& cache, std::string_view name,
                    Search search) {
    auto [it, inserted] = cache.try_emplace(name.data(), 0);
    if (inserted) it->second = search();
    return it->second;
  }
  // Keyed by the address of the table's name text, which Convert passes on.
  mutable std::unordered_map<const char*, int> m_first, m_second;
};

void readNumber(benchmark::State& state, const Input& in) {
  const std::string text = in.comma;
  for (auto _ : state) benchmark::DoNotOptimize(welmiar::ReadNumber(text));
}

void writeNumber(benchmark::State& state, const Input& in) {
  const ConversionRow& row = rowFor(lengthPage(), kFrom, kTo);
  const double value = welmiar::ApplyRow(row, welmiar::ReadNumber(in.comma));
  for (auto _ : state) benchmark::DoNotOptimize(welmiar::WriteNumber(value));
}

template <typename Page>
void convert(benchmark::State& state, const Input& in) {
  const PageDescription& page = lengthPage();
  Page memory(page, indexOf(page, kFrom), indexOf(page, kTo), in.comma);
  for (auto _ : state) {
    welmiar::Convert(memory, page.table());
    benchmark::DoNotOptimize(memory.result().data());
  }
  if (memory.result().empty()) state.SkipWithError("the conversion gave no result");
}

// The same unit on both sides: the locale reading, times 1, WriteNumber.
// With `qtReader` the reading goes through Qt's regional settings, as in the
// window and the command line; otherwise through the built-in reader.
void convertSameUnit(benchmark::State& state, const Input& in, bool qtReader) {
#ifdef WELMIAR_BENCH_QT_LOCALE
  welmiar::NumberSettingsScope settings;
  if (qtReader) welmiar::SetLocaleReader(welmiar::SystemLocaleReader());
#else
  if (qtReader) return state.SkipWithError("built without Qt");
#endif
  const PageDescription& page = lengthPage();
  const int metr = indexOf(page, kFrom);
  welmiar::query::ListPage memory(page, metr, metr, in.comma);
  for (auto _ : state) {
    welmiar::Convert(memory, page.table());
    benchmark::DoNotOptimize(memory.result().data());
  }
  if (memory.result().empty()) state.SkipWithError("the conversion gave no result");
}

void floorStrtod(benchmark::State& state, const Input& in) {
  const std::string text = in.point;
  const double factor = floorFactor(rowFor(lengthPage(), kFrom, kTo));
  char out[32];
  for (auto _ : state) {
    const double value = std::strtod(text.c_str(), nullptr) * factor;
    const int n = std::snprintf(out, sizeof out, "%.15g", value);
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(out);
  }
}

void floorCharconv(benchmark::State& state, const Input& in) {
  const std::string text = in.point;
  const double factor = floorFactor(rowFor(lengthPage(), kFrom, kTo));
  char out[32];
  for (auto _ : state) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    const auto r =
        std::to_chars(out, out + sizeof out, value * factor, std::chars_format::general, 15);
    benchmark::DoNotOptimize(r.ptr);
    benchmark::DoNotOptimize(out);
  }
}

// Every ordered pair of two different units on every page, "2,5" each time:
// how the table position of the row and the list lengths average out.
void convertEveryPair(benchmark::State& state) {
  struct Case {
    welmiar::query::ListPage page;
    welmiar::ConversionTable table;
  };
  std::vector<Case> cases;
  for (const PageDescription& page : welmiar::ConverterPages()) {
    const int n = static_cast<int>(page.entries().size());
    for (int a = 0; a < n; ++a) {
      for (int b = 0; b < n; ++b) {
        if (a != b) cases.push_back({welmiar::query::ListPage(page, a, b, "2,5"), page.table()});
      }
    }
  }
  std::size_t i = 0;
  for (auto _ : state) {
    Case& c = cases[i];
    welmiar::Convert(c.page, c.table);
    benchmark::DoNotOptimize(c.page.result().data());
    if (++i == cases.size()) i = 0;
  }
  state.counters["pairs"] = static_cast<double>(cases.size());
}

// A command-line line's whole way: both names looked up (as written in the
// lists, as symbols, or folded), then the procedure on their page.
void convertByNames(benchmark::State& state, const char* from, const char* to) {
  welmiar::query::Converter converter;
  for (auto _ : state) {
    benchmark::DoNotOptimize(converter.convert("2,5", from, to).result.data());
  }
  if (!converter.convert("2,5", from, to).converted()) {
    state.SkipWithError("the conversion gave no result");
  }
}

// Keeps the console output and remembers each benchmark's time per iteration
// (the median when repetitions are asked for) for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal: the figures are often kept in files.
  SummaryReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name == "median") m_median[name] = run.GetAdjustedCPUTime();
      } else {
        m_single[name].push_back(run.GetAdjustedCPUTime());
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Nanoseconds per iteration, or a negative value when the benchmark did not run.
  double time(const std::string& name) const {
    if (auto it = m_median.find(name); it != m_median.end()) return it->second;
    auto it = m_single.find(name);
    if (it == m_single.end() || it->second.empty()) return -1;
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  }

 private:
  std::map<std::string, double> m_median;
  std::map<std::string, std::vector<double>> m_single;
};

}  // namespace

int main(int argc, char** argv) {
  // Polish regional settings: the comma is the decimal separator (for Qt's
  // reader too, which follows the environment).
  setenv("LC_ALL", "pl_PL.UTF-8", 1);
  welmiar::SetSeparators({U',', U'\u00A0'});

  std::vector<std::string> inputNames;
  for (const Input& in : kInputs) {
    const std::string tag = std::string("\"") + in.comma + "\"";
    inputNames.push_back(tag);
    benchmark::RegisterBenchmark(("ReadNumber/" + tag).c_str(), readNumber, in);
    benchmark::RegisterBenchmark(("WriteNumber/" + tag).c_str(), writeNumber, in);
    benchmark::RegisterBenchmark(("Convert/" + tag).c_str(), convert<welmiar::query::ListPage>, in);
    benchmark::RegisterBenchmark(("ConvertCachedSearch/" + tag).c_str(), convert<CachedSearchPage>,
                                 in);
    benchmark::RegisterBenchmark(("FloorStrtodSnprintf/" + tag).c_str(), floorStrtod, in);
    benchmark::RegisterBenchmark(("FloorFromCharsToChars/" + tag).c_str(), floorCharconv, in);
  }
  benchmark::RegisterBenchmark("ConvertEveryPair/\"2,5\"", convertEveryPair);
  benchmark::RegisterBenchmark("ConvertByNames/entries/\"2,5\"", convertByNames, "metr", "cal");
  benchmark::RegisterBenchmark("ConvertByNames/symbols/\"2,5\"", convertByNames, "m", "in");
  benchmark::RegisterBenchmark("ConvertByNames/folded/\"2,5\"", convertByNames,
                               "KILOMETR NA GODZINE", "wez");
  benchmark::RegisterBenchmark("ConvertSameUnit/builtin/\"2,5\"", convertSameUnit, kInputs[0],
                               false);
#ifdef WELMIAR_BENCH_QT_LOCALE
  benchmark::RegisterBenchmark("ConvertSameUnit/Qt/\"2,5\"", convertSameUnit, kInputs[0], true);
#endif

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::cout.flush();  // the reporter writes through std::cout, the summary through stdio

  std::printf("\nFull conversion (%s -> %s) beside the strtod + multiply + snprintf floor:\n",
              kFrom, kTo);
  std::printf("%-24s %11s %11s %11s %8s %11s %8s\n", "input", "Convert ns", "strtod ns",
              "charconv ns", "ratio", "cached ns", "ratio");
  double logSum = 0, logSumCached = 0;
  int counted = 0, countedCached = 0;
  for (const std::string& tag : inputNames) {
    const double conv = reporter.time("Convert/" + tag);
    const double floor = reporter.time("FloorStrtodSnprintf/" + tag);
    const double chars = reporter.time("FloorFromCharsToChars/" + tag);
    const double cached = reporter.time("ConvertCachedSearch/" + tag);
    if (conv <= 0 || floor <= 0) continue;
    std::printf("%-24s %11.1f %11.1f ", tag.c_str(), conv, floor);
    if (chars > 0) {
      std::printf("%11.1f", chars);
    } else {
      std::printf("%11s", "-");
    }
    std::printf(" %7.2fx", conv / floor);
    if (cached > 0) {
      std::printf(" %11.1f %7.2fx\n", cached, cached / floor);
      logSumCached += std::log(cached / floor);
      ++countedCached;
    } else {
      std::printf(" %11s %8s\n", "-", "-");
    }
    logSum += std::log(conv / floor);
    ++counted;
  }
  if (counted > 0) {
    const double mean = std::exp(logSum / counted);
    std::printf("geometric mean ratio: %.2fx (goal: at most 1.30x) -> %s\n", mean,
                mean <= 1.3 ? "met" : "missed");
  }
  if (countedCached > 0) {
    std::printf("with the list searches remembered: %.2fx\n",
                std::exp(logSumCached / countedCached));
  }
  benchmark::Shutdown();
  return 0;
}
