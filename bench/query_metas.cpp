// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop search: the time from a query's terms to its result metas, as the
// GNOME Shell provider computes them (GetInitialResultSet, then
// GetResultMetas for the ids it gave).  Queries that convert and queries
// that give nothing take turns, in the mix a search box sends.
//
// Usage: welmiar_query_metas [QUERIES]                 the provider's code,
//                                                      in-process
//        welmiar_query_metas --bus PROGRAM [QUERIES]   PROGRAM (welmiar-search)
//                                                      started on the session
//                                                      bus, called over it
// QUERIES defaults to 10000.  The bus should be a private one, e.g. under
// dbus-run-session.
#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QThread>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "qtlocale/qt_locale.h"
#include "search/search_core.h"

namespace {

using Clock = std::chrono::steady_clock;

// Every page, symbols, names with Polish letters, words inside unit names,
// and lines that are no conversion.
const char* const kQueries[] = {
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
    "5 stopa stopa",
    "firefox",
    "terminal",
    "1 mili cm",
    "1 km h",
    "abc cal cm",
    "ustawienia sieci wifi",
};

constexpr char kBusName[] = WELMIAR_SEARCH_BUS_NAME;
constexpr char kPath[] = WELMIAR_SEARCH_GNOME_PATH;
constexpr char kInterface[] = "org.gnome.Shell.SearchProvider2";

// One query over the bus: its ids, then the metas of those ids.  Returns the
// number of metas, or -1 when a call failed.
long OverTheBus(QDBusConnection& bus, const QStringList& terms) {
  QDBusMessage call = QDBusMessage::createMethodCall(
      QString::fromLatin1(kBusName), QString::fromLatin1(kPath), QString::fromLatin1(kInterface),
      QStringLiteral("GetInitialResultSet"));
  call << terms;
  const QDBusMessage ids = bus.call(call);
  if (ids.type() != QDBusMessage::ReplyMessage) return -1;
  const QStringList found = ids.arguments().value(0).toStringList();
  if (found.isEmpty()) return 0;
  QDBusMessage metas = QDBusMessage::createMethodCall(
      QString::fromLatin1(kBusName), QString::fromLatin1(kPath), QString::fromLatin1(kInterface),
      QStringLiteral("GetResultMetas"));
  metas << found;
  const QDBusMessage reply = bus.call(metas);
  if (reply.type() != QDBusMessage::ReplyMessage) return -1;
  return found.size();
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5));
  return v[i];
}

}  // namespace

int main(int argc, char* argv[]) {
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
    std::fprintf(stderr, "usage: welmiar_query_metas [--bus PROGRAM] [QUERIES]\n");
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
  }

  std::vector<double> us;
  us.reserve(count);
  long answered = 0;
  for (long i = 0; i < count; ++i) {
    const QStringList& t = terms[i % terms.size()];
    const auto start = Clock::now();
    long metas;
    if (program.isEmpty()) {
      const QStringList ids = welmiar::search::ResultIds(t);
      metas = welmiar::search::ResultMetas(ids).size();
    } else {
      metas = OverTheBus(bus, t);
    }
    const auto end = Clock::now();
    if (metas < 0) {
      std::fprintf(stderr, "welmiar_query_metas: a call over the bus failed\n");
      return 1;
    }
    answered += metas;
    us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  if (!program.isEmpty()) {
    service.terminate();
    service.waitForFinished(5000);
  }
  const double median = Percentile(us, 0.5), p99 = Percentile(us, 0.99);
  std::printf("GNOME search provider, %s, %ld queries (%ld with a result):\n",
              program.isEmpty() ? "in-process" : "over the session bus", count, answered);
  std::printf("query -> metas     median %8.1f us   p99 %8.1f us   max %8.1f us   goal median under "
              "1 ms: %s\n",
              median, p99, *std::max_element(us.begin(), us.end()),
              median < 1000.0 ? "met" : "missed");
  return 0;
}
