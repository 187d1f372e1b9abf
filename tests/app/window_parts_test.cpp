// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pure pieces: the spinner's number text and the text of the
// standard error box for each kind of thrown value.
#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QtTest>
#include <optional>
#include <utility>

#include "app/error_box.h"
#include "app/main_form.h"
#include "app/page_control.h"
#include "app/program_icon.h"
#include "app/up_down.h"
#include "engine/errors.h"

Q_DECLARE_METATYPE(std::optional<int>)

namespace {
const QString kNbsp = QString(QChar(0x00A0));
}

class WindowPartsTest : public QObject {
  Q_OBJECT

 private slots:
  void spinnerNumberIsGroupedFromOneThousand_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "0";
    QTest::newRow("999") << 999 << "999";
    QTest::newRow("1000") << 1000 << "1" + kNbsp + "000";
    QTest::newRow("12345") << 12345 << "12" + kNbsp + "345";
    QTest::newRow("32767") << 32767 << "32" + kNbsp + "767";
  }
  void spinnerNumberIsGroupedFromOneThousand() {
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(welmiar::FormatSpinnerNumber(value, U'\u00a0'), text);
    QCOMPARE(welmiar::ParseSpinnerText(text, U'\u00a0'), std::optional<int>(value));
  }

  void spinnerTextThatIsNoPosition_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("position");
    QTest::newRow("plain 1000") << "1000" << std::optional<int>(1000);
    QTest::newRow("leading zeros") << "007" << std::optional<int>(7);
    QTest::newRow("empty") << "" << std::optional<int>();
    QTest::newRow("decimal") << "2,5" << std::optional<int>();
    QTest::newRow("negative") << "-1" << std::optional<int>();
    QTest::newRow("above range") << "32768" << std::optional<int>();
    QTest::newRow("six digits") << "100000" << std::optional<int>();
    QTest::newRow("bad group") << "1" + kNbsp + "00" << std::optional<int>();
    QTest::newRow("misplaced group") << "10" + kNbsp + "00" << std::optional<int>();
    QTest::newRow("ordinary space") << "1 000" << std::optional<int>();
    QTest::newRow("letters") << "12a" << std::optional<int>();
  }
  void spinnerTextThatIsNoPosition() {
    QFETCH(QString, text);
    QFETCH(std::optional<int>, position);
    QCOMPARE(welmiar::ParseSpinnerText(text, U'\u00a0'), position);
  }

  void errorBoxMessage() {
    using welmiar::ErrorBoxMessage;
    const auto of = [](auto thrown) { return std::make_exception_ptr(thrown); };
    QCOMPARE(ErrorBoxMessage(of(welmiar::EAbort())), std::optional<std::string>());
    QCOMPARE(
        ErrorBoxMessage(of(welmiar::EConvertError("'abc' is not a valid floating point value"))),
        std::optional<std::string>("'abc' is not a valid floating point value."));
    QCOMPARE(ErrorBoxMessage(of(welmiar::EVariantTypeCastError(
                 "Could not convert variant of type (String) into type (Double)"))),
             std::optional<std::string>(
                 "Could not convert variant of type (String) into type (Double)"));
    QCOMPARE(ErrorBoxMessage(of(welmiar::EOverflow())),
             std::optional<std::string>("Floating point overflow."));
    QCOMPARE(ErrorBoxMessage(of(std::runtime_error("out of memory"))),
             std::optional<std::string>("out of memory."));
    QCOMPARE(ErrorBoxMessage(of(42)), std::optional<std::string>(""));
  }

  // The About picture takes the smallest size that is not scaled up, and the
  // largest when the screen wants more.
  void iconPictureForAPixelSize_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("size");
    for (const auto& [pixels, size] : {std::pair{1, 16}, {16, 16}, {17, 22}, {32, 32}, {40, 48},
                                       {48, 48}, {64, 64}, {65, 128}, {256, 256}, {1000, 256}})
      QTest::addRow("%d", pixels) << pixels << size;
  }
  void iconPictureForAPixelSize() {
    QFETCH(int, pixels);
    QFETCH(int, size);
    const QImage picture = welmiar::ProgramIconPicture(pixels);
    QCOMPARE(picture.size(), QSize(size, size));
    // The same picture as the window icon's of that size.
    QCOMPARE(picture, welmiar::ProgramIcon().pixmap(size, size).toImage());
  }

  // Desktop themes often make the application's style a proxy of another
  // style, with tab padding of their own.  The tab row must still measure
  // its tabs with the style that draws their captions, so that no caption
  // is shortened: here a theme with very wide padding.
  void tabCaptionsFitUnderAThemeProxyStyle() {
    class WidePaddingTheme : public QProxyStyle {
     public:
      using QProxyStyle::QProxyStyle;
      int pixelMetric(PixelMetric metric, const QStyleOption* option,
                      const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return 40;
        return QProxyStyle::pixelMetric(metric, option, widget);
      }
    };
    QApplication::setStyle(new WidePaddingTheme(QStyleFactory::create(QStringLiteral("fusion"))));
    {
      TMainForm form;
      QTabBar* tabRow = form.pages()->tabBar();
      QCOMPARE(tabRow->count(), 11);
      for (int i = 0; i < tabRow->count(); ++i) {
        QStyleOptionTab option;
        option.initFrom(tabRow);
        option.shape = tabRow->shape();
        option.rect = tabRow->tabRect(i);
        option.text = tabRow->tabText(i);
        const QRect textRoom = tabRow->style()->subElementRect(QStyle::SE_TabBarTabText, &option,
                                                               tabRow);
        QVERIFY2(textRoom.width() >= tabRow->fontMetrics().horizontalAdvance(option.text),
                 qPrintable(option.text));
      }
      // All eleven tabs in the one row.
      QVERIFY(tabRow->tabRect(10).right() <= form.pages()->width());
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
  }
};

QTEST_MAIN(WindowPartsTest)
#include "window_parts_test.moc"
