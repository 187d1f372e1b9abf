// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's tab widget `pages`, with the keyboard rules of the main window.
#pragma once

#include <QTabWidget>

namespace welmiar {

class PageControl : public QTabWidget {
  Q_OBJECT
 public:
  explicit PageControl(QWidget* parent);

 signals:
  // Return or keypad Enter without Shift, Ctrl or Alt reached the tab widget
  // from the tab row or from a control of the page shown.  A closed list, an
  // edit and a compute button all pass these keys up; an open list keeps them.
  void enterPressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void showNeighbour(int delta);
};

}  // namespace welmiar
