// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two bus interfaces of welmiar-search: the GNOME Shell search provider
// and the KRunner runner.  Every call counts as activity for the idle timer.
#pragma once

#include <QDBusArgument>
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

// KRunner's action, a(sss) on the bus.  The runner offers none.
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

// Opens the converter window; true when it could be started.
using WindowOpener = std::function<bool()>;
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
  void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
  void LaunchSearch(const QStringList& terms, uint timestamp);

 private:
  WindowOpener m_openWindow;
  ActivityHook m_activity;
};

class KRunnerRunner : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

 public:
  KRunnerRunner(WindowOpener openWindow, ActivityHook activity, QObject* parent = nullptr);

 public slots:
  welmiar::search::RemoteActions Actions();
  welmiar::search::RemoteMatches Match(const QString& query);
  void Run(const QString& matchId, const QString& actionId);

 private:
  WindowOpener m_openWindow;
  ActivityHook m_activity;
};

}  // namespace welmiar::search

Q_DECLARE_METATYPE(welmiar::search::RemoteMatch)
Q_DECLARE_METATYPE(welmiar::search::RemoteAction)
