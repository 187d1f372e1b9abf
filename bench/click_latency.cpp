// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Latency of a compute click: from QAbstractButton::click() on the Length
// page's "Oblicz" to its result text, on the real main window (offscreen
// platform unless QT_QPA_PLATFORM says otherwise).  Two figures per click:
//   click -> text:   the handler's own work, read back from the result edit;
//   click -> painted: the same plus the event processing that repaints it.
// Usage: welmiar_click_latency [CLICKS]   (default 10000)
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/page_control.h"
#include "engine/conversion.h"
#include "engine/number_text.h"
#include "query/convert.h"
#include "tables/pages.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* const kInputs[] = {
    "2,5", "1234567,891", "1E-5", "12345678901234567", "0,12345678901234567", "1", "-3,75", "250"};

double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5));
  return v[i];
}

// `judged`: the goal (median and 99th percentile under 1 ms) applies to this row.
void printRow(const char* what, const std::vector<double>& us, bool judged) {
  const double median = percentile(us, 0.5), p99 = percentile(us, 0.99);
  std::printf("%-18s median %8.1f us   p99 %8.1f us   max %8.1f us", what, median, p99,
              *std::max_element(us.begin(), us.end()));
  if (judged)
    std::printf("   goal under 1 ms: %s", median < 1000.0 && p99 < 1000.0 ? "met" : "missed");
  std::printf("\n");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const long clicks = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
  if (clicks < 1) {
    std::fprintf(stderr, "usage: welmiar_click_latency [CLICKS]\n");
    return 2;
  }
  QApplication app(argc, argv);
  // Polish regional settings, whatever this machine has: the inputs use the
  // comma, and a full stop would bring up the comma notice.
  welmiar::SetSeparators({U',', U'\u00A0'});

  TMainForm form;
  form.show();
  QApplication::processEvents();
  form.completeWindow();

  welmiar::ConverterPageWidget* page = form.converterPage(0);
  form.pages()->setCurrentIndex(1);
  const welmiar::PageDescription& desc = page->description();
  const auto index = [&](const char* unit) {
    return static_cast<int>(std::find_if(desc.entries().begin(), desc.entries().end(),
                                         [&](const char* u) { return std::string(u) == unit; }) -
                            desc.entries().begin());
  };
  page->firstList()->setCurrentIndex(index("metr"));
  page->secondList()->setCurrentIndex(index("cal"));
  QApplication::processEvents();

  // The texts the clicks must produce, from the engine on a page in memory.
  std::vector<QString> expected;
  for (const char* in : kInputs) {
    welmiar::query::ListPage memory(desc, index("metr"), index("cal"), in);
    welmiar::Convert(memory, desc.table());
    expected.push_back(QString::fromStdString(memory.result()));
  }

  std::vector<double> toText, toPainted;
  toText.reserve(clicks);
  toPainted.reserve(clicks);
  constexpr std::size_t kCount = std::size(kInputs);
  for (long i = 0; i < clicks; ++i) {
    const std::size_t k = static_cast<std::size_t>(i) % kCount;
    // A different result every time, so that every click changes the text.
    page->resultEdit()->clear();
    page->inputEdit()->setText(QString::fromUtf8(kInputs[k]));
    QApplication::processEvents();

    const auto t0 = Clock::now();
    page->computeButton()->click();
    const QString text = page->resultEdit()->text();
    const auto t1 = Clock::now();
    QApplication::processEvents();
    const auto t2 = Clock::now();

    if (text != expected[k]) {
      std::fprintf(stderr, "click %ld on \"%s\": result \"%s\", expected \"%s\"\n", i, kInputs[k],
                   qPrintable(text), qPrintable(expected[k]));
      return 1;
    }
    toText.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    toPainted.push_back(std::chrono::duration<double, std::micro>(t2 - t0).count());
  }

  std::printf("Compute click on Length (metr -> cal), %ld clicks, platform %s:\n", clicks,
              qPrintable(QGuiApplication::platformName()));
  printRow("click -> text", toText, true);
  printRow("click -> painted", toPainted, false);
  return 0;
}
