// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The standard error box: how the program shows an exception that leaves an
// event handler or reaches the entry function.
#pragma once

#include <exception>
#include <optional>
#include <string>

class QWidget;

namespace welmiar {

// The text the standard error box shows for a caught exception, or nullopt
// when nothing is shown (EAbort, the silent abort).  An exception of the
// program's classes or of the standard library shows its message with the
// full-stop rule of ErrorBoxText; any other thrown value an empty text.
std::optional<std::string> ErrorBoxMessage(std::exception_ptr error);

// The box itself: `text` as is, caption "Welmiar", error icon, one OK
// button, application-modal.  Returns once it is closed.
void ShowErrorBox(const std::string& text, QWidget* parent);

// ErrorBoxMessage of `error`, shown in the box when there is one.
void ShowException(std::exception_ptr error, QWidget* parent);

}  // namespace welmiar
