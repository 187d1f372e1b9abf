// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two bus interfaces of welmiar-search: the GNOME Shell search provider
// and the KRunner runner.  Every call counts as activity for the idle timer.
#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace welmiar::search {

// KRunner's match, a(sssida{sv}) on the bus.
struct RemoteMatch {
  QString id;
  QString text;
  QString iconName;
  int type = 0;  // 100: an exact match
  double relevance = 0;
  QVariantMap properties;  // "subtext": the description line
};
using RemoteMatches = QList<RemoteMatch>;

// KRunner's action, a(sss) on the bus: the copy action, where there is a
// clipboard to copy to.
struct RemoteAction {
  QString id;
  QString text;
  QString iconName;
};
using RemoteActions = QList<RemoteAction>;

QDBusArgument& operator<<(QDBusArgument& arg, const RemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& arg, RemoteMatch& match);
QDBusArgument& operator<<(QDBusArgument& arg, const RemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& arg, RemoteAction& action);

// Registers the types above with Qt D-Bus; call before exporting the objects.
void RegisterBusTypes();

// Starts the converter window with one argument, a query such as
// "2,5 cal na cm" that it opens on, or none when the argument is empty;
// true when it could be started.
using WindowOpener = std::function<bool(const QString& query)>;
// Called on every bus call.
using ActivityHook = std::function<void()>;

class GnomeSearchProvider : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

 public:
  GnomeSearchProvider(WindowOpener openWindow, ActivityHook activity, QObject* parent = nullptr);

 public slots:
  QStringList GetInitialResultSet(const QStringList& terms);
  QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
  QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
  // Opens the window on the result's conversion.
  void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
  // Opens the window on the search text, whatever it is; without it when it
  // is longer than query::kLongestQuery characters.
  void LaunchSearch(const QStringList& terms, uint timestamp);

 private:
  WindowOpener m_openWindow;
  ActivityHook m_activity;
};

// The clipboard KRunner's copy action writes to: whether there is one at the
// moment, and putting a text on it.
struct Clipboard {
  std::function<bool()> available;
  std::function<void(const QString& text)> copy;
};

// Klipper's, over the session bus `bus`: available while its bus name
// org.kde.klipper has an owner (one question to the bus); copying calls its
// setClipboardContents without waiting for the reply.
Clipboard KlipperClipboard(const QDBusConnection& bus);

// The id of KRunner's copy action.
inline constexpr char kCopyActionId[] = "copy";

class KRunnerRunner : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

 public:
  KRunnerRunner(WindowOpener openWindow, Clipboard clipboard, ActivityHook activity,
                QObject* parent = nullptr);

 public slots:
  welmiar::search::RemoteActions Actions();
  welmiar::search::RemoteMatches Match(const QString& query);
  // The default action (an empty action id) opens the window on the match's
  // conversion; the copy action puts its result on the clipboard.
  void Run(const QString& matchId, const QString& actionId);
  // KRunner's session has ended.  The runner keeps nothing from one call to
  // the next (no matches are cached), so there is nothing to drop: the call
  // is answered, and counts as activity like any other.
  void Teardown();

 private:
  WindowOpener m_openWindow;
  Clipboard m_clipboard;
  ActivityHook m_activity;
};

}  // namespace welmiar::search

Q_DECLARE_METATYPE(welmiar::search::RemoteMatch)
Q_DECLARE_METATYPE(welmiar::search::RemoteAction)
