// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The white ground that fills every page, and the text colour drawn on it.
#pragma once

#include <QColor>
#include <QPainter>
#include <QWidget>

#include "layout/layout.h"

namespace welmiar {

inline QColor ToQColor(const layout::Colour& colour) {
  return QColor(colour.red, colour.green, colour.blue);
}

class WhitePanel : public QWidget {
 public:
  using QWidget::QWidget;

  // A text drawn on the panel (a label, the web link) is black on white
  // whatever the system palette: a dark theme's light text would vanish on
  // the white ground.  The controls on the panel keep the system palette.
  static void useGroundText(QWidget* text) {
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, ToQColor(layout::kTextColour));
    palette.setColor(QPalette::Text, ToQColor(layout::kTextColour));
    palette.setColor(QPalette::Window, ToQColor(layout::kPanelColour));
    text->setPalette(palette);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), ToQColor(layout::kPanelColour));
  }
};

}  // namespace welmiar
