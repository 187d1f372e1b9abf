// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The About tab: the program's name, version, description, web link and
// notice of rights on a white panel.  It holds nothing that takes the focus.
#pragma once

#include <QLabel>
#include <QWidget>

namespace welmiar {

// The maker's address in full form, as the web link opens it: the project's
// homepage.
QString WebLinkUrl();

// Label29, the web link: a label of its own kind so that screen readers can
// be told it is a link.
class WebLinkLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
};

// Image1: the program icon at 32 x 32, drawn from the size that fits the
// screen's pixel density.
class IconImage : public QWidget {
  Q_OBJECT
 public:
  explicit IconImage(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;
};

class AboutTab : public QWidget {
 public:
  explicit AboutTab(QWidget* parent);

  // Label29: the web link.  The main window handles its events.
  QLabel* webLink() const { return m_webLink; }

 private:
  QLabel* m_webLink;
};

}  // namespace welmiar
