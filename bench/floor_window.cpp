// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up floor: the least a Qt Widgets program with the converter's
// window needs to do.  A fixed 620 x 220 window centred on the screen with a
// tab widget of eleven tabs, each holding two combo boxes, two line edits and
// a push button at the converter's positions; no icon, no resources, no
// locale work, no handlers.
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

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const bool empty = argc > 1 && std::strcmp(argv[1], "--empty") == 0;
  const bool textOnly = argc > 1 && std::strcmp(argv[1], "--text") == 0;

  QWidget window;
  window.setWindowTitle(QStringLiteral("Floor"));
  window.setFixedSize(620, 220);
  const auto showCentred = [&window] {
    const QRect screen = window.screen()->virtualGeometry();
    window.move(std::max(0, (screen.width() - 620) / 2), std::max(0, (screen.height() - 220) / 2));
    window.show();
  };
  if (empty) {
    showCentred();
    return app.exec();
  }

  // The converter's tab captions, so that both tab rows shape the same text.
  const char* const captions[] = {"O programie", "Długość",   "Masa",     "Energia",
                                  "Moc",         "Czas",      "Prędkość", "Powierzchnia",
                                  "Komputerowe", "Ciśnienie", "Objętość"};
  auto* tabs = new QTabWidget(&window);
  tabs->setGeometry(2, 2, 617, 217);
  if (textOnly) {
    for (const char* caption : captions) {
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
  for (const char* caption : captions) {
    auto* page = new QWidget;
    auto* first = new QComboBox(page);
    first->setGeometry(8, 24, 145, 21);
    auto* second = new QComboBox(page);
    second->setGeometry(192, 24, 145, 21);
    for (QComboBox* list : {first, second}) {
      list->addItems({QStringLiteral("metr"), QStringLiteral("centymetr")});
    }
    auto* input = new QLineEdit(QStringLiteral("1"), page);
    input->setGeometry(8, 88, 129, 21);
    auto* result = new QLineEdit(page);
    result->setGeometry(8, 152, 145, 21);
    result->setReadOnly(true);
    auto* button = new QPushButton(QStringLiteral("Oblicz"), page);
    button->setGeometry(192, 76, 145, 97);
    tabs->addTab(page, QString::fromUtf8(caption));
  }

  showCentred();
  return app.exec();
}
