// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up floor: the least a Qt Widgets program with the converter's
// window needs to do.  A window of the converter's fixed size centred on the
// screen with a tab widget of eleven tabs, each holding two combo boxes, two
// line edits and a push button at the converter's positions, all as the
// window's layout gives them (layout/layout.h); no icon, no resources, no
// locale work, no handlers, no labels, no fonts of its own.
//
// With --empty it shows only the fixed, centred window with nothing in it:
// what any Qt Widgets program pays before it draws anything of its own.
//
// With --text it shows the tab row of eleven tabs and, on the first tab, one
// page of text in the default font, the other pages empty: the least a
// window that opens on a tab row and a page of text draws.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <cstring>

#include "layout/layout.h"

namespace layout = welmiar::layout;

namespace {

QRect Rect(const layout::Box& box) {
  return {box.left, box.top, box.width, box.height};
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const bool empty = argc > 1 && std::strcmp(argv[1], "--empty") == 0;
  const bool textOnly = argc > 1 && std::strcmp(argv[1], "--text") == 0;

  QWidget window;
  window.setWindowTitle(QStringLiteral("Floor"));
  const QSize client(layout::kClientArea.width, layout::kClientArea.height);
  window.setFixedSize(client);
  const auto showCentred = [&window, client] {
    const QRect screen = window.screen()->virtualGeometry();
    window.move(std::max(0, (screen.width() - client.width()) / 2),
                std::max(0, (screen.height() - client.height()) / 2));
    window.show();
  };
  if (empty) {
    showCentred();
    return app.exec();
  }

  // The tabs take the converter's captions, so that both tab rows shape the
  // same text.
  auto* tabs = new QTabWidget(&window);
  tabs->setGeometry(Rect(layout::kPageControl));
  if (textOnly) {
    for (int tab = 0; tab < layout::kTabCount; ++tab) {
      const char* caption = layout::TabCaption(tab);
      auto* page = new QWidget;
      if (tabs->count() == 0) {
        auto* text = new QLabel(
            QStringLiteral("Welmiar przelicza dokładnie jednostki długości, masy, energii, "
                           "mocy, czasu, prędkości, powierzchni, danych, ciśnienia i "
                           "objętości.\nWybierz zakładkę, jednostki i wartość, a potem "
                           "naciśnij Oblicz.\nWersja 1.0"),
            page);
        text->setGeometry(8, 8, 597, 169);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
      }
      tabs->addTab(page, QString::fromUtf8(caption));
    }
    showCentred();
    return app.exec();
  }
  for (int tab = 0; tab < layout::kTabCount; ++tab) {
    auto* page = new QWidget;
    for (const layout::Control& control : layout::kConverterPage) {
      switch (control.kind) {
        case layout::Kind::DropDownList: {
          auto* list = new QComboBox(page);
          list->setGeometry(Rect(control.box));
          list->addItems({QStringLiteral("metr"), QStringLiteral("centymetr")});
          break;
        }
        case layout::Kind::Edit: {
          auto* edit = new QLineEdit(QString::fromUtf8(control.text), page);
          edit->setGeometry(Rect(control.box));
          edit->setReadOnly(control.readOnly);
          break;
        }
        case layout::Kind::Button: {
          auto* button = new QPushButton(QString::fromUtf8(control.text), page);
          button->setGeometry(Rect(control.box));
          break;
        }
        default:
          break;
      }
    }
    tabs->addTab(page, QString::fromUtf8(layout::TabCaption(tab)));
  }

  showCentred();
  return app.exec();
}
