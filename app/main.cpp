// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The entry function: regional settings, the application titled "Welmiar",
// the one main window, the message loop.  Always returns 0.
#include <memory>
#include <string>

#include "app/error_box.h"
#include "app/main_form.h"
#include "app/welmiar_application.h"
#include "engine/errors.h"
#include "qtlocale/qt_locale.h"

int main(int argc, char* argv[]) {
  const bool wayland = welmiar::WelmiarApplication::PreferWayland();
  welmiar::WelmiarApplication app(argc, argv);
  if (wayland) qunsetenv("QT_QPA_PLATFORM");
  std::unique_ptr<TMainForm> mainForm;
  try {
    welmiar::UseSystemRegionalSettings();
    mainForm = std::make_unique<TMainForm>();
    // Closing the main window ends the program, also while a comma notice
    // (a window of its own) is still open.
    QObject::connect(mainForm.get(), &TMainForm::closed, &app, &QCoreApplication::quit);
    mainForm->show();
    app.exec();
  } catch (const welmiar::Exception& e) {
    // At this level every exception of the program's classes is shown, the
    // silent abort included; any other thrown value shows an empty box.
    welmiar::ShowErrorBox(welmiar::ErrorBoxText(e.message()), nullptr);
  } catch (...) {
    welmiar::ShowErrorBox(std::string(), nullptr);
  }
  return 0;
}
