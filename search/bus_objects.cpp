// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/bus_objects.h"

#include <QDBusMetaType>
#include <utility>

#include "search/search_core.h"

namespace welmiar::search {

QDBusArgument& operator<<(QDBusArgument& arg, const RemoteMatch& match) {
  arg.beginStructure();
  arg << match.id << match.text << match.iconName << match.type << match.relevance
      << match.properties;
  arg.endStructure();
  return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, RemoteMatch& match) {
  arg.beginStructure();
  arg >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >>
      match.properties;
  arg.endStructure();
  return arg;
}

QDBusArgument& operator<<(QDBusArgument& arg, const RemoteAction& action) {
  arg.beginStructure();
  arg << action.id << action.text << action.iconName;
  arg.endStructure();
  return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, RemoteAction& action) {
  arg.beginStructure();
  arg >> action.id >> action.text >> action.iconName;
  arg.endStructure();
  return arg;
}

void RegisterBusTypes() {
  qDBusRegisterMetaType<RemoteMatch>();
  qDBusRegisterMetaType<RemoteMatches>();
  qDBusRegisterMetaType<RemoteAction>();
  qDBusRegisterMetaType<RemoteActions>();
  qDBusRegisterMetaType<QList<QVariantMap>>();
}

GnomeSearchProvider::GnomeSearchProvider(WindowOpener openWindow, ActivityHook activity,
                                         QObject* parent)
    : QObject(parent), m_openWindow(std::move(openWindow)), m_activity(std::move(activity)) {}

QStringList GnomeSearchProvider::GetInitialResultSet(const QStringList& terms) {
  m_activity();
  return ResultIds(terms);
}

// Every answer is computed afresh: the earlier results narrow nothing.
QStringList GnomeSearchProvider::GetSubsearchResultSet(const QStringList&,
                                                       const QStringList& terms) {
  m_activity();
  return ResultIds(terms);
}

QList<QVariantMap> GnomeSearchProvider::GetResultMetas(const QStringList& identifiers) {
  m_activity();
  return ResultMetas(identifiers);
}

void GnomeSearchProvider::ActivateResult(const QString&, const QStringList&, uint) {
  m_activity();
  m_openWindow();
}

void GnomeSearchProvider::LaunchSearch(const QStringList&, uint) {
  m_activity();
  m_openWindow();
}

KRunnerRunner::KRunnerRunner(WindowOpener openWindow, ActivityHook activity, QObject* parent)
    : QObject(parent), m_openWindow(std::move(openWindow)), m_activity(std::move(activity)) {}

RemoteActions KRunnerRunner::Actions() {
  m_activity();
  return {};
}

RemoteMatches KRunnerRunner::Match(const QString& query) {
  m_activity();
  Result result;
  if (!Answer(query, result)) return {};
  RemoteMatch match;
  match.id = result.id;
  match.text = result.name;
  match.iconName = QString::fromLatin1(kIconName);
  match.type = 100;
  match.relevance = 1.0;
  match.properties.insert(QStringLiteral("subtext"), result.description);
  return {match};
}

void KRunnerRunner::Run(const QString&, const QString&) {
  m_activity();
  m_openWindow();
}

}  // namespace welmiar::search
