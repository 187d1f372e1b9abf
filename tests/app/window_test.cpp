// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven through its widgets, as a user drives it: start
// state, keyboard, spinner, conversions, message boxes and the About tab.
// Runs under the offscreen platform with Polish regional settings.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/about_tab.h"
#include "app/main_form.h"
#include "app/page_control.h"
#include "app/up_down.h"
#include "app/welmiar_application.h"
#include "app/window_font.h"
#include "app/window_program.h"
#include "engine/errors.h"
#include "engine/number_text.h"
#include "layout/layout.h"
#include "qtlocale/qt_locale.h"
#include "tables/pages.h"

using welmiar::ConverterPageWidget;
namespace layout = welmiar::layout;

namespace {

const QString kNbsp = QString(QChar(0x00A0));

QString Utf8(const char* s) {
  return QString::fromUtf8(s);
}

QRect Rect(const layout::Box& box) {
  return {box.left, box.top, box.width, box.height};
}

// Visible message boxes, newest last.
QList<QMessageBox*> VisibleMessageBoxes() {
  QList<QMessageBox*> boxes;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) boxes << box;
  }
  return boxes;
}

// Runs `action` on the first message box that shows up, then closes it with
// OK.  Returns a flag that tells whether a box was seen at all.
std::shared_ptr<bool> OnNextMessageBox(std::function<void(QMessageBox*)> action) {
  auto seen = std::make_shared<bool>(false);
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, seen, action] {
    const QList<QMessageBox*> boxes = VisibleMessageBoxes();
    if (boxes.isEmpty()) return;
    timer->stop();
    timer->deleteLater();
    *seen = true;
    QMessageBox* box = boxes.last();
    action(box);
    if (box->isVisible()) box->button(QMessageBox::Ok)->click();
  });
  timer->start();
  return seen;
}

// Counts the message boxes that show up while it lives, modal or not, and
// closes each as soon as it is shown.
class MessageBoxWatch : public QObject {
 public:
  MessageBoxWatch() { qApp->installEventFilter(this); }
  ~MessageBoxWatch() override { qApp->removeEventFilter(this); }
  int shown = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        ++shown;
        QTimer::singleShot(0, box, &QDialog::reject);
      }
    }
    return false;
  }
};

// "" at scale 1, "@2x" at scale 2: screenshots of both can lie side by side.
QString ScaleSuffix(const QPixmap& shot) {
  return shot.devicePixelRatio() == 1 ? QString()
                                      : QStringLiteral("@%1x").arg(shot.devicePixelRatio());
}

// A dark system palette, as a dark desktop theme gives it.
QPalette DarkPalette() {
  QPalette p;
  const QColor window(0x35, 0x35, 0x35), base(0x20, 0x20, 0x20), light(0xee, 0xee, 0xee);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, light);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, window);
  p.setColor(QPalette::Text, light);
  p.setColor(QPalette::Button, window);
  p.setColor(QPalette::ButtonText, light);
  p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  p.setColor(QPalette::HighlightedText, Qt::black);
  p.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  return p;
}

// WCAG contrast ratio of two opaque colours: 1 (same) to 21 (black, white).
double Contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

// Receives the addresses the web link hands to the desktop.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void openUrl(const QUrl& url) { urls << url; }
};

class WindowTest : public QObject {
  Q_OBJECT

 private:
  TMainForm* m_form = nullptr;

