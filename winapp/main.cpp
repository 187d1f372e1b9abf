// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Entry of welmiar.exe, the window on Windows.
#include <windows.h>

#include "winapp/main_form.h"
#include "winapp/stand_in.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  return welmiar::win::RunWindowProgram(instance, welmiar::win::WideArguments(), showCommand);
}
