// The About tab: the program's name, version, description, web link and
// notice of rights on a white panel.  It holds nothing that takes the focus.
#pragma once

#include <QWidget>

class QLabel;

namespace welmiar {

// "wersja 0.9.5": the version the About tab names.
QString VersionText();

// The maker's address in full form, as the web link opens it.
QString WebLinkUrl();

class AboutTab : public QWidget {
 public:
  explicit AboutTab(QWidget* parent);

  // Label29: the web link.  The main window handles its events.
  QLabel* webLink() const { return m_webLink; }

 private:
  QLabel* m_webLink;
};

}  // namespace welmiar
