// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The standard error box: a critical message box titled "Welmiar", modal to
// the whole application.
#include "app/error_box.h"

#include <QMessageBox>

#include "engine/conversion.h"
#include "engine/errors.h"

namespace welmiar {

void ShowErrorBox(const std::string& text, QWidget* parent) {
  QMessageBox box(QMessageBox::Critical,
                  QString::fromUtf8(kProgramTitle.data(), kProgramTitle.size()),
                  QString::fromUtf8(text), QMessageBox::Ok, parent);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

void ShowException(std::exception_ptr error, QWidget* parent) {
  // Tests the optional, not the string: an empty text still opens a box, only nullopt shows none.
  if (const std::optional<std::string> text = ErrorBoxMessage(error)) ShowErrorBox(*text, parent);
}

}  // namespace welmiar
