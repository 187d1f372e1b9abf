// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The entry function: regional settings, the application titled "Welmiar",
// the one main window, the message loop.  Always returns 0.
#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>
#include <system_error>
#include <thread>

#include "app/error_box.h"
#include "app/main_form.h"
#include "app/welmiar_application.h"
#include "engine/errors.h"
#include "qtlocale/qt_locale.h"

namespace {

// Reading the system's font configuration is the largest single step before
// the first picture (every file under /etc/fonts and the font caches).  It
// needs nothing from Qt, so a second thread does it while the application
// connects to the display; the font database later finds it loaded.  Should
// Qt ask for it earlier, fontconfig settles the race itself (the second
// reader's copy is dropped).
class FontConfigurationReader {
 public:
  FontConfigurationReader() {
    try {
      m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
      // No thread: Qt reads the configuration itself when it needs it.
    }
  }
  ~FontConfigurationReader() { wait(); }
  FontConfigurationReader(const FontConfigurationReader&) = delete;
  FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

  void wait() {
    if (m_thread.joinable()) m_thread.join();
  }

 private:
  std::thread m_thread;
};

}  // namespace

int main(int argc, char* argv[]) {
  // The environment is changed only while the reader is not running: its
  // library reads variables of its own.
  const bool wayland = welmiar::WelmiarApplication::PreferWayland();
  const bool noSessionBus = welmiar::WelmiarApplication::NameMissingSessionBus();
  FontConfigurationReader fonts;
  welmiar::WelmiarApplication app(argc, argv);
  fonts.wait();
  if (wayland) qunsetenv("QT_QPA_PLATFORM");
  if (noSessionBus) welmiar::WelmiarApplication::FinishSessionBusLookUp();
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
