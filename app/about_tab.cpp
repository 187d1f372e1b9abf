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
  label->adjustSize();
  WhitePanel::useGroundText(label);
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
  return QStringLiteral("http://") + QString::fromUtf8(build::kWebAddress);
}

AboutTab::AboutTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabSheet7"));
  auto* panel = new WhitePanel(this);
  panel->setObjectName(QStringLiteral("Panel7"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel);

  QLabel* name = AddLabel(panel, "Label25", QStringLiteral("Welmiar"), 48, 10);
  QFont bold = name->font();
  bold.setBold(true);
  name->setFont(bold);
  name->adjustSize();

  QLabel* version = AddLabel(panel, "Label26", VersionText(), 48, 24);
  QFont small = version->font();
  small.setPixelSize(8);
  version->setFont(small);
  version->adjustSize();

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
  description->setFixedWidth(333);
  description->setFixedHeight(description->heightForWidth(333));

  AddLabel(panel, "Label28", QStringLiteral("Najnowsza wersja zawsze na"), 16, 112);

  m_webLink =
      AddLabel<WebLinkLabel>(panel, "Label29", QString::fromUtf8(build::kWebAddress), 160, 112);
  m_webLink->setCursor(Qt::PointingHandCursor);
  m_webLink->setAccessibleDescription(WebLinkUrl());

  AddLabel(panel, "Label30", QString::fromUtf8(build::kRightsNotice), 16, 168);
}

}  // namespace welmiar
