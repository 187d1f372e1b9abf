// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How screen readers see the window's own controls: the unit lists as combo
// boxes whose value and text are the selected unit, the About tab's web link
// as a link with its address, the window as a frame; and notices spoken
// without moving the focus.
#pragma once

#include <QWidget>

namespace welmiar {

// An invisible notice for screen readers: each announce() shows it anew
// with `text` as its name, and a screen reader speaks a notice that shows
// up.  It takes no room, no focus and no mouse.
class Announcement : public QWidget {
  Q_OBJECT
 public:
  explicit Announcement(QWidget* parent);
  void announce(const QString& text);
};

// Installed once, before the first window is built.
void InstallAccessibleInterfaces();

}  // namespace welmiar
