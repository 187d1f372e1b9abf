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

#include "app/accessibility.h"
#include "app/error_box.h"

namespace welmiar {
namespace {

// A path as a value in a D-Bus address: every byte but a few plain ones is
// written as %XX.
QByteArray BusAddressValue(const QString& path) {
  QByteArray value;
  const QByteArray plain = QByteArrayLiteral("-_/.\\*");
  for (const char c : QFile::encodeName(path)) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
        plain.contains(c)) {
      value += c;
    } else {
      value += '%' + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
    }
  }
  return value;
}

}  // namespace

WelmiarApplication::WelmiarApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The lists' type-ahead: keys less than half a second apart extend the
  // typed prefix, a longer pause starts a new one.
  setKeyboardInputInterval(500);
  // The desktop entry is welmiar.desktop: on Wayland this is the app id.
  setDesktopFileName(QStringLiteral("welmiar"));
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
  return qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + BusAddressValue(socket));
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
