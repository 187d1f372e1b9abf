// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's start: the platform choice, the conversion argument
// and the hand-over to a window already open, then the window and its loop.
#include "app/window_program.h"

#include <QDir>
#include <QLibraryInfo>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/error_box.h"
#include "app/main_form.h"
#include "app/one_window.h"
#include "app/welmiar_application.h"
#include "engine/errors.h"
#include "qtlocale/qt_locale.h"
#include "query/query.h"
#include "query/window_query.h"

namespace welmiar {
namespace {

bool NamesPlatform(const char* argument) {
  return std::strcmp(argument, "-platform") == 0 || std::strcmp(argument, "--platform") == 0;
}

// A Wayland session, no platform chosen by the user, and Qt's Wayland
// platform installed.
bool PreferWayland(int argc, char** argv) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return false;
  if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return false;
  for (int i = 1; i < argc; ++i) {
    if (argv[i] && NamesPlatform(argv[i])) return false;
  }
  const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                       QStringLiteral("/platforms"));
  return !platforms.entryList({QStringLiteral("*qwayland*")}, QDir::Files).isEmpty();
}

// The arguments the application is given: the program's own, with the
// platform choice added after the program's name.  The application keeps
// references to the count and the array and takes its own options out of
// them, so both live as long as it does.
class ApplicationArguments {
 public:
  ApplicationArguments(int argc, char** argv) {
    for (int i = 0; i < argc; ++i) m_values.push_back(argv[i]);
    if (argc >= 1 && PreferWayland(argc, argv)) {
      m_values.insert(m_values.begin() + 1, {m_platformOption, m_waylandFirst});
    }
    m_count = static_cast<int>(m_values.size());
    m_values.push_back(nullptr);
  }
  ApplicationArguments(const ApplicationArguments&) = delete;
  ApplicationArguments& operator=(const ApplicationArguments&) = delete;

  int& count() { return m_count; }
  char** values() { return m_values.data(); }

 private:
  char m_platformOption[10] = "-platform";
  char m_waylandFirst[12] = "wayland;xcb";
  std::vector<char*> m_values;
  int m_count = 0;
};

// The one argument left once Qt has taken its own, or an empty text.  At
// most four bytes a character are looked at: a longer argument, however
// long, is too long for a query and is not read any further.
QString QueryArgument(int argc, char** argv) {
  if (argc != 2 || !argv[1]) return {};
  constexpr std::size_t kMostBytes = 4 * query::kLongestQuery;
  const std::size_t bytes = strnlen(argv[1], kMostBytes + 1);
  if (bytes > kMostBytes) return {};
  return QString::fromLocal8Bit(argv[1], static_cast<qsizetype>(bytes));
}

}  // namespace

bool OpenOnQuery(TMainForm& form, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  const std::optional<query::WindowConversion> conversion =
      query::WindowQuery({utf8.constData(), static_cast<std::size_t>(utf8.size())});
  if (!conversion) return false;
  form.openOnConversion(conversion->page, conversion->first, conversion->second,
                        QString::fromStdString(conversion->value));
  return true;
}

int RunWindowProgram(int argc, char** argv, const WindowShown& shown) {
  // Before the application takes DESKTOP_STARTUP_ID out of the environment.
  const QVariantMap launch = LauncherPlatformData();
  // The window already open takes the conversion instead (see one_window.h).
  // A start with no option for Qt asks before the application is made, so
  // that a second start ends without reaching for the window system.
  OneWindow oneWindow;
  if (!shown && argc >= 1 && argc <= 2) {
    int coreCount = 1;
    char* coreValues[] = {argv[0], nullptr};
    const QCoreApplication core(coreCount, coreValues);
    if (oneWindow.handOverEarly(QueryArgument(argc, argv), launch)) return 0;
  }
  ApplicationArguments arguments(argc, argv);
  WelmiarApplication app(arguments.count(), arguments.values());
  int status = 0;
  std::unique_ptr<TMainForm> mainForm;
  try {
    // A conversion to open on, given as the one argument.
    const QString text = QueryArgument(arguments.count(), arguments.values());
    if (!shown && oneWindow.claim(text, launch) == OneWindow::Start::HandedOver) return 0;
    UseSystemRegionalSettings();
    mainForm = std::make_unique<TMainForm>();
    if (!text.isEmpty()) OpenOnQuery(*mainForm, text);
    oneWindow.serve(*mainForm);
    // Closing the main window ends the program, also while a comma notice
    // (a window of its own) is still open.
    QObject::connect(mainForm.get(), &TMainForm::closed, &app, &QCoreApplication::quit);
    mainForm->show();
    if (shown) shown(*mainForm);
    status = app.exec();
  } catch (const Exception& e) {
    // At this level every exception of the program's classes is shown, the
    // silent abort included; any other thrown value shows an empty box.
    ShowErrorBox(ErrorBoxText(e.message()), nullptr);
  } catch (...) {
    ShowErrorBox(std::string(), nullptr);
  }
  return status;
}

}  // namespace welmiar
