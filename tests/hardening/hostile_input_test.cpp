// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile input in the real main window: texts pasted into the Length page's
// input edit and converted on the same unit (the same-unit path) and on two
// different units (the table step).  The window must answer as the
// conversion rules say - the standard error box or nothing - keep the pasted
// text whole, keep the earlier result where the conversion fails, and go on
// converting normally afterwards.  Times are measured and printed, not
// asserted.  Runs offscreen with Polish regional settings.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/page_control.h"
#include "engine/conversion.h"
#include "engine/errors.h"
#include "qtlocale/qt_locale.h"
#include "query/convert.h"
#include "tables/pages.h"

using welmiar::ConverterPageWidget;

namespace {

constexpr int kCal = 0;
constexpr int kCentymetr = 1;
constexpr int kMetr = 4;

const QString kTypeMismatch =
    QStringLiteral("Could not convert variant of type (String) into type (Double)");
const QString kVariantOverflow =
    QStringLiteral("Overflow while converting variant of type (String) into type (Double)");

// One message box as it was shown.
struct SeenBox {
  QString text;
  QString title;
  QMessageBox::Icon icon;
  bool modal;
  qint64 msAfterClick;
};

// Closes every message box that comes up with OK, recording what it showed.
class BoxCloser : public QObject {
 public:
  BoxCloser() {
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &BoxCloser::poll);
    m_timer.start();
  }
  void startClock() {
    boxes.clear();
    m_clock.start();
  }
  QList<SeenBox> boxes;

 private:
  void poll() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible()) continue;
      boxes.append({box->text(), box->windowTitle(), box->icon(),
                    QApplication::activeModalWidget() == box, m_clock.elapsed()});
      box->button(QMessageBox::Ok)->click();
    }
  }
  QTimer m_timer;
  QElapsedTimer m_clock;
};

QString Repeat(const QString& piece, qsizetype length) {
  QString out;
  out.reserve(length);
  while (out.size() < length) out += piece;
  out.truncate(length);
  return out;
}

}  // namespace

class HostileInputTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    welmiar::UseSystemRegionalSettings();
    m_form = std::make_unique<TMainForm>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->completeWindow();
    m_form->pages()->setCurrentIndex(1);  // Length
    m_page = m_form->converterPage(0);
  }

  void cleanupTestCase() { m_form.reset(); }

  void hostileText_data() {
    QTest::addColumn<QString>("text");
    // Same unit ("metr" twice): the box text, or the result text when the
    // text is a number after all.
    QTest::addColumn<QString>("sameUnitBox");
    QTest::addColumn<QString>("sameUnitResult");
    // "cal" to "centymetr": the result, empty when the earlier one stays.
    QTest::addColumn<QString>("tableResult");

    QTest::newRow("1 MB of text") << Repeat(QStringLiteral("Zażółć gęślą jaźń 0123456789 "),
                                            1 << 20)
                                  << kTypeMismatch << QString() << QString();
    QTest::newRow("1 MB of digits and commas")
        << Repeat(QStringLiteral("1234567,89"), 1 << 20) << kTypeMismatch << QString()
        << QString();
    QTest::newRow("control characters")
        << QStringLiteral("\u0001\u0002\u001b[31m1\t2\r\u007f\u0085\u2028")
        << kTypeMismatch << QString() << QString();
    QTest::newRow("a number wrapped in control characters")
        << QStringLiteral("\u00071\u0008") << kTypeMismatch << QString() << QString();
    QTest::newRow("a NUL after a number")
        << QString(QStringLiteral("1")) + QChar(0) << kTypeMismatch << QString() << QString();
    QTest::newRow("right-to-left override")
        << QStringLiteral("\u202E2,5\u202C") << kTypeMismatch << QString() << QString();
    QTest::newRow("Arabic-Indic digits")
        << QStringLiteral("\u0661\u0662\u066B\u0665") << kTypeMismatch << QString() << QString();
    QTest::newRow("Hebrew with digits")
        << QStringLiteral("\u05E9\u05DC\u05D5\u05DD 12") << kTypeMismatch << QString()
        << QString();
    QTest::newRow("combining accent on a digit")
        << QStringLiteral("1\u0301,5") << kTypeMismatch << QString() << QString();
    QTest::newRow("combining strokes through a number")
        << QStringLiteral("2\u0336,\u03365") << kTypeMismatch << QString() << QString();
    // 10,000 digits overflow the extended range: no number for the table
    // step, an overflow for the locale conversion.
    QTest::newRow("10,000 digits") << Repeat(QStringLiteral("1234567890"), 10000)
                                   << kVariantOverflow << QString() << QString();
    QTest::newRow("10,000 digits that make 7")
        << Repeat(QStringLiteral("0"), 9999) + QStringLiteral("7") << QString()
        << QStringLiteral("7") << QStringLiteral("17,78");
    // The locale conversion reads this one; the number grammar does not (its
    // digits overflow before the exponent is applied, and the exponent stops
    // at 500), so only the same-unit path gives a result.
    QTest::newRow("10,000 digits with an exponent that brings them back")
        << Repeat(QStringLiteral("1"), 10000) + QStringLiteral("e-9999") << QString()
        << QStringLiteral("1,11111111111111") << QString();
  }

  void hostileText() {
    QFETCH(QString, text);
    QFETCH(QString, sameUnitBox);
    QFETCH(QString, sameUnitResult);
    QFETCH(QString, tableResult);

    // Same unit.
    convert(kMetr, kMetr, QStringLiteral("1"));
    QCOMPARE(m_page->resultEdit()->text(), QStringLiteral("1"));
    paste(text);
    qint64 ms = convert(kMetr, kMetr);
    if (sameUnitBox.isEmpty()) {
      QCOMPARE(m_closer.boxes.size(), 0);
      QCOMPARE(m_page->resultEdit()->text(), sameUnitResult);
    } else {
      QCOMPARE(m_closer.boxes.size(), 1);
      const SeenBox box = m_closer.boxes.first();
      QCOMPARE(box.text, sameUnitBox);
      QCOMPARE(box.title, QStringLiteral("Welmiar"));
      QCOMPARE(box.icon, QMessageBox::Critical);
      QVERIFY(box.modal);
      QCOMPARE(m_page->resultEdit()->text(), QStringLiteral("1"));
      ms = box.msAfterClick;
    }
    QCOMPARE(m_page->inputEdit()->text(), text);
    qInfo("%s: same unit answered after %lld ms", QTest::currentDataTag(), ms);

    // Different units.
    convert(kCal, kCentymetr, QStringLiteral("1"));
    QCOMPARE(m_page->resultEdit()->text(), QStringLiteral("2,54"));
    paste(text);
    ms = convert(kCal, kCentymetr);
    QCOMPARE(m_closer.boxes.size(), 0);
    QCOMPARE(m_page->resultEdit()->text(),
             tableResult.isEmpty() ? QStringLiteral("2,54") : tableResult);
    // The input edit has no length limit: a pasted text stays whole.
    QCOMPARE(m_page->inputEdit()->text(), text);
    qInfo("%s: table step answered after %lld ms", QTest::currentDataTag(), ms);

    // Still working.
    convert(kCal, kCentymetr, QStringLiteral("2,5"));
    QCOMPARE(m_page->resultEdit()->text(), QStringLiteral("6,35"));
    convert(kMetr, kMetr, QStringLiteral("2,50"));
    QCOMPARE(m_page->resultEdit()->text(), QStringLiteral("2,5"));
    QCOMPARE(m_closer.boxes.size(), 0);
  }

  // What the window would run for a whole 1 MB input once its edit holds it:
  // the procedure itself on an in-memory Length page, same unit and table.
  void procedureOnOneMegabyte() {
    const auto& length = welmiar::ConverterPages()[0];
    for (const QString& text : {Repeat(QStringLiteral("Zażółć gęślą jaźń 0123456789 "), 1 << 20),
                                Repeat(QStringLiteral("1234567890"), 1 << 20)}) {
      welmiar::query::ListPage page(length, kMetr, kMetr, text.toStdString());
      page.setResult("1");
      QElapsedTimer clock;
      clock.start();
      QCOMPARE(welmiar::Convert(page, length.table()).outcome,
               welmiar::ConversionReport::Outcome::SameUnitFailed);
      const qint64 sameUnit = clock.restart();
      page.select(kCal, kCentymetr);
      welmiar::Convert(page, length.table());
      QCOMPARE(QString::fromStdString(page.result()), QStringLiteral("1"));
      qInfo("procedure on %lld bytes: same unit %lld ms, table step %lld ms",
            static_cast<long long>(page.inputText().size()), sameUnit, clock.elapsed());
    }
  }

  // A full stop in a huge text: the comma notice, then the rules as usual.
  void hugeTextWithFullStop() {
    convert(kCal, kCentymetr, QStringLiteral("1"));
    paste(Repeat(QStringLiteral("2.5 "), 1 << 20));
    convert(kCal, kCentymetr);
    QCOMPARE(m_closer.boxes.size(), 1);
    QCOMPARE(m_closer.boxes.first().icon, QMessageBox::Information);
    QCOMPARE(m_closer.boxes.first().text,
             QString::fromUtf8("Proszę używać przecinka zamiast kropki :)"));
    QCOMPARE(m_page->resultEdit()->text(), QStringLiteral("2,54"));
    qInfo("comma notice for 1 MB after %lld ms", m_closer.boxes.first().msAfterClick);
  }

 private:
  // Replaces the input text through the clipboard, as a user pastes.
  void paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    m_page->inputEdit()->selectAll();
    m_page->inputEdit()->paste();
  }

  // Selects the units, optionally types the input, clicks "Oblicz"; returns
  // the milliseconds the click took (boxes included).
  qint64 convert(int first, int second, const QString& input = QString()) {
    m_page->firstList()->setCurrentIndex(first);
    m_page->secondList()->setCurrentIndex(second);
    if (!input.isNull()) m_page->inputEdit()->setText(input);
    m_closer.startClock();
    QElapsedTimer clock;
    clock.start();
    m_page->computeButton()->click();
    return clock.elapsed();
  }

  std::unique_ptr<TMainForm> m_form;
  ConverterPageWidget* m_page = nullptr;
  BoxCloser m_closer;
};

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
