// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The About tab's controls on its white panel, under the designer's names
// (TabSheet7, Panel7 and the labels).
#include "app/about_tab.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QtMath>

#include "app/program_icon.h"
#include "app/white_panel.h"
#include "layout/layout.h"

namespace welmiar {
namespace {

QFont ControlFont(const QFont& windowFont, const layout::Font& font) {
  QFont made = windowFont;
  if (font.height != layout::kWindowFont.height) made.setPixelSize(font.height);
  if (font.bold) made.setBold(true);
  return made;
}

template <class Label = QLabel>
Label* AddLabel(QWidget* panel, const layout::Control& control) {
  auto* label = new Label(QString::fromUtf8(control.text), panel);
  label->setObjectName(QString::fromLatin1(layout::DesignerName(kAboutControls, control.role)));
  label->setTextFormat(Qt::PlainText);
  label->move(control.box.left, control.box.top);
  WhitePanel::useGroundText(label);
  return label;
}

// A one-line label sized to its text in its font: the size is worked out
// once, in its final font.  It is the size QLabel prefers for a plain text
// without margin, indent or frame, measured the way QLabel measures it;
// QLabel's own size hint would lay the text out twice more, for its narrowest
// and its one-line size, which a fixed label never takes.
template <class Label = QLabel>
Label* AddFittedLabel(QWidget* panel, const layout::Control& control) {
  Label* label = AddLabel<Label>(panel, control);
  if (control.font.height != layout::kRegular.height || control.font.bold) {
    label->setFont(ControlFont(panel->font(), control.font));
  }
  label->ensurePolished();
  label->resize(
      label->fontMetrics().boundingRect(0, 0, 2000, 2000, Qt::AlignLeft, label->text()).size());
  return label;
}

// The label that wraps its text to the layout's width.
QLabel* AddWrappedLabel(QWidget* panel, const layout::Control& control) {
  QLabel* label = AddLabel(panel, control);
  label->setWordWrap(true);
  // Fixed to the height its lines take at this width.  Fixing a size is no
  // resize of its own: the explicit resize spares showing the label from
  // laying out the whole text once more for a preferred size it is held to
  // anyway.
  const int width = control.box.width;
  label->setFixedSize(width, label->heightForWidth(width));
  label->resize(label->size());
  return label;
}

}  // namespace

IconImage::IconImage(QWidget* parent) : QWidget(parent) {}

void IconImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), ProgramIconPicture(qCeil(width() * devicePixelRatioF())));
}

QString WebLinkUrl() {
  return QString::fromUtf8(layout::kHomepage);
}

AboutTab::AboutTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QString::fromLatin1(kAboutControls.tabSheet));
  auto* panel = new WhitePanel(this);
  panel->setObjectName(QString::fromLatin1(kAboutControls.panel));
  auto* fill = new QVBoxLayout(this);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(panel);

  for (const layout::Control& control : layout::kAboutPage) {
    switch (control.role) {
      case layout::Role::Icon: {
        auto* image = new IconImage(panel);
        image->setObjectName(QString::fromLatin1(kAboutControls.icon));
        image->setGeometry(control.box.left, control.box.top, control.box.width,
                           control.box.height);
        image->setAccessibleName(QString::fromUtf8(layout::kWindowCaption));
        break;
      }
      case layout::Role::WebLink:
        m_webLink = AddFittedLabel<WebLinkLabel>(panel, control);
        m_webLink->setCursor(Qt::PointingHandCursor);
        m_webLink->setAccessibleDescription(WebLinkUrl());
        break;
      default:
        if (control.sizing == layout::Sizing::WrapToWidth) {
          AddWrappedLabel(panel, control);
        } else {
          AddFittedLabel(panel, control);
        }
        break;
    }
  }
}

}  // namespace welmiar
