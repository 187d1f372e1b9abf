// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_tab.h"

#include <QLabel>
#include <QPainter>
#include <QtMath>
#include <QVBoxLayout>

#include "app/build_info.h"
#include "app/program_icon.h"
#include "app/white_panel.h"

namespace welmiar {
namespace {

template <class Label = QLabel>
Label* AddLabel(QWidget* panel, const char* name, const QString& text, int left, int top) {
  auto* label = new Label(text, panel);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->move(left, top);
  WhitePanel::useGroundText(label);
  return label;
}

// A one-line label sized to its text in the font it inherits or is given:
// the size is worked out once, in its final font.  It is the size QLabel
// prefers for a plain text without margin, indent or frame, measured the way
// QLabel measures it; QLabel's own size hint would lay the text out twice
// more, for its narrowest and its one-line size, which a fixed label never
// takes.
template <class Label = QLabel>
Label* AddFittedLabel(QWidget* panel, const char* name, const QString& text, int left, int top,
                      const QFont* font = nullptr) {
  Label* label = AddLabel<Label>(panel, name, text, left, top);
  if (font) label->setFont(*font);
  label->ensurePolished();
  label->resize(label->fontMetrics().boundingRect(0, 0, 2000, 2000, Qt::AlignLeft, text).size());
  return label;
}

}  // namespace

QString VersionText() {
  return QStringLiteral("wersja " WELMIAR_VERSION_SHORT);
}

IconImage::IconImage(QWidget* parent) : QWidget(parent) {}

void IconImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), ProgramIconPicture(qCeil(width() * devicePixelRatioF())));
}

QString WebLinkUrl() {
  return QString::fromUtf8(build::kHomepage);
}

AboutTab::AboutTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabSheet7"));
  auto* panel = new WhitePanel(this);
  panel->setObjectName(QStringLiteral("Panel7"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel);

  QFont bold = panel->font();
  bold.setBold(true);
  AddFittedLabel(panel, "Label25", QStringLiteral("Welmiar"), 48, 10, &bold);

  QFont small = panel->font();
  small.setPixelSize(8);
  AddFittedLabel(panel, "Label26", VersionText(), 48, 24, &small);

  auto* image = new IconImage(panel);
  image->setObjectName(QStringLiteral("Image1"));
  image->setGeometry(8, 8, 32, 32);
  image->setAccessibleName(QStringLiteral("Welmiar"));

  QLabel* description = AddLabel(
      panel, "Label27",
      QStringLiteral("Program ten służy do przeliczania przez siebie różnych jednostek miar. W "
                     "obecnej wersji wyzbył się wielu błędów w przeliczaniu, co nie znaczy "
                     "oczywiście, że jest doskonały :]"),
      14, 56);
  description->setWordWrap(true);
  // Fixed to the height its lines take at this width.  Fixing a size is no
  // resize of its own: the explicit resize spares showing the label from
  // laying out the whole text once more for a preferred size it is held to
  // anyway.
  description->setFixedSize(333, description->heightForWidth(333));
  description->resize(description->size());

  AddFittedLabel(panel, "Label28", QStringLiteral("Najnowsza wersja zawsze na"), 16, 112);

  m_webLink = AddFittedLabel<WebLinkLabel>(panel, "Label29", QString::fromUtf8(build::kWebAddress),
                                           160, 112);
  m_webLink->setCursor(Qt::PointingHandCursor);
  m_webLink->setAccessibleDescription(WebLinkUrl());

  AddFittedLabel(panel, "Label30", QString::fromUtf8(build::kRightsNotice), 16, 168);
}

}  // namespace welmiar
