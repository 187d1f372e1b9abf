// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tab widget's own style, narrow enough for eleven tabs on one row, and
// its keys.
#include "app/page_control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleFactory>
#include <QTabBar>

namespace welmiar {
namespace {

// Narrower tab padding, so that all eleven tabs fit on the one row.
class TabRowStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_TabBarTabHSpace) return 12;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// A fresh instance of the style that finally draws the window.  Under a
// desktop theme the application's style is often a proxy of another one; a
// proxy around such a proxy measures the tabs with its own padding while the
// style underneath draws the captions with the theme's, and cuts them.
QStyle* DrawingStyle() {
  const QStyle* style = QApplication::style();
  while (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
  return QStyleFactory::create(style->name());
}

}  // namespace

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
  auto* style = new TabRowStyle(DrawingStyle());
  style->setParent(tabBar());
  tabBar()->setStyle(style);
  // A list with the focus swallows Ctrl+Tab before the tab widget sees it, so
  // the tab switching keys are shortcuts of the whole tab widget.
  const auto addSwitch = [this](QKeySequence keys, int delta) {
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, delta] { showNeighbour(delta); });
  };
  addSwitch(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
  addSwitch(QKeySequence(Qt::CTRL | Qt::Key_Backtab), -1);
  addSwitch(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
}

void PageControl::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter) {
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) emit enterPressed();
    event->accept();
    return;
  }
  QTabWidget::keyPressEvent(event);
}

void PageControl::showNeighbour(int delta) {
  const int n = count();
  if (n == 0) return;
  setCurrentIndex(((currentIndex() + delta) % n + n) % n);
}

}  // namespace welmiar
