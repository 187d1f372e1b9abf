// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/welmiar_application.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QUrl>

#include "app/accessibility.h"
#include "app/error_box.h"

namespace welmiar {

WelmiarApplication::WelmiarApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The lists' type-ahead: keys less than half a second apart extend the
  // typed prefix, a longer pause starts a new one.
  setKeyboardInputInterval(500);
  // The desktop entry is welmiar.desktop: on Wayland this is the app id.
  setDesktopFileName(QStringLiteral(WELMIAR_DESKTOP_ID));
  if (m_qtTexts.load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(&m_qtTexts);
  }
  InstallAccessibleInterfaces();
}

bool WelmiarApplication::PreferWayland() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return false;
  if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return false;
  const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                       QStringLiteral("/platforms"));
  if (platforms.entryList({QStringLiteral("*qwayland*")}, QDir::Files).isEmpty()) return false;
  return qputenv("QT_QPA_PLATFORM", "wayland;xcb");
}

bool WelmiarApplication::NameMissingSessionBus() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return false;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (runtime.isEmpty()) return false;
  const QString socket = runtime + QStringLiteral("/bus");
  if (QFileInfo::exists(socket)) return false;
  // libdbus runs it from its own folder first, then from the search path.
  if (QFileInfo(QStringLiteral("/usr/bin/dbus-launch")).isExecutable()) return false;
  if (!QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty()) return false;
  // In an address every byte of the path but [-0-9A-Za-z_/.\*] is written
  // as %XX.
  const QByteArray path = QUrl::toPercentEncoding(QFile::encodeName(socket), "/\\*", "~");
  return qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path);
}

void WelmiarApplication::FinishSessionBusLookUp() {
  QAccessible::isActive();
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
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
