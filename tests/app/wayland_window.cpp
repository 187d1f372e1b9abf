// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a Wayland compositor, driven from inside: it must run
// natively on Wayland, survive the requests a title bar or the compositor
// makes (maximise, full screen) with its client area still 620 x 220, and
// end with exit code 0 when the compositor closes it.  Prints one line per
// failed check and exits with 1 then.  Run by wayland_e2e.sh.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>

#include "app/main_form.h"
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

}  // namespace

int main(int argc, char* argv[]) {
  welmiar::WelmiarApplication app(argc, argv);
  Check(QGuiApplication::platformName() == QLatin1String("wayland"),
        "platform is " + QGuiApplication::platformName());
  Check(QGuiApplication::desktopFileName() == QLatin1String("welmiar"),
        "app id " + QGuiApplication::desktopFileName());
  welmiar::UseSystemRegionalSettings();
  TMainForm form;
  QObject::connect(&form, &TMainForm::closed, &app, &QCoreApplication::quit);
  form.show();
  Check(WaitFor([&] { return form.windowHandle()->isExposed(); }, 10000), "window never shown");
  Check(form.windowTitle() == QLatin1String("Welmiar"), "title " + form.windowTitle());

  // What the maximise button of Qt's own title bar does, then full screen.
  QWindow* window = form.windowHandle();
  for (Qt::WindowState request : {Qt::WindowMaximized, Qt::WindowFullScreen, Qt::WindowMaximized}) {
    window->setWindowStates(request);
    const bool back = WaitFor(
        [&] {
          return window->windowStates() == Qt::WindowNoState && form.size() == QSize(620, 220) &&
                 form.minimumSize() == form.maximumSize();
        },
        8000);
    Check(back,
          QStringLiteral("after asking for state %1: %2").arg(int(request)).arg(Describe(form)));
    WaitFor([] { return false; }, 300);  // the compositor has its say
    Check(form.size() == QSize(620, 220), "client area changed to " + Describe(form));
  }

  // The compositor's close request takes the same way as this one.
  QTimer::singleShot(0, window, [window] { window->close(); });
  const int status = app.exec();
  Check(status == 0, QStringLiteral("event loop ended with %1").arg(status));
  return failures == 0 ? status : 1;
}
