#include "app/welmiar_application.h"

#include "app/error_box.h"

namespace welmiar {

WelmiarApplication::WelmiarApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The lists' type-ahead: keys less than half a second apart extend the
  // typed prefix, a longer pause starts a new one.
  setKeyboardInputInterval(500);
}

bool WelmiarApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowException(std::current_exception(), activeWindow());
    return false;
  }
}

}  // namespace welmiar
