// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The methods of both bus interfaces, each answered from search_core and
// counted as activity.
#include "search/bus_objects.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <utility>

#include "search/search_core.h"

namespace welmiar::search {

// The order of the fields is the wire format a(sssida{sv}): three strings, an int, a double and
// the property map. Moving a field or changing its type alters the signature that KRunner sees,
// and the reader below has to change with it.
QDBusArgument& operator<<(QDBusArgument& arg, const RemoteMatch& match) {
  arg.beginStructure();
  arg << match.id << match.text << match.iconName << match.type << match.relevance
      << match.properties;
  arg.endStructure();
  return arg;
}

// Takes the fields in the order the writer above puts them. The registration of the type needs
// both operators, though matches only leave this process as return values.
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

// The list types are registered besides their elements because the slots return whole lists. The
// last one is what GetResultMetas returns, a list of plain maps.
void RegisterBusTypes() {
  qDBusRegisterMetaType<RemoteMatch>();
  qDBusRegisterMetaType<RemoteMatches>();
  qDBusRegisterMetaType<RemoteAction>();
  qDBusRegisterMetaType<RemoteActions>();
  qDBusRegisterMetaType<QList<QVariantMap>>();
}

// Both functions are called without a test for emptiness, and an empty std::function throws when
// called, so the caller must pass real ones.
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

// The identifier is the query itself: the window opens on it and reads it as
// if it had been typed there.
void GnomeSearchProvider::ActivateResult(const QString& identifier, const QStringList&, uint) {
  m_activity();
  // The identifier comes from the bus caller, so its length is checked again here. One that is too
  // long opens no window, unlike LaunchSearch, but has already counted as activity.
  if (!FitsQueryLength(identifier)) return;
  m_openWindow(identifier);
}

void GnomeSearchProvider::LaunchSearch(const QStringList& terms, uint) {
  m_activity();
  QString query;
  // Whatever a failed join left in the query is dropped, and the window still opens, without an
  // argument.
  if (!JoinTerms(terms, query)) query.clear();
  m_openWindow(query);
}

// Both lambdas hold their own copy of the connection handle, so they may outlive the reference
// passed in. The service name is static and needs no capture.
Clipboard KlipperClipboard(const QDBusConnection& bus) {
  static const QString service = QStringLiteral("org.kde.klipper");
  return {
      [bus] {
        // A null interface means there is no bus connection. A failed question yields the default
        // value, false, so either way there is no clipboard.
        QDBusConnectionInterface* daemon = bus.interface();
        return daemon != nullptr && daemon->isServiceRegistered(service).value();
      },
      [bus](const QString& text) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            service, QStringLiteral("/klipper"), QStringLiteral("org.kde.klipper.klipper"),
            QStringLiteral("setClipboardContents"));
        call << text;
        // Klipper is asked to do it, not started for it; nobody waits.
        call.setAutoStartService(false);
        bus.send(call);
      },
  };
}

KRunnerRunner::KRunnerRunner(WindowOpener openWindow, Clipboard clipboard, ActivityHook activity,
                             QObject* parent)
    : QObject(parent),
      m_openWindow(std::move(openWindow)),
      m_clipboard(std::move(clipboard)),
      m_activity(std::move(activity)) {}

RemoteActions KRunnerRunner::Actions() {
  m_activity();
  // Asked afresh on each call, so the action comes and goes with the clipboard.
  if (!m_clipboard.available()) return {};
  return {RemoteAction{QString::fromLatin1(kCopyActionId), QStringLiteral("Kopiuj wynik"),
                       QStringLiteral("edit-copy")}};
}

RemoteMatches KRunnerRunner::Match(const QString& query) {
  m_activity();
  Result result;
  if (!Answer(query, result)) return {};
  RemoteMatch match;
  // Run gets this id back and works from it alone, as no match is kept here.
  match.id = result.id;
  match.text = result.name;
  match.iconName = QString::fromLatin1(kIconName);
  match.type = 100;
  match.relevance = 1.0;
  match.properties.insert(QStringLiteral("subtext"), result.description);
  return {match};
}

void KRunnerRunner::Run(const QString& matchId, const QString& actionId) {
  m_activity();
  if (!FitsQueryLength(matchId)) return;
  if (actionId.isEmpty()) {
    m_openWindow(matchId);
    return;
  }
  // An action id other than the empty one and the copy action does nothing.
  if (actionId != QLatin1String(kCopyActionId)) return;
  // The result text exactly as the window's result edit shows it.
  Result result;
  // The answer is computed anew from the id. It comes first, so that the clipboard is asked about
  // only when there is a result to copy, and asked again because it may have gone since Actions.
  if (Answer(matchId, result) && m_clipboard.available()) m_clipboard.copy(result.resultText);
}

void KRunnerRunner::Teardown() { m_activity(); }

}  // namespace welmiar::search
