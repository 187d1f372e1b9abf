// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its font, its pages made in two steps around the first
// picture, the ten compute handlers and the web link's three.
#include "app/main_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>

#include "app/about_tab.h"
#include "app/error_box.h"
#include "app/page_control.h"
#include "app/program_icon.h"
#include "app/window_font.h"
#include "app/window_font_stretch.h"
#include "engine/errors.h"
#include "layout/layout.h"
#include "qtlocale/qt_locale.h"
#include "tables/pages.h"

namespace {

// The one window font (see window_font.h).  Which family stands in is read
// from the list of families alone, and the font names that family outright:
// asked for a family that is not installed, the font database first looks
// through the system's whole list of fallback fonts (twice), which is the
// dearest step of loading the font, and may land on another family than the
// one whose narrowing was measured.  When the substitute's narrowing was
// measured when the program was built, that figure is used, so nothing is
// loaded or shaped for it before the first picture.
QFont WindowFont() {
  QFont font = welmiar::RequestedWindowFont();
  const QStringList families = QFontDatabase::families();
  if (families.contains(welmiar::WindowFontFamily(), Qt::CaseInsensitive)) return font;
  int stretch = 0;
  for (const QString& substitute : welmiar::WindowFontSubstitutes()) {
    if (!families.contains(substitute, Qt::CaseInsensitive)) continue;
    font.setFamily(substitute);
    for (const welmiar::MeasuredFont& measured : welmiar::kMeasuredFonts) {
      if (substitute == QLatin1String(measured.family)) stretch = measured.stretch;
    }
    break;
  }
  if (stretch == 0) stretch = welmiar::NarrowingStretch(font);
  if (stretch != 100) font.setStretch(stretch);
  return font;
}

// Watches every event of the program until the converter pages exist: a key,
// mouse, wheel or touch press builds them before it is handled, so that it
// acts on the finished window.
class InputBeforePages : public QObject {
 public:
  explicit InputBeforePages(TMainForm* form) : QObject(form), m_form(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::ShortcutOverride:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::TouchBegin:
        m_form->completeWindow();
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TMainForm* m_form;
};

using Handler = void (TMainForm::*)(QObject*);
constexpr std::array<Handler, TMainForm::kPageCount> kComputeHandlers = {
    &TMainForm::Button1Click, &TMainForm::Button2Click, &TMainForm::Button3Click,
    &TMainForm::Button4Click, &TMainForm::Button5Click, &TMainForm::Button6Click,
    &TMainForm::Button7Click, &TMainForm::Button8Click, &TMainForm::Button9Click,
    &TMainForm::Button10Click};

}  // namespace

TMainForm::TMainForm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QString::fromUtf8(welmiar::layout::kWindowCaption));
  // The icon comes with completeWindow(): on X11 all its sizes go to the
  // display server with the window, about 360 KiB, which would delay the
  // first picture by a few milliseconds.
  // Title bar: system menu, minimise and close; no maximise, no resizing.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setFixedSize(kClientSize);
  setFont(WindowFont());
  createPages();
  centreOnDesktop();
  watchWindowSystem();
}

void TMainForm::watchWindowSystem() {
  create();
  // Maximised or full screen, the window takes the size the window system
  // gives it: a Wayland compositor insists on it, and Qt would otherwise hold
  // the window to its size limits and be cut off for it.  The client area
  // stays as it is at the top left, on the window colour.  The limits go as
  // soon as such a state is asked for (Qt's own title bar on Wayland asks) or
  // reported, and come back once the window system reports the normal state:
  // until then a compositor may still hold the window to the larger size.
  QWindow* window = windowHandle();
  connect(window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
    if (state == Qt::WindowMaximized || state == Qt::WindowFullScreen) {
      setMinimumSize(0, 0);
      setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
  });
  window->installEventFilter(this);
}

