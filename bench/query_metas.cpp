// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop search: the time from a query's terms to its result metas, as the
// GNOME Shell provider computes them (GetInitialResultSet, then
// GetResultMetas for the ids it gave).  Queries that convert and queries
// that give nothing take turns, in the mix a search box sends.
//
// Then, with Google Benchmark, the calls any process in the session may
// make: GetResultMetas with 100,000 identifiers and the terms of a 1 MB
// query (each answered within the bounds of one call), beside an ordinary
// query from the same mix, with the peak memory of the process that answers.
//
// Usage: welmiar_query_metas [BENCHMARK OPTIONS] [QUERIES]
//            the provider's code, in-process
//        welmiar_query_metas [BENCHMARK OPTIONS] --bus PROGRAM [QUERIES]
//            PROGRAM (welmiar-search) started on the session bus, called
//            over it
// QUERIES defaults to 10000.  The bus should be a private one, e.g. under
// dbus-run-session.  BENCHMARK OPTIONS are Google Benchmark's
// (--benchmark_min_time=0.01, --benchmark_repetitions=5, ...).
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "qtlocale/qt_locale.h"
#include "search/search_core.h"

namespace {

using Clock = std::chrono::steady_clock;

// Every page, symbols, names with Polish letters, words inside unit names,
// and lines that are no conversion.
const char* const kQueries[] = {
    "2,5 cal na cm",    "2.5 in to cm",
    "1 mila lądowa km", "1 kilometr na godzinę na metr na sekundę",
    "2,5 kg oz",        "1 kWh J",
    "100 W w KM",       "90 min h",
    "100 km/h w m/s",   "1 km² m2",
    "1 MB Mb",          "1013,25 hPa atm",
    "1 m³ l",           "5 stopa stopa",
    "firefox",          "terminal",
    "1 milim cm",       "1 km h",
    "abc cal cm",       "ustawienia sieci wifi",
};

constexpr char kBusName[] = WELMIAR_SEARCH_BUS_NAME;
constexpr char kPath[] = WELMIAR_SEARCH_GNOME_PATH;
constexpr char kInterface[] = "org.gnome.Shell.SearchProvider2";

// The provider's two steps, in-process or over the bus.  Each returns how
// many ids or metas it got, or -1 when a call over the bus failed.
struct Provider {
  std::function<QStringList(const QStringList& terms, bool& ok)> resultIds;
  std::function<long(const QStringList& ids)> resultMetas;
  qint64 pid = 0;  // the process that answers
};

QDBusMessage Call(QDBusConnection& bus, const char* method, const QVariant& argument) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(QString::fromLatin1(kBusName), QString::fromLatin1(kPath),
                                     QString::fromLatin1(kInterface), QString::fromLatin1(method));
  call << argument;
  return bus.call(call);
}

Provider InProcess() {
  return {[](const QStringList& terms, bool& ok) {
            ok = true;
            return welmiar::search::ResultIds(terms);
          },
          [](const QStringList& ids) { return long(welmiar::search::ResultMetas(ids).size()); },
          QCoreApplication::applicationPid()};
}

Provider OverTheBus(QDBusConnection bus, qint64 pid) {
  return {[bus](const QStringList& terms, bool& ok) mutable {
            const QDBusMessage reply = Call(bus, "GetInitialResultSet", terms);
            ok = reply.type() == QDBusMessage::ReplyMessage;
            return ok ? reply.arguments().value(0).toStringList() : QStringList();
          },
          [bus](const QStringList& ids) mutable {
            const QDBusMessage reply = Call(bus, "GetResultMetas", ids);
            if (reply.type() != QDBusMessage::ReplyMessage) return -1L;
            // aa{sv} arrives as a QDBusArgument; its length is what counts.
            const QDBusArgument metas = reply.arguments().value(0).value<QDBusArgument>();
            long count = 0;
            metas.beginArray();
            while (!metas.atEnd()) {
              QVariantMap map;
              metas >> map;
              ++count;
            }
            metas.endArray();
            return count;
          },
          pid};
}

// One query: its ids, then the metas of those ids; the number of metas, or -1.
long QueryToMetas(const Provider& provider, const QStringList& terms) {
  bool ok = false;
  const QStringList ids = provider.resultIds(terms, ok);
  if (!ok) return -1;
  if (ids.isEmpty()) return 0;
  return provider.resultMetas(ids);
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5));
  return v[i];
}

// Peak resident set size (VmHWM) of a process in MiB, 0 when unknown.
double PeakMiB(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
  }
  return 0;
}

