// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The portable extended arithmetic against the x87 unit (long double), in one
// binary: the same number rules and conversion procedure built twice, once
// with each arithmetic, run on the same inputs; and the single operations.
// After the usual Google Benchmark output it prints, for every input, the
// time with the portable arithmetic over the time with long double (the goal
// for a conversion is at most 1.5).
//
// Accepts every Google Benchmark option (--benchmark_min_time=0.05 for a
// quick look, --benchmark_repetitions=5 for steadier figures).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/ext80.h"
#include "tests/portable/rule_set.h"
#include "tests/portable/rules_x87.h"
#include "tests/portable/x87_extended.h"

namespace {

namespace portable = welmiar::rules_check;
namespace x87 = welmiar_x87::rules_check;

// Typed inputs (comma as separator): short, many integer digits, the
// scientific form, more digits than a double holds, a long fraction, the
// ends of the double range.
const char* const kInputs[] = {
    "2,5",
    "1234567,891",
    "1E-5",
    "12345678901234567",
    "0,12345678901234567",
    "3,14159265358979323846264338327950288",
    "1,7976931348623157E308",
    "4,9406564584124654E-324",
};

template <std::string (*Convert)(std::string_view)>
void BM_Conversion(benchmark::State& state, const char* input) {
  portable::UseDecimal(U',');
  x87::UseDecimal(U',');
  for (auto _ : state) benchmark::DoNotOptimize(Convert(input));
}

template <std::string (*ReadThenWrite)(std::string_view)>
void BM_ReadWrite(benchmark::State& state, const char* input) {
  portable::UseDecimal(U',');
  x87::UseDecimal(U',');
  for (auto _ : state) benchmark::DoNotOptimize(ReadThenWrite(input));
}

const double kDoubles[] = {2.5, 1.0 / 3, 123456.789, 1e-5, 1.7976931348623157e308, 5e-324};

template <std::string (*Write)(double)>
void BM_Write(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Write(kDoubles[i]));
    i = i + 1 == std::size(kDoubles) ? 0 : i + 1;
  }
}

// The single operations on a spread of operands.
template <typename X>
std::vector<X> Operands(X (*fromDouble)(double)) {
  std::vector<X> v;
  double d = 1.2345678901234567e-300;
  for (int i = 0; i < 64; ++i, d *= 1.3e9) v.push_back(fromDouble(d));
  return v;
}

void BM_Op_Portable(benchmark::State& state) {
  namespace p = welmiar::ext80;
  const auto x = Operands<p::Extended>(p::FromDouble);
  const int n = static_cast<int>(state.range(0));
  std::size_t i = 0;
  for (auto _ : state) {
    p::Extended r;
    switch (n) {
      case 0:
        r = p::MultiplyByPowerOfTen(x[i], 352);
        break;
      case 1:
        r = p::DivideByPowerOfTen(x[i], 352);
        break;
      case 2:
        r = p::TimesTenPlusDigit(p::FromDouble(1234.0 + static_cast<double>(i)), 7);
        break;
      default: {
        double d = 0;
        benchmark::DoNotOptimize(p::ToDouble(x[i], d));
        benchmark::DoNotOptimize(d);
        r = x[i];
      }
    }
    benchmark::DoNotOptimize(r);
    i = (i + 1) & 63;
  }
}

void BM_Op_X87(benchmark::State& state) {
  namespace h = welmiar::x87;
  const auto x = Operands<h::Extended>(h::FromDouble);
  const int n = static_cast<int>(state.range(0));
  std::size_t i = 0;
  for (auto _ : state) {
    h::Extended r;
    switch (n) {
      case 0:
        r = h::MultiplyByPowerOfTen(x[i], 352);
        break;
      case 1:
        r = h::DivideByPowerOfTen(x[i], 352);
        break;
      case 2:
        r = h::TimesTenPlusDigit(h::FromDouble(1234.0 + static_cast<double>(i)), 7);
        break;
      default: {
        double d = 0;
        benchmark::DoNotOptimize(h::ToDouble(x[i], d));
        benchmark::DoNotOptimize(d);
        r = x[i];
      }
    }
    benchmark::DoNotOptimize(r);
    i = (i + 1) & 63;
  }
}

// Keeps every run's processor time per iteration (nanoseconds, the median when runs
// are repeated) for the ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> time;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      std::string name = run.benchmark_name();
      if (const auto cut = name.find("_median"); cut != std::string::npos) name.erase(cut);
      time[name] = run.GetAdjustedCPUTime();
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  for (const char* input : kInputs) {
    benchmark::RegisterBenchmark(("Conversion/portable/" + std::string(input)).c_str(),
                                 BM_Conversion<portable::ConvertInchesToCentimetres>, input);
    benchmark::RegisterBenchmark(("Conversion/x87/" + std::string(input)).c_str(),
                                 BM_Conversion<x87::ConvertInchesToCentimetres>, input);
  }
  for (const char* input : kInputs) {
    benchmark::RegisterBenchmark(("ReadWrite/portable/" + std::string(input)).c_str(),
                                 BM_ReadWrite<portable::ReadThenWrite>, input);
    benchmark::RegisterBenchmark(("ReadWrite/x87/" + std::string(input)).c_str(),
                                 BM_ReadWrite<x87::ReadThenWrite>, input);
  }
  benchmark::RegisterBenchmark("Write/portable/mixed", BM_Write<portable::Write>);
  benchmark::RegisterBenchmark("Write/x87/mixed", BM_Write<x87::Write>);
  const char* const kOps[] = {"multiply", "divide", "times ten plus digit", "to double"};
  for (int op = 0; op < 4; ++op) {
    benchmark::RegisterBenchmark((std::string("Op/portable/") + kOps[op]).c_str(), BM_Op_Portable)
        ->Arg(op);
    benchmark::RegisterBenchmark((std::string("Op/x87/") + kOps[op]).c_str(), BM_Op_X87)->Arg(op);
  }

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\nportable time / long double time:\n");
  double worstConversion = 0;
  for (const auto& [name, t] : reporter.time) {
    const auto slash = name.find("/portable/");
    if (slash == std::string::npos) continue;
    std::string other = name;
    other.replace(slash, 10, "/x87/");
    const auto it = reporter.time.find(other);
    if (it == reporter.time.end() || it->second <= 0) continue;
    const double ratio = t / it->second;
    std::printf("  %-60s %8.1f ns / %8.1f ns = %.2f\n", name.c_str(), t, it->second, ratio);
    if (name.rfind("Conversion/", 0) == 0 && ratio > worstConversion) worstConversion = ratio;
  }
  if (worstConversion > 0) {
    std::printf("largest conversion ratio: %.2f (goal: at most 1.5)\n", worstConversion);
  }
  benchmark::Shutdown();
  return 0;
}
