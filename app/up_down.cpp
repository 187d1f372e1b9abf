// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spinner's buttons and the whole number it reads from the input edit
// and writes into it.
#include "app/up_down.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

#include "engine/number_text.h"

namespace welmiar {

QString FormatSpinnerNumber(int value, char32_t thousands) {
  // Grouped by hand: Qt's Polish locale leaves four-digit numbers ungrouped.
  const QString digits = QString::number(value);
  const QString separator = QString::fromUcs4(&thousands, 1);
  QString out;
  for (qsizetype i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

std::optional<int> ParseSpinnerText(const QString& text, char32_t thousands) {
  const QString separator = QString::fromUcs4(&thousands, 1);
  const bool grouped = text.contains(separator);
  QString digits = text;
  digits.remove(separator);
  if (digits.isEmpty() || digits.size() > 5) return std::nullopt;
  for (QChar c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
  }
  const int value = digits.toInt();
  if (value > UpDown::kMax) return std::nullopt;
  // A grouped text counts only when its groups are the spinner's own.
  if (grouped && FormatSpinnerNumber(value, thousands) != text) return std::nullopt;
  return value;
}

UpDown::UpDown(QLineEdit* buddy, QWidget* parent)
    : QWidget(parent), m_buddy(buddy), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
  setFocusPolicy(Qt::NoFocus);
  for (QToolButton* arrow : {m_up, m_down}) {
    arrow->setFocusPolicy(Qt::NoFocus);
    // A steady repeat of one step while an arrow is held, no acceleration.
    arrow->setAutoRepeat(true);
    arrow->setAutoRepeatDelay(400);
    arrow->setAutoRepeatInterval(60);
  }
  m_up->setArrowType(Qt::UpArrow);
  m_down->setArrowType(Qt::DownArrow);
  m_up->setAccessibleName(QStringLiteral("Zwiększ"));
  m_down->setAccessibleName(QStringLiteral("Zmniejsz"));
  connect(m_up, &QToolButton::clicked, this, [this] { step(kStep); });
  connect(m_down, &QToolButton::clicked, this, [this] { step(-kStep); });
  m_buddy->installEventFilter(this);
}

void UpDown::step(int delta) {
  const char32_t thousands = CurrentSeparators().thousands;
  if (const std::optional<int> typed = ParseSpinnerText(m_buddy->text(), thousands)) {
    m_position = *typed;
  }
  const int next = std::clamp(m_position + delta, kMin, kMax);
  if (next == m_position) return;
  m_position = next;
  m_buddy->setText(FormatSpinnerNumber(next, thousands));
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_buddy && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
      if (key->key() == Qt::Key_Up) {
        step(kStep);
        return true;
      }
      if (key->key() == Qt::Key_Down) {
        step(-kStep);
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent*) {
  const int upper = height() / 2;
  m_up->setGeometry(0, 0, width(), upper);
  m_down->setGeometry(0, upper, width(), height() - upper);
}

}  // namespace welmiar
