// Desktop search: the time from a query's terms to its result metas, as the
// GNOME Shell provider computes them (GetInitialResultSet, then
// GetResultMetas), called in-process without the bus.  Queries that convert
// and queries that give nothing take turns, in the mix a search box sends.
//
// Usage: welmiar_query_metas [QUERIES]   (default 10000)
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/qt_locale.h"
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

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5));
  return v[i];
}

}  // namespace

int main(int argc, char* argv[]) {
  long count = 10000;
  if (argc > 2 || (argc == 2 && (count = std::strtol(argv[1], nullptr, 10)) <= 0)) {
    std::fprintf(stderr, "usage: welmiar_query_metas [QUERIES]\n");
    return 2;
  }
  if (!qEnvironmentVariableIsSet("LC_ALL")) qputenv("LC_ALL", "pl_PL.UTF-8");
  welmiar::UseSystemRegionalSettings();

  std::vector<QStringList> terms;
  for (const char* q : kQueries) {
    terms.push_back(QString::fromUtf8(q).split(QLatin1Char(' '), Qt::SkipEmptyParts));
  }

  std::vector<double> us;
  us.reserve(count);
  long answered = 0;
  for (long i = 0; i < count; ++i) {
    const QStringList& t = terms[i % terms.size()];
    const auto start = Clock::now();
    const QStringList ids = welmiar::search::ResultIds(t);
    const QList<QVariantMap> metas = welmiar::search::ResultMetas(ids);
    const auto end = Clock::now();
    answered += metas.size();
    us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  const double median = Percentile(us, 0.5), p99 = Percentile(us, 0.99);
  std::printf("GNOME search provider, in-process, %ld queries (%ld with a result):\n", count,
              answered);
  std::printf("query -> metas     median %8.1f us   p99 %8.1f us   max %8.1f us   goal median under "
              "1 ms: %s\n",
              median, p99, *std::max_element(us.begin(), us.end()),
              median < 1000.0 ? "met" : "missed");
  return 0;
}
