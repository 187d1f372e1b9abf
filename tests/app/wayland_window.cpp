// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a Wayland compositor, driven from inside: it must run
// natively on Wayland, take the size the compositor gives it when maximised
// or full screen, with its 620 x 220 client area drawn as it is at the top
// left on the window colour, be fixed at 620 x 220 again in the normal
// state, and end with exit code 0 when the compositor closes it.  Prints one
// line per failed check and exits with 1 then.  Run by wayland_e2e.sh.
//   wayland_window              asks for maximised, full screen and
//                                       back itself, as a title bar would
//   wayland_window --held       the compositor holds every window
//                                       full screen (weston's kiosk shell)
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <functional>

#include "app/main_form.h"
#include "app/page_control.h"
#include "app/welmiar_application.h"
#include "qtlocale/qt_locale.h"

namespace {

int failures = 0;

void Check(bool ok, const QString& what) {
  if (!ok) {
    ++failures;
    std::fprintf(stderr, "wayland_window: FAIL: %s\n", qPrintable(what));
  }
}

// Runs the event loop until `done` holds or `ms` have passed.
bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return done();
}

QString Describe(const TMainForm& form) {
  return QStringLiteral("%1x%2, state %3")
      .arg(form.width())
      .arg(form.height())
      .arg(int(form.windowHandle()->windowStates()));
}

// The window made larger by the compositor: the client area as `normal`
// shows it at the top left, the rest in the window colour.
void CheckLargerWindow(TMainForm& form, const QImage& normal, const QString& how) {
  Check(form.width() > TMainForm::kClientSize.width() &&
            form.height() > TMainForm::kClientSize.height(),
        how + ": not larger: " + Describe(form));
  const welmiar::layout::Box& pages = welmiar::layout::kPageControl;
  Check(form.pages()->geometry() == QRect(pages.left, pages.top, pages.width, pages.height),
        how + ": the page control moved");
  const QImage shot = form.grab().toImage();
  const QRect client(QPoint(0, 0), normal.size());
  Check(shot.copy(client) == normal, how + ": the client area is drawn differently");
  const QColor ground = form.palette().color(QPalette::Window);
  int off = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      if (!client.contains(x, y) && shot.pixelColor(x, y) != ground) ++off;
    }
  }
  Check(off == 0, how + QStringLiteral(": %1 pixels beside the client area not in the window "
                                       "colour")
                            .arg(off));
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool held = argc > 1 && std::strcmp(argv[1], "--held") == 0;
  welmiar::WelmiarApplication app(argc, argv);
  Check(QGuiApplication::platformName() == QLatin1String("wayland"),
        "platform is " + QGuiApplication::platformName());
  Check(QGuiApplication::desktopFileName() == QLatin1String(WELMIAR_DESKTOP_ID),
        "app id " + QGuiApplication::desktopFileName());
  welmiar::UseSystemRegionalSettings();
  TMainForm form;
  QObject::connect(&form, &TMainForm::closed, &app, &QCoreApplication::quit);
  // The picture of the client area in the normal state, before the window
  // system has had its say.
  form.completeWindow();
  const QImage normal = form.grab().toImage();
  form.show();
  Check(WaitFor([&] { return form.windowHandle()->isExposed(); }, 10000), "window never shown");
  Check(form.windowTitle() == QLatin1String("Welmiar"), "title " + form.windowTitle());
  QWindow* window = form.windowHandle();

  if (held) {
    // Full screen from the start; the window takes the whole screen and
    // keeps it without asking for anything else.
    const QSize screen = window->screen()->geometry().size();
    Check(
        WaitFor([&] { return form.windowState() == Qt::WindowFullScreen && form.size() == screen; },
                8000),
        "not given the whole screen: " + Describe(form));
    CheckLargerWindow(form, normal, QStringLiteral("held full screen"));
    WaitFor([] { return false; }, 1000);
    Check(form.windowState() == Qt::WindowFullScreen && form.size() == screen,
          "no longer full screen: " + Describe(form));
  } else {
    // What the maximise button of Qt's own title bar does, then full screen,
    // each followed by the normal state.
    for (Qt::WindowState request :
         {Qt::WindowMaximized, Qt::WindowFullScreen, Qt::WindowMaximized}) {
      const QString how = request == Qt::WindowMaximized ? "maximised" : "full screen";
      window->setWindowStates(request);
      Check(WaitFor(
                [&] {
                  return form.windowState() == request &&
                         form.width() > TMainForm::kClientSize.width();
                },
                8000),
            how + ": not given the size: " + Describe(form));
      CheckLargerWindow(form, normal, how);
      const QSize given = form.size();
      WaitFor([] { return false; }, 300);  // the compositor has its say
      Check(form.windowState() == request && form.size() == given,
            how + ": changed to " + Describe(form));

      window->setWindowStates(Qt::WindowNoState);
      Check(WaitFor(
                [&] {
                  return form.windowState() == Qt::WindowNoState &&
                         form.size() == TMainForm::kClientSize &&
                         form.minimumSize() == form.maximumSize();
                },
                8000),
            how + ": not back at its fixed size: " + Describe(form));
    }
  }

  // The compositor's close request takes the same way as this one.
  QTimer::singleShot(0, window, [window] { window->close(); });
  const int status = app.exec();
  Check(status == 0, QStringLiteral("event loop ended with %1").arg(status));
  return failures == 0 ? status : 1;
}
