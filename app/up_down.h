// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spinner beside a page's input edit: two arrow buttons that step a
// whole number from 0 to 32767 and write it into the edit.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "layout/layout.h"

class QLineEdit;
class QToolButton;

namespace welmiar {

// The spinner's text rule (engine/digit_groups.h) in Qt's strings: the
// number as the spinner writes it, WriteSpinnerText, grouped in threes with
// `thousands` from 1000 upwards: FormatSpinnerNumber(32767, U'\u00a0') ==
// "32\u00a0767"; and the position an edit text stands for,
// ReadSpinnerText from 0 to kMax: plain digits or exactly the spinner's own
// grouping, nullopt for anything else ("2,5", "-1", "40000", "", "1 00").
QString FormatSpinnerNumber(int value, char32_t thousands);
std::optional<int> ParseSpinnerText(const QString& text, char32_t thousands);

class UpDown : public QWidget {
  Q_OBJECT
 public:
  // The layout's range and step; it does not wrap around.
  static constexpr int kMin = layout::kSpinner.min;
  static constexpr int kMax = layout::kSpinner.max;
  static constexpr int kStep = layout::kSpinner.step;

  // Attaches to `buddy`: its Up and Down keys step the spinner too.
  UpDown(QLineEdit* buddy, QWidget* parent);

  int position() const { return m_position; }

  // One arrow press: the edit's text, when it is a valid position, becomes the
  // position; otherwise the last position stands.  The position moves by
  // `delta` within 0..32767, and when it changed the edit's whole text is
  // replaced by the new number.  At a limit nothing changes.
  void step(int delta);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLineEdit* m_buddy;
  QToolButton* m_up;
  QToolButton* m_down;
  int m_position = layout::kSpinner.start;
};

}  // namespace welmiar
