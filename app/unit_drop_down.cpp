// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The unit list's type-ahead and wheel, in place of QComboBox's own.
#include "app/unit_drop_down.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

namespace welmiar {

UnitDropDown::UnitDropDown(QWidget* parent) : QComboBox(parent) {
  // Tab and click give the focus; the wheel does not.
  setFocusPolicy(Qt::StrongFocus);
  m_shownText = currentText();
  connect(this, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    // The selected unit is the list's text: screen readers hear the new one.
    // The new text goes in before the old one goes out, so that what is
    // inserted is the list's whole selection and is spoken as such.
    if (QAccessible::isActive()) {
      QAccessibleTextInsertEvent inserted(this, 0, text);
      QAccessible::updateAccessibility(&inserted);
      QAccessibleTextRemoveEvent removed(this, static_cast<int>(text.size()), m_shownText);
      QAccessible::updateAccessibility(&removed);
    }
    m_shownText = text;
  });
}

bool UnitDropDown::typeAhead(const QString& text) {
  const bool fresh =
      !m_lastKey.isValid() || m_lastKey.elapsed() >= QApplication::keyboardInputInterval();
  if (fresh) m_prefix.clear();
  if (m_prefix.isEmpty() && text == QLatin1String(" ")) return false;
  m_lastKey.start();
  m_prefix += text;
  for (int i = 0; i < count(); ++i) {
    if (itemText(i).startsWith(m_prefix, Qt::CaseInsensitive)) {
      setCurrentIndex(i);
      break;
    }
  }
  return true;
}

void UnitDropDown::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  const bool typed =
      !text.isEmpty() && text.at(0).isPrint() &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (typed && typeAhead(text)) {
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}

void UnitDropDown::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  QComboBox::wheelEvent(event);
}

}  // namespace welmiar
