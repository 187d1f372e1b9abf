// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a typed query in-process (query::ReadQuery, the step the command
// line, the search service and the window's argument share), over mixes of
// the queries people type: each iteration reads the next query of its mix.
//   Plain:    the number and the names as words of their own (entries,
//             symbols, folded names, forms, names with connecting words)
//   Natural:  grouped thousands, units written onto the number, the words
//             around a question
//   Refused:  lines that name no conversion
// Usage: welmiar_query_reading [BENCHMARK OPTIONS], e.g.
//   --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <span>
#include <string_view>

#include "engine/number_text.h"
#include "query/query.h"

namespace {

constexpr welmiar::Separators kPolish{U',', U'\u00A0'};

constexpr std::string_view kPlain[] = {
    "2,5 cal na cm",
    "2.5 in to cm",
    "1 mila lądowa km",
    "1 kilometr na godzinę na metr na sekundę",
    "2,5 kg oz",
    "1 kWh J",
    "100 W w KM",
    "90 min h",
    "100 km/h w m/s",
    "1 km² m2",
    "1 MB Mb",
    "1013,25 hPa atm",
    "1 m³ l",
    "5 metrów na cm",
    "3 doby na godziny",
    "1 MILA LADOWA km",
};

constexpr std::string_view kNatural[] = {
    "1 000 m na km",
    "1\u00A0000 000,5 m na km",
    "5m na cm",
    "2,5cala na cm",
    "100km/h na m/s",
    "2E3km na m",
    "ile to 5 m w cm",
    "przelicz 3 stopy na metry",
    "zamień 2 kg na funty",
    "5 metrów to ile centymetrów",
    "ile jest 100 km/h w m/s?",
};

constexpr std::string_view kRefused[] = {
    "firefox", "terminal", "1 mili cm", "1 km h", "ustawienia sieci wifi", "1 metrz na cal",
};

void readQueries(benchmark::State& state, std::span<const std::string_view> mix) {
  const welmiar::query::UnitNames& names = welmiar::query::ProgramUnitNames();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(welmiar::query::ReadQuery(mix[i], kPolish, names));
    if (++i == mix.size()) i = 0;
  }
  state.counters["queries"] = static_cast<double>(mix.size());
}

}  // namespace

int main(int argc, char** argv) {
  welmiar::SetSeparators(kPolish);
  benchmark::RegisterBenchmark("ReadQuery/plain", readQueries, std::span(kPlain));
  benchmark::RegisterBenchmark("ReadQuery/natural", readQueries, std::span(kNatural));
  benchmark::RegisterBenchmark("ReadQuery/refused", readQueries, std::span(kRefused));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
