// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A quantity written once, as a quantity file writes it, reaches everything
// that shows or reads units: the window page's two lists with their start
// selections, the names the command line and the query reader resolve, and
// the conversions of all three.  The quantity is made up for the test; the
// program's own pages play no part.
#include <unistd.h>

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <string>

#include "app/converter_page_widget.h"
#include "cli/cli.h"
#include "qtlocale/qt_locale.h"
#include "query/convert.h"
#include "query/query.h"
#include "tables/pages.h"
#include "tests/support/result_line.h"

namespace {

using namespace welmiar;

// Old Polish measures: a fathom of three ells, an ell of two spans.  No row
// joins the span and the fathom, so that one pair has no conversion.
// clang-format off
constexpr Unit kOldUnits[] = {
    {"łokieć", "ell|cubit",
     {"łokieć", "łokcie", "łokci", "łokcia", "łokciach", "łokieć"},
     ""},
    {"piędź", "span",
     {"piędź", "piędzie", "piędzi", "piędzi", "piędziach", "piędź"},
     ""},
    {"sążeń", "sz|fathom",
     {"sążeń", "sążnie", "sążni", "sążnia", "sążniach", "sążeń"},
     ""},
};
// clang-format on

constexpr ConversionRow kOldRows[] = {
    {"sążeń", "łokieć", Op::Multiply, 3},
    {"łokieć", "sążeń", Op::Divide, 3},
    {"łokieć", "piędź", Op::Multiply, 2},
    {"piędź", "łokieć", Op::Divide, 2},
};

const Quantity kOldMeasures{
    .caption = "Miary dawne",
    .units = kOldUnits,
    .firstStartEntry = "sążeń",
    .secondStartEntry = "łokieć",
    .table = kOldRows,
};

const PageDescription kPage = DescribePage(kOldMeasures, {
                                                             .tabSheet = "TabSheetOld",
                                                             .panel = "PanelOld",
                                                             .firstList = "Old1",
                                                             .secondList = "Old2",
                                                             .inputEdit = "EditOld1",
                                                             .spinner = "UpDownOld",
                                                             .resultEdit = "EditOld2",
                                                             .button = "ButtonOld",
                                                             .firstLabel = "LabelOld1",
                                                             .secondLabel = "LabelOld2",
                                                             .valueLabel = "LabelOld3",
                                                             .resultLabel = "LabelOld4",
                                                         });

constexpr char kNoRow[] = "no conversion from 'piędź' to 'sążeń' on the page Miary dawne";

// Everything written to a pipe so far (the outputs here are far below its size).
QByteArray Drain(int fd) {
  QByteArray data;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) data.append(buffer, n);
  return data;
}

struct Pipe {
  int fds[2] = {-1, -1};
  Pipe() {
    if (pipe(fds) != 0) qFatal("no pipe");
  }
  ~Pipe() {
    for (int fd : fds) {
      if (fd >= 0) close(fd);
    }
  }
  void closeWriteEnd() {
    close(fds[1]);
    fds[1] = -1;
  }
};

// The command line's --batch with `names`, on `input`: standard output and
// standard error.
std::pair<QByteArray, QByteArray> RunBatch(const query::UnitNames& names, const QByteArray& input) {
  Pipe in, out, err;
  if (write(in.fds[1], input.data(), input.size()) != input.size()) return {};
  in.closeWriteEnd();
  {
    cli::FdWriter outWriter(out.fds[1]);
    cli::FdWriter errWriter(err.fds[1]);
    cli::RunBatch(names, in.fds[0], outWriter, errWriter);
  }
  out.closeWriteEnd();
  err.closeWriteEnd();
  return {Drain(out.fds[0]), Drain(err.fds[0])};
}

}  // namespace

class OneQuantityFileTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseSystemRegionalSettings(); }

  void windowListsShowTheEntriesAndStartByName() {
    ConverterPageWidget page(kPage, nullptr);
    QVERIFY(page.build());
    for (QComboBox* list : {page.firstList(), page.secondList()}) {
      QCOMPARE(list->count(), 3);
      for (int i = 0; i < 3; ++i) QCOMPARE(list->itemText(i), QString::fromUtf8(kOldUnits[i].entry));
    }
    QCOMPARE(page.firstList()->currentText(), QStringLiteral("sążeń"));
    QCOMPARE(page.secondList()->currentText(), QStringLiteral("łokieć"));
    // The page's compute on its start state gives what the converter gives
    // for the start selections' names.
    const query::UnitNames names(std::span(&kPage, 1));
    query::Converter converter(names);
    const query::Conversion& byName =
        converter.convert("1", kOldMeasures.firstStartEntry, kOldMeasures.secondStartEntry);
    page.convert();
    QCOMPARE(page.resultEdit()->text(), QStringLiteral("3"));
    QCOMPARE(page.resultEdit()->text(), QString::fromStdString(byName.result));
  }

  void namesResolveOnTheQuantityAlone() {
    const query::UnitNames names(std::span(&kPage, 1));
    using Kind = query::NameMatch::Kind;
    const struct {
      const char* name;
      Kind kind;
      int index;
    } cases[] = {
        {"łokieć", Kind::Found, 0}, {"LOKIEC", Kind::Found, 0}, {"sz", Kind::Found, 2},
        {"fathom", Kind::Found, 2}, {"pie", Kind::Found, 1},    {"metr", Kind::Unknown, -1},
    };
    for (const auto& c : cases) {
      const query::NameMatch match = names.resolve(c.name);
      QCOMPARE(match.kind, c.kind);
      if (c.kind == Kind::Found) {
        QCOMPARE(match.units.size(), std::size_t{1});
        QCOMPARE(match.units[0], (query::UnitRef{0, c.index}));
      }
    }

    query::Converter converter(names);
    const query::Conversion& bySymbol = converter.convert("1,5", "sz", "łokieć");
    QVERIFY(bySymbol.converted());
    QCOMPARE(bySymbol.result, std::string("4,5"));
    const query::Conversion& noRow = converter.convert("1", "piędź", "sążeń");
    QCOMPARE(noRow.status, query::Conversion::Status::NoRow);
    QCOMPARE(noRow.message, std::string(kNoRow));
  }

  void commandLineConvertsByTheQuantitysNames() {
    const query::UnitNames names(std::span(&kPage, 1));
    const auto [out, err] =
        RunBatch(names, "1,5\tsz\tłokieć\n1\tpiędź\tsążeń\n1\tmetr\tell\n2\tSPAN\tcubit\n");
    QCOMPARE(out, QByteArray("4,5\n\n\n1\n"));
    // The one page is every page there is.
    QCOMPARE(err, QByteArray("welmiar-cli: line 2: ") + kNoRow +
                      "\nwelmiar-cli: line 3: unknown unit 'metr' (welmiar-cli --list shows "
                      "every unit)\n");
  }

  void queryReaderReadsSymbolNaEntry() {
    const query::UnitNames names(std::span(&kPage, 1));
    const query::Query q = query::ReadQuery("1 sz na łokieć", CurrentSeparators(), names);
    QCOMPARE(q.status, query::Query::Status::Ok);
    QCOMPARE(q.pair.page, 0);
    QCOMPARE(q.pair.first, 2);
    QCOMPARE(q.pair.second, 0);
    const query::Answer answer = query::AnswerQuery("1 sz na łokieć", names);
    QCOMPARE(query::ResultLine(answer), std::string("1 sążeń = 3 łokieć"));
    QCOMPARE(answer.page, &kPage);
    QCOMPARE(answer.from, &kOldUnits[2]);
    QCOMPARE(answer.to, &kOldUnits[0]);
    QCOMPARE(query::AnswerQuery("1 span w fathom", names).message, std::string(kNoRow));
  }
};

QTEST_MAIN(OneQuantityFileTest)
#include "one_quantity_file_test.moc"
