// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object of the window program.
#pragma once

#include <QApplication>
#include <QTranslator>

namespace welmiar {

class WelmiarApplication : public QApplication {
 public:
  // Besides the application itself: Qt's own texts (context menus, standard
  // buttons) in Polish, whatever the user's language; the app id of the
  // desktop entry; the accessible faces of the window's own controls.
  WelmiarApplication(int& argc, char** argv);

  // Called before the application object exists.  In a Wayland session the
  // window runs natively on Wayland when Qt's Wayland platform is installed
  // (Qt alone would choose X11 under some desktops), and falls back to X11
  // otherwise.  An explicit QT_QPA_PLATFORM is left alone.  Returns true when
  // it set QT_QPA_PLATFORM; the caller takes it back once the application
  // object exists, so that programs started from the window do not inherit it.
  static bool PreferWayland();

  // Called before the application object exists.  Qt's accessibility looks
  // for the session bus when it is first asked.  Where the session names no
  // bus and its runtime folder holds none, libdbus would fork the whole
  // program to run dbus-launch, the one helper that could find one; when
  // dbus-launch is not installed that can only fail, and the fork costs the
  // start several milliseconds.  In that case the bus address is set to the
  // missing socket, so the look-up fails at once, as it would in the end.
  // Returns true when it set DBUS_SESSION_BUS_ADDRESS; the caller then calls
  // FinishSessionBusLookUp once the application object exists.
  static bool NameMissingSessionBus();

  // Has Qt's accessibility look for the session bus now, then takes back the
  // address NameMissingSessionBus set, so that programs started from the
  // window do not inherit it.
  static void FinishSessionBusLookUp();

  // Every handler catches its own exceptions; this is the safety net for one
  // that would otherwise cross Qt's event loop and end the program.  It is
  // shown in the standard error box and the program goes on.
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  QTranslator m_qtTexts;
};

}  // namespace welmiar
