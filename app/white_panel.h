// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The white ground that fills every page, and the text colour drawn on it.
#pragma once

#include <QPainter>
#include <QWidget>

namespace welmiar {

class WhitePanel : public QWidget {
 public:
  using QWidget::QWidget;

  // A text drawn on the panel (a label, the web link) is black on white
  // whatever the system palette: a dark theme's light text would vanish on
  // the white ground.  The controls on the panel keep the system palette.
  static void useGroundText(QWidget* text) {
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Window, Qt::white);
    text->setPalette(palette);
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};

}  // namespace welmiar
