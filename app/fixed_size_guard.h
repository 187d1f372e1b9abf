// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a fixed-size window fixed when the compositor is asked to maximise
// it or make it full screen.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSize>
#include <QTimer>

class QWidget;

namespace welmiar {

// A Wayland compositor may maximise a window whatever its size limits (the
// title bar that Qt draws itself offers the button) and then insists that
// the window takes the maximised size: a window that keeps its fixed size
// there is cut off with a protocol error.  The guard lifts the size limits
// as soon as the maximised state is asked for, asks for the normal state
// again once the compositor has applied it, and restores the fixed size
// when the window is back at its own size.  A full-screen window may stay
// smaller than the screen, so there the guard only asks for the normal
// state.  A compositor that puts the window back each time is asked three
// times in all and then left to it.  On other platforms it does nothing: the
// window system keeps a fixed size by itself.
class FixedSizeGuard : public QObject {
 public:
  // `window` is a top-level widget with a fixed size whose native window
  // exists.
  explicit FixedSizeGuard(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void stateChanged(Qt::WindowStates states);
  void askForNormalState();
  void giveUp();
  void restore();
  static constexpr int kAsks = 3;                 // normal state asked for at most
  static constexpr qint64 kRefusalWindowMs = 1000;  // a filling state this soon refuses

  QWidget* m_window;
  QSize m_size;
  bool m_released = false;
  bool m_normalAsked = false;
  int m_refusals = 0;
  QElapsedTimer m_sinceAsked;
  QTimer m_askNormal;
  QTimer m_giveUp;  // a compositor that never answers
};

}  // namespace welmiar
