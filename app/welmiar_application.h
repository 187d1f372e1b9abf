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

  // Every handler catches its own exceptions; this is the safety net for one
  // that would otherwise cross Qt's event loop and end the program.  It is
  // shown in the standard error box and the program goes on.
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  QTranslator m_qtTexts;
};

}  // namespace welmiar
