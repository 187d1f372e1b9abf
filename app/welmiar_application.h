// The application object of the window program.
#pragma once

#include <QApplication>

namespace welmiar {

class WelmiarApplication : public QApplication {
 public:
  WelmiarApplication(int& argc, char** argv);

  // Every handler catches its own exceptions; this is the safety net for one
  // that would otherwise cross Qt's event loop and end the program.  It is
  // shown in the standard error box and the program goes on.
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace welmiar
