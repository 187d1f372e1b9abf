// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One window per user session.  The window program owns its application id
// on the session bus and answers org.freedesktop.Application on the object
// path derived from it (org.example.welmiar: /org/example/welmiar).  A second
// start finds the name taken, hands its conversion to the owner and ends; the
// bus starts the program through its service file when a caller activates it
// and none runs.  Without a session bus the window keeps to itself.
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

class QWidget;
class TMainForm;

namespace welmiar {

// The launcher's activation data of this start, as org.freedesktop.Application
// passes it in platform_data: "desktop-startup-id" from DESKTOP_STARTUP_ID
// (X11 startup notification) and "activation-token" from
// XDG_ACTIVATION_TOKEN (Wayland's xdg-activation), each only when set.  Read
// it before the application is made: Qt's X11 platform takes
// DESKTOP_STARTUP_ID out of the environment.
QVariantMap LauncherPlatformData();

// The longest text a platform_data entry may be and still be used; a longer
// one is ignored.
inline constexpr int kLongestActivationData = 512;

// Brings `window` forward: shown, restored if minimised, raised, and asked to
// be activated, with the launcher's data from `platformData` where the
// window system takes it (the startup id on X11, the activation token on
// Wayland) so that its focus-stealing prevention lets the window come
// forward.
void BringForward(QWidget& window, const QVariantMap& platformData);

// org.freedesktop.Application, exported by the window that owns the
// application id.  Every call, from any caller, gets a reply or a D-Bus
// error; nothing a caller sends is run, opened or written anywhere.
class ApplicationService : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

 public:
  // The one action, and the errors of the calls it refuses.
  static constexpr char kConvertAction[] = "convert";

  explicit ApplicationService(QObject* parent = nullptr);

  // The window the calls act on; until it is set (and after it is gone) a
  // call is answered and changes nothing.
  void setWindow(TMainForm* window) { m_window = window; }

 public slots:
  // Brings the window forward.
  void Activate(const QVariantMap& platform_data);
  // The program opens no files: always a D-Bus error
  // (org.freedesktop.DBus.Error.NotSupported), and the window is unchanged.
  void Open(const QStringList& uris, const QVariantMap& platform_data);
  // "convert" with one query ("2,5 cal na cm", a string, or its UTF-8 bytes)
  // or none: the window opens on the conversion as a start with that
  // argument would (query::WindowQuery), and comes forward.  A query that
  // opens no conversion, being longer than query::kLongestQuery characters,
  // holding a control character other than the tab or no UTF-8, only brings
  // the window forward.  Any other action, more than one parameter or
  // a parameter of another type is a D-Bus error
  // (org.freedesktop.DBus.Error.InvalidArgs), and the window is unchanged.
  void ActivateAction(const QString& action_name, const QVariantList& parameter,
                      const QVariantMap& platform_data);

 private:
  QPointer<TMainForm> m_window;
};

// The start of the window program on the session bus.
class OneWindow {
 public:
  enum class Start {
    Alone,       // no session bus, or no answer from the owner: open the window
    Owner,       // this program owns the application id: open the window, then serve()
    HandedOver,  // the running window took the conversion: end with status 0
  };

  OneWindow();
  ~OneWindow();
  OneWindow(const OneWindow&) = delete;
  OneWindow& operator=(const OneWindow&) = delete;

  // Asks the session bus for the application id.  When another process owns
  // it, calls its ActivateAction("convert", [query]) (Activate for an empty
  // query) with `platformData` and waits for the reply.  A missing session
  // bus is found without trying to reach it (no DBUS_SESSION_BUS_ADDRESS and
  // no bus socket in XDG_RUNTIME_DIR), so it costs nothing and says nothing.
  Start claim(const QString& query, const QVariantMap& platformData);

  // Before the application is made (a QCoreApplication is enough): hands
  // `query` (or none) to a window already open, on a bus connection of its
  // own that is closed again; true when the window took it.  Without an open
  // window, claim() follows once the application exists.
  bool handOverEarly(const QString& query, const QVariantMap& platformData);

  // The owner's window: the calls that arrive from now on act on it.
  void serve(TMainForm& window);

 private:
  std::unique_ptr<ApplicationService> m_service;
};

// The application id's object path, e.g. "/org/example/welmiar".
QString ApplicationObjectPath();
// The application id, e.g. "org.example.welmiar".
QString ApplicationId();

}  // namespace welmiar
