// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fixed_size_guard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace welmiar {
namespace {
constexpr Qt::WindowStates kFilling = Qt::WindowMaximized | Qt::WindowFullScreen;
}

FixedSizeGuard::FixedSizeGuard(QWidget* window)
    : QObject(window), m_window(window), m_size(window->size()) {
  if (QGuiApplication::platformName() != QLatin1String("wayland")) return;
  QWindow* handle = window->windowHandle();
  if (!handle) return;
  connect(handle, &QWindow::windowStateChanged, this, &FixedSizeGuard::stateChanged);
  window->installEventFilter(this);
  // Qt drops a request for the normal state while the compositor has not
  // yet applied the other one; a request that came too early is repeated
  // when the state arrives.
  m_askNormal.setSingleShot(true);
  m_askNormal.setInterval(100);
  connect(&m_askNormal, &QTimer::timeout, this, &FixedSizeGuard::askForNormalState);
  m_giveUp.setSingleShot(true);
  m_giveUp.setInterval(2000);
  connect(&m_giveUp, &QTimer::timeout, this, &FixedSizeGuard::giveUp);
}

void FixedSizeGuard::stateChanged(Qt::WindowStates states) {
  if (!(states & kFilling)) return;
  if ((states & Qt::WindowMaximized) && !m_released) {
    m_released = true;
    m_window->setMinimumSize(0, 0);
    m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  // Put back into a filling state right after the normal one was asked for:
  // the compositor refused (a kiosk holds every window full screen).  After
  // a few refusals in a row the window is left as the compositor puts it.
  const bool refused = m_normalAsked && m_sinceAsked.isValid() &&
                       m_sinceAsked.elapsed() < kRefusalWindowMs;
  m_refusals = refused ? m_refusals + 1 : 0;
  if (m_refusals >= kAsks) {
    m_askNormal.stop();
    m_giveUp.stop();
    return;
  }
  m_askNormal.start();
  m_giveUp.start();
}

void FixedSizeGuard::askForNormalState() {
  QWindow* handle = m_window->windowHandle();
  if (!(handle->windowStates() & kFilling)) return;
  m_normalAsked = true;
  m_sinceAsked.start();
  handle->setWindowStates(Qt::WindowNoState);
}

bool FixedSizeGuard::eventFilter(QObject* watched, QEvent* event) {
  // Back at its own size after the normal state was asked for: the
  // compositor has let the window go.
  if (watched == m_window && event->type() == QEvent::Resize && m_released && m_normalAsked &&
      m_window->size() == m_size) {
    QTimer::singleShot(0, this, &FixedSizeGuard::restore);
  }
  return QObject::eventFilter(watched, event);
}

void FixedSizeGuard::giveUp() {
  // The size limits come back only once the compositor no longer holds the
  // window maximised.
  if (m_window->windowHandle()->windowStates() & Qt::WindowMaximized) {
    if (++m_refusals >= kAsks) return;
    m_askNormal.start();
    m_giveUp.start();
    return;
  }
  restore();
}

void FixedSizeGuard::restore() {
  m_askNormal.stop();
  m_giveUp.stop();
  m_normalAsked = false;
  m_refusals = 0;
  if (!m_released) return;
  m_released = false;
  m_window->setFixedSize(m_size);
}

}  // namespace welmiar
