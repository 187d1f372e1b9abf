// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A page's unit list: a drop-down list of the selection-only kind with the
// window's own type-ahead and wheel rules.  Screen readers see it through the
// interface in accessibility.h.
#pragma once

#include <QComboBox>
#include <QElapsedTimer>

namespace welmiar {

class UnitDropDown : public QComboBox {
  Q_OBJECT
 public:
  explicit UnitDropDown(QWidget* parent);

  // One typed letter (or a few, as a key event may carry): when it follows
  // the previous one by less than the application's keyboard input interval
  // it extends the typed prefix, otherwise it starts a new one.  The first
  // entry whose text begins with the prefix, in any letter case, is selected;
  // with no such entry the selection stays.  A lone space that starts no
  // prefix is left to the list (it opens it); returns false then.
  bool typeAhead(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // The wheel turns the list only while it has the keyboard focus; over an
  // unfocused list the wheel scrolls past it.
  void wheelEvent(QWheelEvent* event) override;

 private:
  QString m_prefix;
  QString m_shownText;  // as screen readers last heard it
  QElapsedTimer m_lastKey;
};

}  // namespace welmiar
