// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The session bus side of one window per session: the owner's
// org.freedesktop.Application, a second start's call to it, and the
// window brought forward by hand on X11.
#include "app/one_window.h"

#include <QByteArray>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringDecoder>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "app/main_form.h"
#include "app/window_program.h"
#include "query/query.h"

#if defined(WELMIAR_WITH_XCB)
#include <xcb/xcb.h>
#endif

#ifndef WELMIAR_APP_ID
#error "the application id and its object path must come from the build"
#endif

namespace welmiar {
namespace {

constexpr char kInterface[] = "org.freedesktop.Application";
constexpr char kStartupIdKey[] = "desktop-startup-id";
constexpr char kTokenKey[] = "activation-token";
// How long a second start waits for the running window's answer.
constexpr int kHandOverTimeoutMs = 5000;

// A platform_data entry that is a text of sensible length, or an empty one.
QString ActivationText(const QVariantMap& platformData, const char* key) {
  const QVariant value = platformData.value(QString::fromLatin1(key));
  if (value.metaType().id() != QMetaType::QString) return {};
  const QString text = value.toString();
  if (text.size() > kLongestActivationData) return {};
  for (const QChar c : text) {
    if (c.unicode() < 0x20 || c.unicode() >= 0x7f) return {};  // both are printable ASCII
  }
  return text;
}

// A session bus to ask, found without reaching for one: the address in the
// environment, or the per-user bus socket.  Without either, Qt's bus library
// would try to start a bus of its own, which costs time and may print.
bool SessionBusLikely() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

#if defined(WELMIAR_WITH_XCB)
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

// The time of the click that launched the start: the launcher's id ends in
// "_TIME<timestamp>" when it knows it.  That is the user time the window
// manager weighs against the focused window's before it lets this one
// forward.
uint32_t LaunchTime(const QString& startupId) {
  const qsizetype at = startupId.lastIndexOf(QStringLiteral("_TIME"));
  if (at < 0) return XCB_CURRENT_TIME;
  bool ok = false;
  const uint value = startupId.mid(at + 5).toUInt(&ok);
  return ok ? value : XCB_CURRENT_TIME;
}

// _NET_ACTIVE_WINDOW from an application, with the launcher's time.
void AskToActivate(xcb_connection_t* c, xcb_window_t root, xcb_window_t window, uint32_t time) {
  xcb_client_message_event_t activate{};
  activate.response_type = XCB_CLIENT_MESSAGE;
  activate.format = 32;
  activate.window = window;
  activate.type = Atom(c, "_NET_ACTIVE_WINDOW");
  activate.data.data32[0] = 1;
  activate.data.data32[1] = time;
  xcb_send_event(c, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&activate));
}

// The launch is complete: "remove: ID=<id>" in 20-byte pieces, the first as
// _NET_STARTUP_INFO_BEGIN, so that the launcher's busy cursor ends.  The id
// holds printable ASCII only (see ActivationText); it is quoted.
void CompleteStartup(xcb_connection_t* c, xcb_window_t root, xcb_window_t window,
                     const QString& startupId) {
  QByteArray message = "remove: ID=\"";
  for (const char ch : startupId.toLatin1()) {
    if (ch == '"' || ch == '\\') message += '\\';
    message += ch;
  }
  message += '"';
  message += '\0';
  const xcb_atom_t begin = Atom(c, "_NET_STARTUP_INFO_BEGIN");
  const xcb_atom_t more = Atom(c, "_NET_STARTUP_INFO");
  for (qsizetype i = 0; i < message.size(); i += 20) {
    xcb_client_message_event_t piece{};
    piece.response_type = XCB_CLIENT_MESSAGE;
    piece.format = 8;
    piece.window = window;
    piece.type = i == 0 ? begin : more;
    std::memcpy(piece.data.data8, message.constData() + i,
                static_cast<size_t>(std::min<qsizetype>(20, message.size() - i)));
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                   reinterpret_cast<const char*>(&piece));
  }
}

// X11 activation and startup notification by hand: Qt reads the startup id
// of its own start only.
void ActivateOnX11(QWidget& window, const QString& startupId) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* c = x11->connection();
  const xcb_window_t id = static_cast<xcb_window_t>(window.winId());
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (!screen) return;
  AskToActivate(c, screen->root, id, LaunchTime(startupId));
  CompleteStartup(c, screen->root, id, startupId);
  xcb_flush(c);
}
#endif

