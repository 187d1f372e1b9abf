// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: the settings every window of the program shares,
// and the standard error box for an exception that leaves an event handler.
#include "app/welmiar_application.h"

#include <QLibraryInfo>
#include <QLocale>

#include "app/accessibility.h"
#include "app/error_box.h"

namespace welmiar {

WelmiarApplication::WelmiarApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The lists' type-ahead: keys less than half a second apart extend the
  // typed prefix, a longer pause starts a new one.
  setKeyboardInputInterval(500);
  // The desktop entry is named by the application id: on Wayland this is
  // the window's app id, on X11 the desktop file the window names.
  setDesktopFileName(QStringLiteral(WELMIAR_DESKTOP_ID));
  if (m_qtTexts.load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(&m_qtTexts);
  }
  InstallAccessibleInterfaces();
}

bool WelmiarApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowException(std::current_exception(), activeWindow());
    return false;
  }
}

}  // namespace welmiar
