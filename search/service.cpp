// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The search service's start: its options, the opener of the window, the
// bus objects under the service's name and the idle timer.
#include "search/service.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "qtlocale/qt_locale.h"
#include "search/bus_objects.h"

#if !defined(WELMIAR_SEARCH_BUS_NAME) || !defined(WELMIAR_APP_ID) || !defined(WELMIAR_APP_PATH)
#error "the bus name and object paths must come from the build"
#endif

namespace welmiar::search {
namespace {

int Error(const QString& message) {
  std::fprintf(stderr, "welmiar-search: error: %s\n", message.toLocal8Bit().constData());
  return 1;
}

struct Options {
  int idleMs = 0;
  QString window;  // the program --window names, or empty
};

// The options, or none when --idle-timeout is no positive number.
std::optional<Options> ReadOptions(const QCoreApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Answers unit conversions in the GNOME Shell overview and in KRunner over the session bus."));
  parser.addHelpOption();
  const QCommandLineOption idleOption(
      QStringLiteral("idle-timeout"),
      QStringLiteral("Quit after <ms> milliseconds without a call (default 30000)."),
      QStringLiteral("ms"), QStringLiteral("30000"));
  const QCommandLineOption windowOption(
      QStringLiteral("window"),
      QStringLiteral("Start this program with the query instead of activating the converter "
                     "window over the session bus (for tests)."),
      QStringLiteral("program"));
  parser.addOption(idleOption);
  parser.addOption(windowOption);
  parser.process(app);

  Options options;
  bool ok = false;
  options.idleMs = parser.value(idleOption).toInt(&ok);
  if (!ok || options.idleMs <= 0) return std::nullopt;
  options.window = parser.value(windowOption);
  return options;
}

// The converter window is one per session: the query goes to it over the
// bus, which starts the window program when none is open.  The call is not
// waited for, so the search answers on at once.  With --window the program
// named is started directly instead, without a shell, the query its one
// argument whatever characters it holds.
WindowOpener WindowOpenerFor(const QDBusConnection& bus, const QString& program) {
  if (!program.isEmpty()) {
    return [program](const QString& query) {
      return QProcess::startDetached(program, query.isEmpty() ? QStringList() : QStringList{query});
    };
  }
  return [bus](const QString& query) {
    const bool none = query.isEmpty();
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral(WELMIAR_APP_ID), QStringLiteral(WELMIAR_APP_PATH),
        QStringLiteral("org.freedesktop.Application"),
        none ? QStringLiteral("Activate") : QStringLiteral("ActivateAction"));
    if (!none) call << QStringLiteral("convert") << QVariantList{QVariant(query)};
    call << QVariantMap();
    return QDBusConnection(bus).send(call);
  };
}

// Exports both interfaces, then owns the service's name, so that no call
// reaches the name before its objects are there.  An error message, or an
// empty text.
QString Export(QDBusConnection& bus, GnomeSearchProvider& gnome, KRunnerRunner& krunner) {
  if (!bus.registerObject(QStringLiteral(WELMIAR_SEARCH_GNOME_PATH), &gnome,
                          QDBusConnection::ExportAllSlots) ||
      !bus.registerObject(QStringLiteral(WELMIAR_SEARCH_KRUNNER_PATH), &krunner,
                          QDBusConnection::ExportAllSlots)) {
    return QStringLiteral("cannot export the search objects");
  }
  if (!bus.registerService(QStringLiteral(WELMIAR_SEARCH_BUS_NAME))) {
    return QStringLiteral("cannot own the bus name " WELMIAR_SEARCH_BUS_NAME ": ") +
           bus.lastError().message();
  }
  return {};
}

}  // namespace

int RunSearchService(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("welmiar-search"));
  const std::optional<Options> options = ReadOptions(app);
  if (!options) return Error(QStringLiteral("--idle-timeout takes a positive number"));

  // The service lives for seconds, so the settings read at start hold for
  // every answer it gives.
  UseSystemRegionalSettings();
  RegisterBusTypes();

  QTimer idle;
  idle.setSingleShot(true);
  idle.setInterval(options->idleMs);
  QObject::connect(&idle, &QTimer::timeout, &app, &QCoreApplication::quit);
  const ActivityHook activity = [&idle] { idle.start(); };

  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    return Error(QStringLiteral("no session bus: ") + bus.lastError().message());
  }
  const WindowOpener openWindow = WindowOpenerFor(bus, options->window);
  GnomeSearchProvider gnome(openWindow, activity);
  KRunnerRunner krunner(openWindow, KlipperClipboard(bus), activity);
  if (const QString problem = Export(bus, gnome, krunner); !problem.isEmpty()) {
    return Error(problem);
  }
  idle.start();
  return app.exec();
}

}  // namespace welmiar::search
