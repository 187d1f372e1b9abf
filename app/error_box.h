// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The standard error box: how the program shows an exception that leaves an
// event handler or reaches the entry function.
#pragma once

#include <exception>
#include <string>

#include "engine/errors.h"  // ErrorBoxMessage

class QWidget;

namespace welmiar {

// The box itself: `text` as is, caption "Welmiar", error icon, one OK
// button, application-modal.  Returns once it is closed.
void ShowErrorBox(const std::string& text, QWidget* parent);

// ErrorBoxMessage of `error`, shown in the box when there is one.
void ShowException(std::exception_ptr error, QWidget* parent);

}  // namespace welmiar