  ConverterPageWidget* page(int i) const { return m_form->converterPage(i); }
  void showPage(int i) { m_form->pages()->setCurrentIndex(i + 1); }
  // A picture of the window as a test has left it, for a person to look at
  // (the screenshots folder of the build); not a check of its own.
  void saveScreenshot(const QString& name) {
    const QString dir = QStringLiteral(WELMIAR_SCREENSHOT_DIR);
    QVERIFY(QDir().mkpath(dir));
    const QPixmap shot = m_form->grab();
    QCOMPARE(shot.deviceIndependentSize(), QSizeF(TMainForm::kClientSize));
    QVERIFY(shot.save(dir + "/" + name + ScaleSuffix(shot) + ".png"));
  }
  static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
  }
  // Selects the two units of a page by name and sets its input.
  static void prepare(ConverterPageWidget* p, const QString& from, const QString& to,
                      const QString& input) {
    const int first = p->firstList()->findText(from);
    const int second = p->secondList()->findText(to);
    QVERIFY2(first >= 0 && second >= 0, qPrintable(from + " / " + to));
    p->firstList()->setCurrentIndex(first);
    p->secondList()->setCurrentIndex(second);
    p->inputEdit()->setText(input);
  }
  void prepareLength(const QString& input) {
    showPage(0);
    prepare(page(0), "cal", "centymetr", input);
  }

 private slots:
  void initTestCase() { welmiar::UseSystemRegionalSettings(); }

  void init() {
    m_form = new TMainForm;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    m_form->completeWindow();
  }

  void cleanup() {
    delete m_form;
    m_form = nullptr;
  }

  // The window's outer facts as a user sees them, written out here rather
  // than read from the layout, so that a slip in the layout shows too.
  void windowAtStart() {
    QCOMPARE(m_form->windowTitle(), QString("Welmiar"));
    QCOMPARE(m_form->size(), QSize(620, 220));
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(m_form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!m_form->windowIcon().isNull());
    QCOMPARE(m_form->font().pixelSize(), 11);

    welmiar::PageControl* pages = m_form->pages();
    QCOMPARE(pages->objectName(), QString("pages"));
    QCOMPARE(pages->geometry(), QRect(2, 2, 617, 217));
    const QStringList captions = {"O programie", "Długość",   "Masa",     "Energia",
                                  "Moc",         "Czas",      "Prędkość", "Powierzchnia",
                                  "Komputerowe", "Ciśnienie", "Objętość"};
    const QStringList sheets = {"TabSheet7", "TabSheet1",  "TabSheet2", "TabSheet3",
                                "TabSheet4", "TabSheet5",  "TabSheet6", "TabSheet8",
                                "TabSheet9", "TabSheet10", "TabSheet11"};
    QCOMPARE(pages->count(), 11);
    for (int i = 0; i < pages->count(); ++i) {
      QCOMPARE(pages->tabText(i), captions[i]);
      QCOMPARE(pages->widget(i)->objectName(), sheets[i]);
      // All eleven tabs fit on the one row.
      QVERIFY(pages->tabBar()->tabRect(i).right() < pages->width());
    }
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), pages->tabBar());
  }

  // Where the window system makes the window larger (a tiling manager by
  // size alone, or the maximised and full-screen states), every control stays
  // where it is, the 620 x 220 client area is drawn as it is at the top left
  // and the rest shows the window colour.  Maximised or full screen the
  // window takes the size given; back in the normal state it is fixed again.
  void largerWindowKeepsTheClientAreaAtTheTopLeft() {
    prepareLength("2,5");
    page(0)->computeButton()->click();
    QWindow* window = m_form->windowHandle();
    const QList<QWidget*> controls = m_form->findChildren<QWidget*>();
    const auto places = [&] {
      QList<QRect> rects;
      for (QWidget* w : controls) rects << QRect(w->mapTo(m_form, QPoint(0, 0)), w->size());
      return rects;
    };
    // Grabbed first: a grab lays out the hidden pages too.
    const QImage before = m_form->grab().toImage();
    const QList<QRect> placesBefore = places();
    const QColor ground = m_form->palette().color(QPalette::Window);
    const auto checkLarger = [&](const QString& how) {
      QVERIFY2(m_form->width() > TMainForm::kClientSize.width() &&
                   m_form->height() > TMainForm::kClientSize.height(),
               qPrintable(how));
      QCOMPARE(places(), placesBefore);
      const QImage shot = m_form->grab().toImage();
      const qreal ratio = shot.devicePixelRatio();
      const QRect client(QPoint(0, 0), TMainForm::kClientSize * ratio);
      QVERIFY2(shot.copy(client) == before, qPrintable(how + ": client area drawn differently"));
      int off = 0;
      for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
          if (!client.contains(x, y) && shot.pixelColor(x, y) != ground) ++off;
        }
      }
      QVERIFY2(off == 0, qPrintable(QStringLiteral("%1: %2 pixels outside the client area not "
                                                   "in the window colour")
                                        .arg(how)
                                        .arg(off)));
    };

    // A tiling window manager: a larger size, no state.
    window->resize(900, 500);
    QTRY_COMPARE(m_form->size(), QSize(900, 500));
    checkLarger(QStringLiteral("tiled"));
    if (QTest::currentTestFailed()) return;
    window->resize(TMainForm::kClientSize);
    QTRY_COMPARE(m_form->size(), TMainForm::kClientSize);

    // The states as the window system gives them.  Each request is followed
    // by the platform's report of the new state, delivered before the next.
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
      const QString how = state == Qt::WindowMaximized ? "maximised" : "full screen";
      window->setWindowStates(state);
      QCoreApplication::processEvents();
      QCOMPARE(m_form->windowState(), Qt::WindowStates(state));
      QTRY_COMPARE(m_form->size(), state == Qt::WindowFullScreen
                                       ? window->screen()->geometry().size()
                                       : window->screen()->availableGeometry().size() -
                                             (window->frameGeometry().size() - window->size()));
      QVERIFY(m_form->maximumSize() != m_form->minimumSize());
      checkLarger(how);
      if (QTest::currentTestFailed()) return;
      window->setWindowStates(Qt::WindowNoState);
      QCoreApplication::processEvents();
      QCOMPARE(m_form->windowState(), Qt::WindowStates(Qt::WindowNoState));
      QCOMPARE(m_form->size(), TMainForm::kClientSize);
      QCOMPARE(m_form->minimumSize(), TMainForm::kClientSize);
      QCOMPARE(m_form->maximumSize(), TMainForm::kClientSize);
      QCOMPARE(places(), placesBefore);
    }
  }

  // The first picture needs only the About tab: the converter pages get their
  // controls, and the window its icon, right after it, without any input.
  void converterPagesFollowTheFirstPicture() {
    TMainForm form;
    for (int i = 0; i < TMainForm::kPageCount; ++i) QVERIFY(!form.converterPage(i)->isBuilt());
    form.show();
    QTRY_VERIFY(form.converterPage(TMainForm::kPageCount - 1)->isBuilt());
    for (int i = 0; i < TMainForm::kPageCount; ++i) QVERIFY(form.converterPage(i)->isBuilt());
    QVERIFY(form.windowIcon().availableSizes().contains(QSize(256, 256)));
    QVERIFY(form.windowHandle() && !form.windowHandle()->icon().isNull());
  }

  // Whatever shows a page before that finds it finished and in its start
  // state: a click on its tab (then Enter), or a change of the page shown.
  void aPageNeededBeforeItsTurnIsFinished() {
    TMainForm form;
    form.show();
    QVERIFY(!form.converterPage(2)->isBuilt());
    QTabBar* tabRow = form.pages()->tabBar();
    QTest::mouseClick(tabRow, Qt::LeftButton, Qt::NoModifier, tabRow->tabRect(3).center());
    QCOMPARE(form.pages()->currentIndex(), 3);
    ConverterPageWidget* energy = form.converterPage(2);
    QVERIFY(energy->isBuilt());
    QCOMPARE(energy->firstList()->currentText(), Utf8("dżul"));
    QCOMPARE(energy->inputEdit()->text(), QString("1"));
    QTest::keyClick(tabRow, Qt::Key_Return);
    QCOMPARE(energy->resultEdit()->text(), QString("1"));

    TMainForm other;
    other.show();
    QVERIFY(!other.converterPage(7)->isBuilt());
    other.pages()->setCurrentIndex(8);
    ConverterPageWidget* dataSize = other.converterPage(7);
    QVERIFY(dataSize->isBuilt());
    // Built while already shown: its controls are visible at once.
    QVERIFY(dataSize->computeButton()->isVisible());
    QCOMPARE(dataSize->secondList()->currentText(), QString("bajt"));
  }

  // The narrowing figure the build measured is the one this machine gives.
  void windowFontIsNarrowedAsMeasuredHere() {
    const QFont requested = welmiar::RequestedWindowFont();
    const int expected = QFontInfo(requested).family() == QLatin1String("MS Sans Serif")
                             ? 100
                             : welmiar::NarrowingStretch(requested);
    const int stretch = m_form->font().stretch();
    QCOMPARE(stretch == QFont::AnyStretch ? 100 : stretch, expected);
  }

  // Where "MS Sans Serif" is missing, the window font names the first
  // installed substitute itself, so the font drawn is the one whose narrowing
  // was measured.
  void windowFontIsTheFirstInstalledSubstitute() {
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive)) {
      QCOMPARE(m_form->font().family(), QString("MS Sans Serif"));
      return;
    }
    QString substitute;
    for (const QString& family : welmiar::WindowFontSubstitutes()) {
      if (installed.contains(family, Qt::CaseInsensitive)) {
        substitute = family;
        break;
      }
    }
    if (substitute.isEmpty()) QSKIP("neither the window font nor a substitute is installed");
    QCOMPARE(m_form->font().family(), substitute);
    QCOMPARE(QFontInfo(m_form->font()).family(), substitute);
    QCOMPARE(m_form->font().pixelSize(), 11);
  }

  void converterPageAtStart_data() {
    QTest::addColumn<int>("index");
    const auto descriptions = welmiar::ConverterPages();
    for (int i = 0; i < static_cast<int>(descriptions.size()); ++i) {
      QTest::newRow(descriptions[i].caption()) << i;
    }
  }
  void converterPageAtStart() {
    QFETCH(int, index);
    const welmiar::PageDescription& d = welmiar::ConverterPages()[index];
    showPage(index);
    ConverterPageWidget* p = page(index);
    auto* panel = p->findChild<QWidget*>(d.panel);
    QVERIFY(panel);
    QCOMPARE(panel->geometry(), p->rect());

    // Every control where the layout puts it, with its text; each list and
    // edit named by its label for screen readers, and each label's text
    // within the room the layout gives it.
    for (const layout::Control& c : layout::kConverterPage) {
      const char* name = layout::DesignerName(d, c.role);
      auto* w = panel->findChild<QWidget*>(name);
      QVERIFY2(w, name);
      if (c.sizing == layout::Sizing::Fixed) QCOMPARE(w->geometry(), Rect(c.box));
      if (auto* label = qobject_cast<QLabel*>(w)) {
        QCOMPARE(label->text(), Utf8(c.text));
        QCOMPARE(label->pos(), QPoint(c.box.left, c.box.top));
        QVERIFY2(label->width() <= c.box.width && label->height() <= c.box.height, name);
      }
      if (c.labelledBy != layout::Role::None) {
        const layout::Control* label = layout::Find(layout::kConverterPage, c.labelledBy);
        QCOMPARE(w->accessibleName(), Utf8(label->text));
      }
    }

    QStringList units;
    for (const char* u : d.entries()) units << Utf8(u);
    for (QComboBox* list : {p->firstList(), p->secondList()}) {
      QStringList entries;
      for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
      QCOMPARE(entries, units);
      QVERIFY(!list->isEditable());
      // The open list shows every entry of a page of up to eight units, and
      // eight with a scroll bar on a page with more.
      QCOMPARE(std::min(list->count(), list->maxVisibleItems()),
               std::min(list->count(), layout::kOpenListRows));
    }
    QCOMPARE(p->firstList()->currentIndex(), d.firstStartIndex);
    QCOMPARE(p->secondList()->currentIndex(), d.secondStartIndex);
    const auto control = [](layout::Role role) {
      return layout::Find(layout::kConverterPage, role);
    };
    QCOMPARE(p->inputEdit()->text(), Utf8(control(layout::Role::InputEdit)->text));
    QVERIFY(!p->inputEdit()->isReadOnly());
    QCOMPARE(p->resultEdit()->text(), QString());
    QVERIFY(p->resultEdit()->isReadOnly());
    QCOMPARE(p->computeButton()->text(), Utf8(control(layout::Role::ComputeButton)->text));
    QVERIFY(p->computeButton()->isDefault());
    QCOMPARE(p->spinner()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(p->spinner()->accessibleName(), p->inputEdit()->accessibleName());
  }

  void tabChainOfAConverterPage() {
    showPage(0);
    QTabBar* tabRow = m_form->pages()->tabBar();
    tabRow->setFocus(Qt::OtherFocusReason);
    const QList<QWidget*> forward = {page(0)->firstList(),     page(0)->secondList(),
                                     page(0)->inputEdit(),     page(0)->resultEdit(),
                                     page(0)->computeButton(), tabRow};
    for (QWidget* expected : forward) {
      press(Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), expected);
      if (auto* edit = qobject_cast<QLineEdit*>(expected)) {
        // Keyboard focus selects the whole text of both edits.
        QCOMPARE(edit->selectedText(), edit->text());
      }
    }
    for (auto it = forward.rbegin() + 1; it != forward.rend(); ++it) {
      press(Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(QApplication::focusWidget(), *it);
    }
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), tabRow);
  }

  void tabStaysOnTheTabRowOfTheAboutTab() {
    QTabBar* tabRow = m_form->pages()->tabBar();
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tabRow);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), tabRow);
  }

  void enterWithFocusAndModifiers_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("converts");
    const int ret = Qt::Key_Return;
    const int enter = Qt::Key_Enter;
    QTest::newRow("Edit1 Return") << "Edit1" << ret << int(Qt::NoModifier) << true;
    QTest::newRow("Edit1 keypad Enter") << "Edit1" << enter << int(Qt::KeypadModifier) << true;
    QTest::newRow("Edit1 Shift+Return") << "Edit1" << ret << int(Qt::ShiftModifier) << false;
    QTest::newRow("Edit1 Ctrl+Return") << "Edit1" << ret << int(Qt::ControlModifier) << false;
    QTest::newRow("Edit1 Alt+Return") << "Edit1" << ret << int(Qt::AltModifier) << false;
    QTest::newRow("Edit2 Return") << "Edit2" << ret << int(Qt::NoModifier) << true;
    QTest::newRow("Dlugosc1 Return") << "Dlugosc1" << ret << int(Qt::NoModifier) << true;
    QTest::newRow("Dlugosc2 keypad Enter")
        << "Dlugosc2" << enter << int(Qt::KeypadModifier) << true;
    QTest::newRow("Button1 Return") << "Button1" << ret << int(Qt::NoModifier) << true;
    QTest::newRow("Button1 Shift+Return") << "Button1" << ret << int(Qt::ShiftModifier) << false;
    QTest::newRow("Button1 Ctrl+Enter")
        << "Button1" << enter << int(Qt::ControlModifier | Qt::KeypadModifier) << false;
    QTest::newRow("tab row Return") << "tab row" << ret << int(Qt::NoModifier) << true;
  }
  void enterWithFocusAndModifiers() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, converts);
    prepareLength("2,5");
    QWidget* target =
        focus == "tab row" ? m_form->pages()->tabBar() : m_form->findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(page(0)->resultEdit()->text(), converts ? QString("6,35") : QString());
    QCOMPARE(m_form->pages()->currentIndex(), 1);
  }

  void enterWithAListOpenOnlyClosesIt() {
    prepareLength("2,5");
    QComboBox* list = page(0)->firstList();
    list->setFocus(Qt::OtherFocusReason);
    list->showPopup();
    QTRY_VERIFY(list->view()->isVisible());
    press(Qt::Key_Return);
    QTRY_VERIFY(!list->view()->isVisible());
    QTest::qWait(50);
    QCOMPARE(page(0)->resultEdit()->text(), QString());
    QCOMPARE(list->currentText(), QString("cal"));
    // The next Enter on the closed list converts.  (The offscreen platform
    // leaves the closed popup as the active window, so the key goes to the
    // list directly.)
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(page(0)->resultEdit()->text(), QString("6,35"));
  }

  void enterAndEscapeOnTheAboutTabChangeNothing() {
    press(Qt::Key_Return);
    press(Qt::Key_Escape);
    QCOMPARE(m_form->pages()->currentIndex(), 0);
    QVERIFY(m_form->isVisible());
    for (int i = 0; i < TMainForm::kPageCount; ++i) {
      QCOMPARE(page(i)->resultEdit()->text(), QString());
    }
  }

  void ctrlTabSwitchesTabsWithWrapAround() {
    welmiar::PageControl* pages = m_form->pages();
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages->currentIndex(), 10);
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages->currentIndex(), 0);
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages->currentIndex(), 1);
    // A list with the focus does not keep Ctrl+Tab to itself.
    page(0)->firstList()->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages->currentIndex(), 2);
  }

  void typeAheadInAList_data() {
    QTest::addColumn<QStringList>("bursts");  // typed quickly; a pause between bursts
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("start");
    // The first entry with the prefix, even when the selected one has it.
    QTest::newRow("m on metr") << QStringList{"m"} << "metr"
                               << "metr";
    QTest::newRow("c on cal") << QStringList{"c"} << "cal"
                              << "cal";
    QTest::newRow("m on stopa") << QStringList{"m"} << "metr"
                                << "stopa";
    QTest::newRow("no entry: selection stays") << QStringList{"x"} << "metr"
                                               << "metr";
    QTest::newRow("space within a prefix") << QStringList{"mila l"} << "mila lądowa"
                                           << "metr";
    QTest::newRow("mi") << QStringList{"mi"} << "mila lądowa" << QString();
    QTest::newRow("mili") << QStringList{"mili"} << "milimetr" << QString();
    QTest::newRow("m, pause, s") << QStringList{"m", "s"} << "stopa" << QString();
    QTest::newRow("upper case DE") << QStringList{"DE"} << "decymetr" << QString();
  }
  void typeAheadInAList() {
    QFETCH(QStringList, bursts);
    QFETCH(QString, selected);
    QFETCH(QString, start);
    showPage(0);
    QComboBox* list = page(0)->firstList();
    if (!start.isEmpty()) list->setCurrentText(start);
    list->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < bursts.size(); ++i) {
      if (i > 0) QTest::qWait(650);
      QTest::keyClicks(QApplication::focusWidget(), bursts[i]);
    }
    QCOMPARE(list->currentText(), selected);
    QVERIFY(!list->view()->isVisible());
  }

  void wheelTurnsOnlyAFocusedList() {
    showPage(0);
    QComboBox* list = page(0)->firstList();
    QTabBar* tabRow = m_form->pages()->tabBar();
    tabRow->setFocus(Qt::OtherFocusReason);
    const auto wheel = [list](int delta) {
      const QPointF at(10, 10);
      QWheelEvent event(at, list->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(list, &event);
    };
    wheel(-120);
    wheel(120);
    wheel(-120);
    QCOMPARE(list->currentText(), QString("metr"));
    QCOMPARE(QApplication::focusWidget(), tabRow);  // the wheel took no focus either
    list->setFocus(Qt::OtherFocusReason);
    wheel(-120);
    QCOMPARE(list->currentText(), list->itemText(list->findText("metr") + 1));
  }

  // Every text on a white panel (labels, About texts, the web link) keeps a
  // contrast of at least 4.5:1 under a dark system palette; the controls on
  // the panels follow the system palette.  Saves the About and Length pages
  // in both palettes for a person to look at.
  void panelTextsInADarkPalette() {
    const QPalette system = QApplication::palette();
    const QString dir = QStringLiteral(WELMIAR_SCREENSHOT_DIR);
    QVERIFY(QDir().mkpath(dir));
    struct Restore {
      QPalette palette;
      ~Restore() { QApplication::setPalette(palette); }
    } restore{system};
    for (const char* look : {"light", "dark"}) {
      if (QByteArray(look) == "dark") {
        QApplication::setPalette(DarkPalette());
        QCoreApplication::processEvents();
      }
      for (int tab : {0, 1}) {
        m_form->pages()->setCurrentIndex(tab);
        QWidget* sheet = m_form->pages()->widget(tab);
        const QList<QLabel*> texts = sheet->findChildren<QLabel*>();
        QVERIFY(texts.size() >= 4);
        for (QLabel* label : texts) {
          const QColor ink = label->palette().color(label->foregroundRole());
          QVERIFY2(Contrast(ink, Qt::white) >= 4.5,
                   qPrintable(QString("%1 %2: %3").arg(look, label->objectName(), ink.name())));
          // What is actually drawn: the darkest pixel of the label's text.
          const QImage drawn =
              m_form->grab(QRect(label->mapTo(m_form, QPoint(0, 0)), label->size())).toImage();
          double best = 1;
          for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
              best = std::max(best, Contrast(drawn.pixelColor(x, y), Qt::white));
            }
          }
          QVERIFY2(
              best >= 4.5,
              qPrintable(QString("%1 %2 drawn at %3:1").arg(look, label->objectName()).arg(best)));
        }
        if (tab == 1) {
          QCOMPARE(page(0)->inputEdit()->palette().color(QPalette::Base),
                   QApplication::palette(page(0)->inputEdit()).color(QPalette::Base));
          QCOMPARE(page(0)->computeButton()->palette().color(QPalette::ButtonText),
                   QApplication::palette(page(0)->computeButton()).color(QPalette::ButtonText));
        }
        const QPixmap shot = m_form->grab();
        QVERIFY(shot.save(QStringLiteral("%1/%2-%3%4.png")
                              .arg(dir, look, sheet->objectName(), ScaleSuffix(shot))));
      }
    }
  }

  // The About picture is drawn from the icon size that fits the screen: at
  // a device pixel ratio of 2 (the test runs at scale 1 and 2) it is the
  // 64-pixel picture, not the 32-pixel one scaled up.  The window icon comes in every size from 16
  // to 256.
  void iconsAreSharpAtAnyScale() {
    const QList<QSize> sizes = m_form->windowIcon().availableSizes();
    for (int size : {16, 32, 64, 256})
      QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));

    auto* image = m_form->findChild<welmiar::IconImage*>("Image1");
    QVERIFY(image);
    const QImage drawn =
        m_form->grab(QRect(image->mapTo(m_form, QPoint(0, 0)), image->size())).toImage();
    const int pixels = drawn.width();
    QCOMPARE(pixels, qRound(32 * drawn.devicePixelRatio()));
    // The icon of that many pixels as the build rendered it, laid on the
    // white ground.
    const QImage icon(QStringLiteral(WELMIAR_ICON_DIR "/%1x%1/welmiar.png").arg(pixels));
    QVERIFY(!icon.isNull());
    QImage expected(pixels, pixels, QImage::Format_ARGB32);
    expected.fill(Qt::white);
    QPainter(&expected).drawImage(0, 0, icon);
    int differing = 0;
    for (int y = 0; y < pixels; ++y) {
      for (int x = 0; x < pixels; ++x) {
        const QColor a = drawn.pixelColor(x, y), b = expected.pixelColor(x, y);
        if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                std::abs(a.blue() - b.blue()) >
            12) {
          ++differing;
        }
      }
    }
    QCOMPARE(differing, 0);
  }

  // The tab row has the focus at start, and its focus frame shows at once.
  void focusFrameVisibleFromTheStart() {
    QTabBar* tabRow = m_form->pages()->tabBar();
    QCOMPARE(QApplication::focusWidget(), tabRow);
    const QImage focused = tabRow->grab().toImage();
    page(0)->firstList()->setFocus(Qt::OtherFocusReason);  // a widget on a hidden page
    QVERIFY(!tabRow->hasFocus());
    QVERIFY(focused != tabRow->grab().toImage());
  }

  void windowCentredWithItsFrame_data() {
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("frame 1/1/20/1 on 1280x1024")
        << QRect(0, 0, 1280, 1024) << QSize(622, 241) << QPoint(329, 391);
    QTest::newRow("desktop left of the origin")
        << QRect(-1280, 0, 2560, 1024) << QSize(622, 241) << QPoint(-311, 391);
    QTest::newRow("window larger than the desktop")
        << QRect(0, 0, 600, 200) << QSize(622, 241) << QPoint(0, 0);
  }
  void windowCentredWithItsFrame() {
    QFETCH(QRect, desktop);
    QFETCH(QSize, window);
    QFETCH(QPoint, position);
    QCOMPARE(TMainForm::CentredPosition(desktop, window), position);
  }

  // Qt's own texts (the edits' context menu) are Polish like the rest.
  void qtTextsArePolish() {
    std::unique_ptr<QMenu> menu(page(0)->inputEdit()->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator()) texts << action->text();
    }
    for (const char* english :
         {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}) {
      QVERIFY2(!texts.contains(QString(english)), english);
    }
    QCOMPARE(texts.size(), 7);
  }

  void spinnerSteps_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("how");  // "arrow" button or "key" in the edit
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("after");
    QTest::newRow("1 up") << "1"
                          << "arrow" << 1 << "2";
    QTest::newRow("1 Up key") << "1"
                              << "key" << 1 << "2";
    QTest::newRow("0 down") << "0"
                            << "arrow" << -1 << "0";
    QTest::newRow("0 Down key") << "0"
                                << "key" << -1 << "0";
    QTest::newRow("32767 up") << "32767"
                              << "arrow" << 1 << "32767";
    QTest::newRow("999 up") << "999"
                            << "arrow" << 1 << "1" + kNbsp + "000";
    QTest::newRow("grouped 1 000 down") << "1" + kNbsp + "000"
                                        << "key" << -1 << "999";
    QTest::newRow("32766 up") << "32766"
                              << "key" << 1 << "32" + kNbsp + "767";
    QTest::newRow("40000 up: last position") << "40000"
                                             << "arrow" << 1 << "2";
    QTest::newRow("2,5 down: last position") << "2,5"
                                             << "arrow" << -1 << "0";
  }
  void spinnerSteps() {
    QFETCH(QString, before);
    QFETCH(QString, how);
    QFETCH(int, delta);
    QFETCH(QString, after);
    showPage(1);
    QLineEdit* edit = page(1)->inputEdit();
    edit->setText(before);
    if (how == "key") {
      edit->setFocus(Qt::OtherFocusReason);
      press(delta > 0 ? Qt::Key_Up : Qt::Key_Down);
    } else {
      const QList<QToolButton*> arrows = page(1)->spinner()->findChildren<QToolButton*>();
      QCOMPARE(arrows.size(), 2);
      QToolButton* arrow = arrows[0]->arrowType() == (delta > 0 ? Qt::UpArrow : Qt::DownArrow)
                               ? arrows[0]
                               : arrows[1];
      QTest::mouseClick(arrow, Qt::LeftButton);
    }
    QCOMPARE(edit->text(), after);
  }

  void groupedSpinnerTextIsNoNumberForTheTable() {
    prepareLength("1");
    page(0)->computeButton()->click();
    QCOMPARE(page(0)->resultEdit()->text(), QString("2,54"));
    page(0)->inputEdit()->setText("999");
    page(0)->spinner()->step(1);
    QCOMPARE(page(0)->inputEdit()->text(), "1" + kNbsp + "000");
    page(0)->computeButton()->click();
    QCOMPARE(page(0)->resultEdit()->text(), QString("2,54"));
    QVERIFY(VisibleMessageBoxes().isEmpty());
  }

  void conversionOnEveryPage_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("byEnter");
    struct Case {
      int index;
      const char* input;
      const char* from;
      const char* to;
      const char* result;
    };
    const Case cases[] = {
        {0, "2,5", "cal", "centymetr", "6,35"},
        {1, "2,5", "funt", "gram", "1133,98"},
        {2, "2,5", "kilokaloria", "dżul", "10465"},
        {3, "2,5", "koń mechaniczny", "wat", "1838,5"},
        {4, "2,5", "godzina", "minuta", "150"},
        {5, "2,5", "metr na sekundę", "kilometr na godzinę", "8,99999999999999"},
        {6, "2,5", "hektar", "ar", "250"},
        {7, "2,5", "bajt", "bit", "20"},
        {8, "2,5", "atmosfera", "pascal", "253312,5"},
        {9, "2,5", "galon", "litr", "11,36475"},
    };
    for (const Case& c : cases) {
      const QByteArray name =
          QByteArray(welmiar::ConverterPages()[c.index].caption()) + " " + c.from + " to " + c.to;
      for (bool byEnter : {false, true}) {
        QTest::newRow((name + (byEnter ? " by Enter" : " by click")).constData())
            << c.index << Utf8(c.input) << Utf8(c.from) << Utf8(c.to) << Utf8(c.result) << byEnter;
      }
    }
  }
  void conversionOnEveryPage() {
    QFETCH(int, index);
    QFETCH(QString, input);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, result);
    QFETCH(bool, byEnter);
    showPage(index);
    prepare(page(index), from, to, input);
    if (byEnter) {
      page(index)->inputEdit()->setFocus(Qt::OtherFocusReason);
      press(Qt::Key_Return);
    } else {
      QTest::mouseClick(page(index)->computeButton(), Qt::LeftButton);
    }
    QCOMPARE(page(index)->resultEdit()->text(), result);
    // Only the page shown converted.
    for (int i = 0; i < TMainForm::kPageCount; ++i) {
      if (i != index) QCOMPARE(page(i)->resultEdit()->text(), QString());
    }
    if (!byEnter) {
      saveScreenshot(QStringLiteral("tab-%1-%2")
                         .arg(index + 1, 2, 10, QChar('0'))
                         .arg(m_form->pages()->widget(index + 1)->objectName()));
    }
  }

  // The window started with a query, as the start-up opens it: before it is
  // shown, on a window fresh from its constructor.  A readable one opens the
  // page of its two units with the value as the user writes it, and computes
  // as Enter would (its comma notice or error box included); any other
  // opens the plain window and says nothing.
  void opensOnAQuery_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("tab");  // 0: the plain window
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("boxes");
    QTest::newRow("2,5 cal na cm") << "2,5 cal na cm" << 1 << "cal"
                                   << "centymetr"
                                   << "2,5"
                                   << "6,35" << 0;
    QTest::newRow("1 kWh na J") << "1 kWh na J" << 3 << "kilowatogodzina" << Utf8("dżul") << "1"
                                << "3600000" << 0;
    QTest::newRow("2 MB na kB") << "2 MB na kB" << 8 << "megabajt"
                                << "kilobajt"
                                << "2"
                                << "2048" << 0;
    QTest::newRow("100 km/h w m/s: a unit name with spaces")
        << "100 km/h w m/s" << 6 << "kilometr na godzinę"
        << "metr na sekundę"
        << "100"
        << "27,7777777777778" << 0;
    QTest::newRow("5\\tm na cm: a tab is a blank")
        << "5\tm na cm" << 1 << "metr" << "centymetr" << "5" << "500" << 0;
    QTest::newRow("2.5 in to cm: the user's comma") << "2.5 in to cm" << 1 << "cal"
                                                    << "centymetr"
                                                    << "2,5"
                                                    << "6,35" << 0;
    // Readable is what the number rules read, an exponent without digits too.
    QTest::newRow("1e cal na cm") << "1e cal na cm" << 1 << "cal"
                                  << "centymetr"
                                  << "1e"
                                  << "2,54" << 0;
    QString padded = "2,5 cal na cm";
    padded.insert(10, QString(256 - padded.size(), ' '));  // 256 characters in all
    QTest::newRow("256 characters") << padded << 1 << "cal"
                                    << "centymetr"
                                    << "2,5"
                                    << "6,35" << 0;
    // Units found, but a value the conversion would not read: no page, no
    // box, no comma notice.
    for (const char* plain :
         {"firefox", "1 milim cm", "", "2,5 cal", "2,5 cal na parsek", "abc cal na cm",
          "abc cal na cal", "1,000.5 cal na cm", "2,5,5 cal na cm", "0x10 cal na cm"}) {
      QTest::newRow(plain) << Utf8(plain) << 0 << QString() << QString() << QString() << QString()
                           << 0;
    }
    QTest::newRow("257 characters")
        << padded + " " << 0 << QString() << QString() << QString() << QString() << 0;
    QTest::newRow("control characters") << Utf8("2,5\x01 cal\x1b[2J na\x7f cm\r\n") << 0
                                        << QString() << QString() << QString() << QString() << 0;
    for (const char* controls :
         {"1\x01\x1b[31m m na cm", "1\x01 m na cm", "1 m na cm\x1b[0m", "1\xc2\x85 m na cm"}) {
      QTest::newRow(controls) << Utf8(controls) << 0 << QString() << QString() << QString()
                              << QString() << 0;
    }
  }
  void opensOnAQuery() {
    QFETCH(QString, query);
    QFETCH(int, tab);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, input);
    QFETCH(QString, result);
    QFETCH(int, boxes);
    MessageBoxWatch watch;
    TMainForm form;
    QCOMPARE(welmiar::OpenOnQuery(form, query), tab != 0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.completeWindow();
    QCOMPARE(form.pages()->currentIndex(), tab);
    if (tab != 0) {
      ConverterPageWidget* p = form.converterPage(tab - 1);
      QCOMPARE(p->firstList()->currentText(), first);
      QCOMPARE(p->secondList()->currentText(), second);
      QCOMPARE(p->inputEdit()->text(), input);
      // Computed once the message loop runs.
      if (!result.isEmpty()) QTRY_COMPARE(p->resultEdit()->text(), result);
      if (boxes != 0) QTRY_COMPARE(watch.shown, boxes);
      QCOMPARE(p->resultEdit()->text(), result);
    }
    QTest::qWait(50);  // time for a box that is not due
    QCOMPARE(watch.shown, boxes);
    // Every other page as at start.
    for (int i = 0; i < TMainForm::kPageCount; ++i) {
      if (i == tab - 1) continue;
      const welmiar::PageDescription& d = welmiar::ConverterPages()[i];
      ConverterPageWidget* p = form.converterPage(i);
      QCOMPARE(p->firstList()->currentIndex(), d.firstStartIndex);
      QCOMPARE(p->secondList()->currentIndex(), d.secondStartIndex);
      QCOMPARE(p->inputEdit()->text(), QString("1"));
      QCOMPARE(p->resultEdit()->text(), QString());
    }
  }

  void sameUnitsAtStartCopyTheInput() {
    showPage(0);
    page(0)->inputEdit()->setText("2,5");
    page(0)->computeButton()->click();
    QCOMPARE(page(0)->resultEdit()->text(), QString("2,5"));
  }

  void commaNoticeLeavesTheWindowUsable() {
    prepareLength("2.5");
    QLineEdit* edit = page(0)->inputEdit();
    edit->setFocus(Qt::OtherFocusReason);
    edit->end(false);
    bool nonModal = false;
    bool windowEnabled = false;
    int noticesOpenAfterSecondClick = -1;
    const auto seen = OnNextMessageBox([&](QMessageBox* box) {
      QCOMPARE(box->text(), Utf8("Proszę używać przecinka zamiast kropki :)"));
      QCOMPARE(box->windowTitle(), QString("Welmiar"));
      QCOMPARE(box->icon(), QMessageBox::Information);
      QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
      QVERIFY(box->parentWidget() == nullptr);
      nonModal = box->windowModality() == Qt::NonModal && !QApplication::activeModalWidget();
      windowEnabled = m_form->isEnabled();
      // A second click while the notice is open runs nothing new.
      QTimer::singleShot(100, [&] {
        noticesOpenAfterSecondClick = VisibleMessageBoxes().size();
        for (QMessageBox* b : VisibleMessageBoxes()) b->button(QMessageBox::Ok)->click();
      });
      page(0)->computeButton()->click();
      // The user types into the window through its window-system handle,
      // which would drop the keys if the notice blocked the window.
      QWindow* window = m_form->windowHandle();
      for (int i = 0; i < 3; ++i) QTest::keyClick(window, Qt::Key_Backspace);
      QTest::keyClick(window, Qt::Key_4);
      QTRY_VERIFY(noticesOpenAfterSecondClick >= 0);
    });
    page(0)->computeButton()->click();
    QVERIFY(*seen);
    QVERIFY(nonModal);
    QVERIFY(windowEnabled);
    QCOMPARE(noticesOpenAfterSecondClick, 1);
    QCOMPARE(edit->text(), QString("4"));
    // The table step reads the input after the notice has closed.
    QCOMPARE(page(0)->resultEdit()->text(), QString("10,16"));
  }

  void commaNoticeThenNothingForAFullStopNumber() {
    prepareLength("1");
    page(0)->computeButton()->click();
    page(0)->inputEdit()->setText("2.5");
    const auto seen = OnNextMessageBox([](QMessageBox*) {});
    page(0)->computeButton()->click();
    QVERIFY(*seen);
    QCOMPARE(page(0)->resultEdit()->text(), QString("2,54"));
  }

  void errorBoxForTextOnTheSameUnit() {
    showPage(0);
    page(0)->inputEdit()->setText("abc");
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool appModal = false;
    const auto seen = OnNextMessageBox([&](QMessageBox* box) {
      text = box->text();
      title = box->windowTitle();
      icon = box->icon();
      appModal = QApplication::activeModalWidget() == box;
    });
    page(0)->computeButton()->click();
    QVERIFY(*seen);
    QCOMPARE(text, QString("Could not convert variant of type (String) into type (Double)"));
    QCOMPARE(title, QString("Welmiar"));
    QCOMPARE(icon, QMessageBox::Critical);
    QVERIFY(appModal);
    QCOMPARE(page(0)->resultEdit()->text(), QString());
    // The program goes on.
    page(0)->inputEdit()->setText("3");
    page(0)->computeButton()->click();
    QCOMPARE(page(0)->resultEdit()->text(), QString("3"));
  }

  void exceptionThroughTheEventLoopShowsTheErrorBox() {
    class Thrower : public QObject {
     public:
      bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw welmiar::EConvertError("'x' is not a valid value");
        return QObject::event(e);
      }
    } thrower;
    QString text;
    const auto seen = OnNextMessageBox([&](QMessageBox* box) { text = box->text(); });
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QTRY_VERIFY(*seen);
    QCOMPARE(text, QString("'x' is not a valid value."));
    QVERIFY(m_form->isVisible());
  }

  void pageStateKeptAcrossTabSwitches() {
    showPage(1);
    prepare(page(1), "kilogram", "funt", "7");
    page(1)->computeButton()->click();
    const QString result = page(1)->resultEdit()->text();
    QVERIFY(!result.isEmpty());
    page(1)->inputEdit()->setText("8");
    page(1)->secondList()->setCurrentIndex(4);
    showPage(4);
    showPage(1);
    QCOMPARE(page(1)->firstList()->currentText(), QString("kilogram"));
    QCOMPARE(page(1)->secondList()->currentText(), QString("uncja"));
    QCOMPARE(page(1)->inputEdit()->text(), QString("8"));
    QCOMPARE(page(1)->resultEdit()->text(), result);
  }

  void localeChangeReloadsTheSeparators() {
    welmiar::SetSeparators({U'.', U','});
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(m_form, &change);
    QCOMPARE(welmiar::CurrentSeparators().decimal, U',');
    QCOMPARE(welmiar::CurrentSeparators().thousands, U'\u00a0');
  }

  void aboutTab() {
    QWidget* panel = m_form->findChild<QWidget*>("Panel7");
    QVERIFY(panel);
    const auto label = [panel](const char* name) {
      auto* l = panel->findChild<QLabel*>(name);
      if (!l) qFatal("no label %s", name);
      return l;
    };
    // Every control where the layout puts it, in its font, with its text.
    for (const layout::Control& c : layout::kAboutPage) {
      const char* name = layout::DesignerName(welmiar::kAboutControls, c.role);
      if (c.kind == layout::Kind::Image) {
        auto* image = panel->findChild<welmiar::IconImage*>(name);
        QVERIFY2(image, name);
        QCOMPARE(image->geometry(), Rect(c.box));
        continue;
      }
      QLabel* l = label(name);
      QCOMPARE(l->text(), Utf8(c.text));
      QCOMPARE(l->pos(), QPoint(c.box.left, c.box.top));
      QCOMPARE(l->font().pixelSize(), c.font.height);
      QCOMPARE(l->font().bold(), c.font.bold);
      if (c.sizing == layout::Sizing::WrapToWidth) {
        QCOMPARE(l->width(), c.box.width);
        QVERIFY(l->wordWrap());
      } else {
        QVERIFY2(l->width() <= c.box.width && l->height() <= c.box.height, name);
      }
    }
    // The texts as the user reads them.
    QCOMPARE(label("Label25")->text(), QString("Welmiar"));
    QCOMPARE(label("Label26")->text(), QString("wersja 0.9.5"));
    QVERIFY(label("Label27")->text().endsWith(Utf8("że jest doskonały :]")));
    QCOMPARE(label("Label28")->text(), QString("Najnowsza wersja zawsze na"));
    // The one-line labels are measured without QLabel's own size hint, to
    // the same size; the description is as high as its lines at its width.
    for (const char* name : {"Label25", "Label26", "Label28", "Label29", "Label30"}) {
      QCOMPARE(label(name)->size(), label(name)->sizeHint());
    }
    QCOMPARE(label("Label27")->height(),
             label("Label27")->heightForWidth(label("Label27")->width()));
    // Nothing on the About tab takes the focus.
    for (QWidget* w : panel->findChildren<QWidget*>()) QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    saveScreenshot(QStringLiteral("tab-00-") + m_form->pages()->widget(0)->objectName());
  }

  void webLinkUnderlinesWhileThePointerIsOver() {
    QLabel* link = m_form->webLink();
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!link->font().underline());
    for (int i = 0; i < 3; ++i) {
      QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)));
      QCoreApplication::sendEvent(link, &enter);
      QVERIFY(link->font().underline());
      QCoreApplication::sendEvent(link, &enter);  // entering again keeps it
      QVERIFY(link->font().underline());
      QEvent leave(QEvent::Leave);
      QCoreApplication::sendEvent(link, &leave);
      QVERIFY(!link->font().underline());
    }
    QCOMPARE(link->font().pixelSize(), 11);
    QVERIFY(!link->font().bold());
  }

  void webLinkOpensTheMakersAddress() {
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("https", &recorder, "openUrl");
    QLabel* link = m_form->webLink();
    QTest::mouseClick(m_form->findChild<QLabel*>("Label28"), Qt::LeftButton);
    QTest::mouseClick(m_form->findChild<QWidget*>("Image1"), Qt::LeftButton);
    QVERIFY(recorder.urls.isEmpty());
    QTest::mouseClick(link, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(recorder.urls.size(), 1);
    // The homepage: the host the link shows, over https.
    QCOMPARE(recorder.urls[0].toString(), "https://" + link->text());
    QCOMPARE(recorder.urls[0].toString(), Utf8(layout::kHomepage));
    QCOMPARE(m_form->pages()->currentIndex(), 0);
    QVERIFY(VisibleMessageBoxes().isEmpty());
  }

  void webLinkWithoutABrowserShowsNothing() {
    // The offscreen platform has no way to open addresses.
    MessageBoxWatch boxes;
    m_form->Label29Click(m_form->webLink());
    QCoreApplication::processEvents();  // a box posted for later shows up too
    QCOMPARE(boxes.shown, 0);
    QVERIFY(m_form->isVisible());
  }
};

int main(int argc, char* argv[]) {
  welmiar::WelmiarApplication app(argc, argv);
  WindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