void TMainForm::createPages() {
  m_pages = new welmiar::PageControl(this);
  m_pages->setObjectName(QStringLiteral("pages"));
  const welmiar::layout::Box& place = welmiar::layout::kPageControl;
  m_pages->setGeometry(place.left, place.top, place.width, place.height);
  m_pages->setUsesScrollButtons(false);

  m_about = new welmiar::AboutTab(m_pages);
  m_pages->addTab(m_about,
                  QString::fromUtf8(welmiar::layout::TabCaption(welmiar::layout::kAboutTab)));
  m_about->webLink()->installEventFilter(this);

  // The converter pages start as empty tab sheets: the first picture shows
  // only the About tab and the tab row, so their controls come right after it
  // (see completeWindow).
  const auto descriptions = welmiar::ConverterPages();
  for (int i = 0; i < kPageCount && i < static_cast<int>(descriptions.size()); ++i) {
    auto* page = new welmiar::ConverterPageWidget(descriptions[i], m_pages);
    m_pages->addTab(page, QString::fromUtf8(descriptions[i].caption()));
    m_converterPages[i] = page;
  }
  m_pages->setCurrentIndex(0);
  connect(m_pages, &welmiar::PageControl::enterPressed, this, &TMainForm::pressEnter);
  // Whatever shows a converter page first finds its controls there: a tab
  // change builds them before the page is painted, and every key or mouse
  // press builds them before it is handled (see eventFilter).
  connect(m_pages, &QTabWidget::currentChanged, this, &TMainForm::completeWindow);
  m_inputWatch = new InputBeforePages(this);
  QCoreApplication::instance()->installEventFilter(m_inputWatch);
  // The first tab stop, the tab row, has the focus when the window first
  // becomes active.
  m_pages->tabBar()->setFocus(Qt::OtherFocusReason);
}

void TMainForm::completeWindow() {
  if (m_complete) return;
  m_complete = true;
  setWindowIcon(welmiar::ProgramIcon());
  // Deleted later: this may run inside the watcher's own filter.
  QCoreApplication::instance()->removeEventFilter(m_inputWatch);
  m_inputWatch->deleteLater();
  m_inputWatch = nullptr;
  for (int i = 0; i < kPageCount; ++i) {
    welmiar::ConverterPageWidget* page = m_converterPages[i];
    if (!page || !page->build()) continue;
    const Handler handler = kComputeHandlers[i];
    QPushButton* button = page->computeButton();
    connect(button, &QPushButton::clicked, this,
            [this, handler, button] { (this->*handler)(button); });
  }
}

void TMainForm::openOnConversion(int page, int first, int second, const QString& input) {
  completeWindow();
  welmiar::ConverterPageWidget* shown = m_converterPages.at(page);
  m_pages->setCurrentIndex(page + 1);
  shown->firstList()->setCurrentIndex(first);
  shown->secondList()->setCurrentIndex(second);
  shown->inputEdit()->setText(input);
  // From the message loop: a comma notice waits in a loop of its own, which
  // must not start before the program's.
  QMetaObject::invokeMethod(
      this,
      [this, page] { (this->*kComputeHandlers[page])(m_converterPages[page]->computeButton()); },
      Qt::QueuedConnection);
}

void TMainForm::paintEvent(QPaintEvent* event) {
  // The first picture is being drawn; the rest of the window is added once
  // it is on the screen, from the event loop's next round.
  if (!m_complete && !m_completionQueued) {
    m_completionQueued = true;
    QTimer::singleShot(0, this, &TMainForm::completeWindow);
  }
  QWidget::paintEvent(event);
}

QPoint TMainForm::CentredPosition(const QRect& desktop, const QSize& window) {
  return {desktop.x() + std::max(0, (desktop.width() - window.width()) / 2),
          desktop.y() + std::max(0, (desktop.height() - window.height()) / 2)};
}