// The loop of the first part: median, 99th percentile and maximum.
int TimeTheMix(const Provider& provider, const std::vector<QStringList>& terms, long count,
               bool overTheBus) {
  std::vector<double> us;
  us.reserve(count);
  long answered = 0;
  for (long i = 0; i < count; ++i) {
    const auto start = Clock::now();
    const long metas = QueryToMetas(provider, terms[i % terms.size()]);
    const auto end = Clock::now();
    if (metas < 0) {
      std::fprintf(stderr, "welmiar_query_metas: a call over the bus failed\n");
      return 1;
    }
    answered += metas;
    us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  const double median = Percentile(us, 0.5), p99 = Percentile(us, 0.99);
  std::printf("GNOME search provider, %s, %ld queries (%ld with a result):\n",
              overTheBus ? "over the session bus" : "in-process", count, answered);
  std::printf(
      "query -> metas     median %8.1f us   p99 %8.1f us   max %8.1f us   goal median under "
      "1 ms: %s\n",
      median, p99, *std::max_element(us.begin(), us.end()), median < 1000.0 ? "met" : "missed");
  std::fflush(stdout);
  return 0;
}

// The Google Benchmark part.  A failed call stops the benchmark with an error.
void RegisterBenchmarks(const Provider& provider, const std::vector<QStringList>& terms,
                        bool overTheBus) {
  const std::string where = overTheBus ? "OverTheBus/" : "InProcess/";

  // 100,000 identifiers that all convert: only the first ones are answered.
  static const QStringList manyIds(100000, QStringLiteral("2,5 cal na cm"));
  benchmark::RegisterBenchmark((where + "Metas100000Ids").c_str(),
                               [provider](benchmark::State& state) {
                                 long metas = 0;
                                 for (auto _ : state) {
                                   metas = provider.resultMetas(manyIds);
                                   if (metas < 0)
                                     return state.SkipWithError("GetResultMetas failed");
                                 }
                                 state.counters["metas"] = double(metas);
                                 state.counters["peak_MiB"] = PeakMiB(provider.pid);
                               })
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();

  // A 1 MB query as the shell sends it, split into terms: half a million.
  static const QStringList hugeTerms = [] {
    QStringList t(500000, QStringLiteral("1"));
    t << QStringLiteral("m") << QStringLiteral("cm");
    return t;
  }();
  benchmark::RegisterBenchmark((where + "Query1MB").c_str(),
                               [provider](benchmark::State& state) {
                                 for (auto _ : state) {
                                   if (QueryToMetas(provider, hugeTerms) != 0)
                                     return state.SkipWithError("answered");
                                 }
                                 state.counters["peak_MiB"] = PeakMiB(provider.pid);
                               })
      ->Unit(benchmark::kMicrosecond)
      ->UseRealTime();

  // An ordinary query: the mix above, one query per iteration.
  benchmark::RegisterBenchmark((where + "OrdinaryQuery").c_str(),
                               [provider, terms](benchmark::State& state) {
                                 std::size_t i = 0;
                                 for (auto _ : state) {
                                   if (QueryToMetas(provider, terms[i++ % terms.size()]) < 0) {
                                     return state.SkipWithError("a call failed");
                                   }
                                 }
                               })
      ->Unit(benchmark::kMicrosecond)
      ->UseRealTime();
}

}  // namespace

int main(int argc, char* argv[]) {
  // Google Benchmark takes its own options out of argv first.
  benchmark::Initialize(&argc, argv);
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  QString program;
  if (!args.isEmpty() && args.front() == QStringLiteral("--bus")) {
    args.pop_front();
    if (args.isEmpty()) args.push_back(QString());
    program = args.takeFirst();
  }
  long count = 10000;
  bool ok = true;
  if (args.size() > 1 || (args.size() == 1 && ((count = args[0].toLong(&ok)) <= 0 || !ok)) ||
      (app.arguments().contains(QStringLiteral("--bus")) && program.isEmpty())) {
    std::fprintf(stderr,
                 "usage: welmiar_query_metas [BENCHMARK OPTIONS] [--bus PROGRAM] "
                 "[QUERIES]\n");
    return 2;
  }
  if (!qEnvironmentVariableIsSet("LC_ALL")) qputenv("LC_ALL", "pl_PL.UTF-8");
  welmiar::UseSystemRegionalSettings();

  std::vector<QStringList> terms;
  for (const char* q : kQueries) {
    terms.push_back(QString::fromUtf8(q).split(QLatin1Char(' '), Qt::SkipEmptyParts));
  }

  QDBusConnection bus = QDBusConnection::sessionBus();
  QProcess service;
  Provider provider = InProcess();
  if (!program.isEmpty()) {
    if (!bus.isConnected()) {
      std::fprintf(stderr, "welmiar_query_metas: no session bus\n");
      return 1;
    }
    service.start(program, {QStringLiteral("--idle-timeout"), QStringLiteral("600000")});
    for (int i = 0; i < 500 && !bus.interface()->isServiceRegistered(QString::fromLatin1(kBusName));
         ++i) {
      QThread::msleep(10);
    }
    if (!bus.interface()->isServiceRegistered(QString::fromLatin1(kBusName))) {
      std::fprintf(stderr, "welmiar_query_metas: %s did not come onto the bus\n",
                   program.toLocal8Bit().constData());
      return 1;
    }
    provider = OverTheBus(bus, service.processId());
  }

  int status = TimeTheMix(provider, terms, count, !program.isEmpty());
  if (status == 0) {
    RegisterBenchmarks(provider, terms, !program.isEmpty());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  if (!program.isEmpty()) {
    service.terminate();
    service.waitForFinished(5000);
  }
  return status;
}
