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

#include "engine/digit_groups.h"
#include "engine/number_text.h"

namespace welmiar {

// The spinner's text rule is the engine's (engine/digit_groups.h), shared
// with the other window front ends; here it only meets Qt's strings.
QString FormatSpinnerNumber(int value, char32_t thousands) {
  return QString::fromStdString(WriteSpinnerText(value, thousands));
}

std::optional<int> ParseSpinnerText(const QString& text, char32_t thousands) {
  return ReadSpinnerText(text.toStdString(), thousands, UpDown::kMax);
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
  // Read afresh at each step, so a typed number is the new start. With "2,5" in the edit and
  // position 7, a step up writes 8.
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
  // The lower arrow takes the odd pixel: height 21 splits into 10 and 11.
  const int upper = height() / 2;
  m_up->setGeometry(0, 0, width(), upper);
  m_down->setGeometry(0, upper, width(), height() - upper);
}

}  // namespace welmiar
