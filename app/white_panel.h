// The white ground that fills every page.
#pragma once

#include <QPainter>
#include <QWidget>

namespace welmiar {

class WhitePanel : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};

}  // namespace welmiar