// Hands `query` (or none) to the owner of the application id, and waits for
// its answer; false when there is no owner (the bus is not asked to start
// one) or it did not answer.
bool HandOver(QDBusConnection& bus, const QString& query, const QVariantMap& platformData) {
  QDBusMessage call;
  if (query.isEmpty()) {
    call = QDBusMessage::createMethodCall(QStringLiteral(WELMIAR_APP_ID),
                                          QStringLiteral(WELMIAR_APP_PATH),
                                          QString::fromLatin1(kInterface),
                                          QStringLiteral("Activate"));
    call << platformData;
  } else {
    call = QDBusMessage::createMethodCall(QStringLiteral(WELMIAR_APP_ID),
                                          QStringLiteral(WELMIAR_APP_PATH),
                                          QString::fromLatin1(kInterface),
                                          QStringLiteral("ActivateAction"));
    call << QStringLiteral("convert") << QVariantList{QVariant(query)} << platformData;
  }
  call.setAutoStartService(false);
  const QDBusMessage reply = bus.call(call, QDBus::Block, kHandOverTimeoutMs);
  return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace

QString ApplicationId() { return QStringLiteral(WELMIAR_APP_ID); }

QString ApplicationObjectPath() { return QStringLiteral(WELMIAR_APP_PATH); }

QVariantMap LauncherPlatformData() {
  QVariantMap data;
  const QString startupId = qEnvironmentVariable("DESKTOP_STARTUP_ID");
  if (!startupId.isEmpty()) data.insert(QString::fromLatin1(kStartupIdKey), startupId);
  const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
  if (!token.isEmpty()) data.insert(QString::fromLatin1(kTokenKey), token);
  return data;
}

void BringForward(QWidget& window, const QVariantMap& platformData) {
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  const QString platform = QGuiApplication::platformName();
  const QString token = ActivationText(platformData, kTokenKey);
  if (platform.startsWith(QStringLiteral("wayland")) && !token.isEmpty()) {
    // Qt 6.4 has no public call that takes a token from another process;
    // its Wayland platform activates with the one in the environment, and
    // takes it out again.  It is taken out here as well, so that no program
    // started from the window inherits it.
    qputenv("XDG_ACTIVATION_TOKEN", token.toLatin1());
    window.activateWindow();
    qunsetenv("XDG_ACTIVATION_TOKEN");
    return;
  }
  window.activateWindow();
#if defined(WELMIAR_WITH_XCB)
  const QString startupId = ActivationText(platformData, kStartupIdKey);
  if (platform == QStringLiteral("xcb") && !startupId.isEmpty()) ActivateOnX11(window, startupId);
#endif
}

ApplicationService::ApplicationService(QObject* parent) : QObject(parent) {}

// The caller has its answer before the window does the work: a second start
// waits for it, and ends the sooner.
void ApplicationService::Activate(const QVariantMap& platform_data) {
  QMetaObject::invokeMethod(
      this,
      [this, platform_data] {
        if (m_window) BringForward(*m_window, platform_data);
      },
      Qt::QueuedConnection);
}

void ApplicationService::Open(const QStringList& /*uris*/, const QVariantMap& /*platform_data*/) {
  sendErrorReply(QDBusError::NotSupported, QStringLiteral("Welmiar opens no files"));
}

void ApplicationService::ActivateAction(const QString& action_name, const QVariantList& parameter,
                                        const QVariantMap& platform_data) {
  if (action_name != QLatin1String(kConvertAction)) {
    sendErrorReply(QDBusError::InvalidArgs,
                   QStringLiteral("Unknown action; the one action is \"convert\""));
    return;
  }
  if (parameter.size() > 1) {
    sendErrorReply(QDBusError::InvalidArgs,
                   QStringLiteral("\"convert\" takes one query or none"));
    return;
  }
  // The query as text: a string, or UTF-8 bytes; anything else is refused
  // before the window is touched.  Whether it opens a conversion is the
  // window's one rule (OpenOnQuery); bytes that are no UTF-8, or too many to
  // be a query, only bring the window forward.
  QString query;
  bool readable = true;
  if (!parameter.isEmpty()) {
    const QVariant& value = parameter.front();
    if (value.metaType().id() == QMetaType::QString) {
      query = value.toString();
    } else if (value.metaType().id() == QMetaType::QByteArray) {
      const QByteArray bytes = value.toByteArray();
      if (static_cast<std::size_t>(bytes.size()) > 4 * query::kLongestQuery) {
        readable = false;
      } else {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        query = utf8(bytes);
        readable = !utf8.hasError();
      }
    } else {
      sendErrorReply(QDBusError::InvalidArgs,
                     QStringLiteral("The query of \"convert\" is a string"));
      return;
    }
  }
  if (!readable) query.clear();
  QMetaObject::invokeMethod(
      this,
      [this, query, platform_data] {
        if (!m_window) return;
        if (!query.isEmpty()) OpenOnQuery(*m_window, query);
        BringForward(*m_window, platform_data);
      },
      Qt::QueuedConnection);
}

OneWindow::OneWindow() = default;

OneWindow::~OneWindow() {
  if (m_service) {
    // The name goes back to the bus as the window closes, not when the
    // process has finished tidying up.
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(ApplicationId());
    bus.unregisterObject(ApplicationObjectPath());
  }
}

OneWindow::Start OneWindow::claim(const QString& query, const QVariantMap& platformData) {
  if (!SessionBusLikely()) return Start::Alone;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return Start::Alone;

  // The object first, so that a call arriving the moment the name is ours
  // finds it; calls wait in the queue until the message loop runs.
  auto service = std::make_unique<ApplicationService>();
  if (!bus.registerObject(ApplicationObjectPath(), service.get(),
                          QDBusConnection::ExportAllSlots)) {
    return Start::Alone;
  }
  const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> owned =
      bus.interface()->registerService(ApplicationId(), QDBusConnectionInterface::DontQueueService,
                                       QDBusConnectionInterface::DontAllowReplacement);
  if (owned.isValid() && owned.value() == QDBusConnectionInterface::ServiceRegistered) {
    m_service = std::move(service);
    return Start::Owner;
  }
  bus.unregisterObject(ApplicationObjectPath());
  // An owner that does not answer in time (or went away meanwhile) leaves
  // this start to open a window of its own, so that nothing the user asked
  // for is lost.
  return HandOver(bus, query, platformData) ? Start::HandedOver : Start::Alone;
}

bool OneWindow::handOverEarly(const QString& query, const QVariantMap& platformData) {
  if (!SessionBusLikely()) return false;
  const QString name = QStringLiteral("welmiar-hand-over");
  bool handedOver = false;
  {
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
    handedOver = bus.isConnected() && HandOver(bus, query, platformData);
  }
  QDBusConnection::disconnectFromBus(name);
  return handedOver;
}

void OneWindow::serve(TMainForm& window) {
  if (m_service) m_service->setWindow(&window);
}

}  // namespace welmiar
