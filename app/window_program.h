// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the window program: the application with its platform
// choice, the regional settings, the one main window and the message loop.
// The entry function is this and nothing more; the monkey test runs the
// same start with a hook of its own.
#pragma once

#include <functional>

class QString;
class TMainForm;

namespace welmiar {

// Called once the main window has been shown, right before the message loop
// runs.  The program itself has none; a test drives the window from here.  A
// start with one keeps off the session bus (OneWindow), so that the test
// drives a window of its own whatever else runs in the session.
using WindowShown = std::function<void(TMainForm& form)>;

// Runs the window program with the program's arguments and returns its exit
// status: 0 once the main window has been closed, and 0 after the standard
// error box for an exception that reached this level.
//
// One argument left once Qt has taken its own is a conversion to open on
// (see OpenOnQuery); with none, or more than one, the window opens as
// always.  The argument is only read, never run or opened as a file.
//
// When a window of the program is already open in the session, the start
// hands it the conversion (or none) over the session bus and returns 0 at
// once, without a window of its own (see one_window.h).
//
// In a Wayland session the window runs natively on Wayland when Qt's Wayland
// platform is installed (Qt alone would choose X11 under some desktops), and
// falls back to X11 otherwise.  The choice goes to the application as the
// option "-platform wayland;xcb", never into the environment, so programs
// started from the window inherit nothing of it.  An explicit QT_QPA_PLATFORM
// or -platform is left alone.
int RunWindowProgram(int argc, char** argv, const WindowShown& shown = {});

// Opens `form` on the conversion `query` asks for, in the form the search box
// and welmiar-cli read ("2,5 cal na cm"), as query::WindowQuery gives it: the
// page of the two units with both lists set, the value in the input edit
// with the user's decimal separator, and the result computed from the
// message loop as Enter would compute it.  Returns false and leaves the
// window as it is, saying nothing, for a text WindowQuery gives nothing for:
// longer than query::kLongestQuery characters, a control character other
// than the tab, no conversion named, or a value the conversion would not
// read ("abc cal na cm", "1,000.5 cal na cm" with the comma as separator).
bool OpenOnQuery(TMainForm& form, const QString& query);

}  // namespace welmiar