void TMainForm::centreOnDesktop() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  // The desktop is the area all monitors span together; the whole window,
  // frame included, is centred on it.  Before the window is shown its frame
  // is unknown and the client area stands in for it.
  const QSize outer = frameGeometry().size();
  move(CentredPosition(screen->virtualGeometry(), outer));
  m_centredWithFrame = outer != size();
}

bool TMainForm::event(QEvent* event) {
  // The focus frame shows from the start, not only after the first Tab.
  if (event->type() == QEvent::WindowActivate && !m_activated) {
    m_activated = true;
    setAttribute(Qt::WA_KeyboardFocusChange);
  }
  // A window manager tells the frame only once the window is mapped: centre
  // again as soon as it is known, once.
  if (!m_centredWithFrame && isVisible() &&
      (event->type() == QEvent::Move || event->type() == QEvent::Show ||
       event->type() == QEvent::Resize) &&
      frameGeometry().size() != size()) {
    centreOnDesktop();
  }
  return QWidget::event(event);
}

QLabel* TMainForm::webLink() const {
  return m_about->webLink();
}

void TMainForm::runConversion(int page) {
  completeWindow();
  // The box shows once the procedure has ended.
  const welmiar::ConversionReport report = m_converterPages.at(page)->convert();
  if (report.outcome == welmiar::ConversionReport::Outcome::SameUnitFailed) {
    welmiar::ShowErrorBox(welmiar::ErrorBoxText(report.error), this);
  }
}

void TMainForm::pressEnter() {
  // Enter on a converter page clicks its compute button; on the About tab it
  // does nothing.
  for (welmiar::ConverterPageWidget* page : m_converterPages) {
    if (page && page == m_pages->currentWidget()) page->computeButton()->click();
  }
}

void TMainForm::Button1Click(QObject*) {
  runConversion(0);
}
void TMainForm::Button2Click(QObject*) {
  runConversion(1);
}
void TMainForm::Button3Click(QObject*) {
  runConversion(2);
}
void TMainForm::Button4Click(QObject*) {
  runConversion(3);
}
void TMainForm::Button5Click(QObject*) {
  runConversion(4);
}
void TMainForm::Button6Click(QObject*) {
  runConversion(5);
}
void TMainForm::Button7Click(QObject*) {
  runConversion(6);
}
void TMainForm::Button8Click(QObject*) {
  runConversion(7);
}
void TMainForm::Button9Click(QObject*) {
  runConversion(8);
}
void TMainForm::Button10Click(QObject*) {
  runConversion(9);
}

void TMainForm::Label29Click(QObject*) {
  // The result is not checked: with no browser nothing is shown.
  QDesktopServices::openUrl(QUrl(welmiar::WebLinkUrl()));
}

void TMainForm::Label29MouseEnter(QObject*) {
  QFont font = webLink()->font();
  font.setUnderline(true);
  webLink()->setFont(font);
}

void TMainForm::Label29MouseLeave(QObject*) {
  QFont font = webLink()->font();
  font.setUnderline(false);
  webLink()->setFont(font);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  // The window system reports a new state (a request of the program's own
  // is no report): back in the normal state, the window is fixed again.  A
  // minimised window keeps what it had.
  if (watched == windowHandle() && event->type() == QEvent::WindowStateChange &&
      event->spontaneous() && windowHandle()->windowState() == Qt::WindowNoState) {
    setFixedSize(kClientSize);
  }
  if (watched == m_about->webLink()) {
    switch (event->type()) {
      case QEvent::Enter:
        Label29MouseEnter(watched);
        break;
      case QEvent::Leave:
        Label29MouseLeave(watched);
        break;
      case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            webLink()->rect().contains(mouse->position().toPoint())) {
          Label29Click(watched);
        }
        break;
      }
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TMainForm::changeEvent(QEvent* event) {
  // A change of the regional settings: the next conversion uses the new
  // separators.
  if (event->type() == QEvent::LocaleChange) welmiar::UseSystemRegionalSettings();
  QWidget::changeEvent(event);
}

void TMainForm::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closed();
}
