// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Entry of welmiar.exe, the window on Windows.
#include <windows.h>

#include "winapp/main_form.h"
#include "winlocale/windows_text.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  return welmiar::win::RunWindowProgram(instance, welmiar::Utf8Arguments(), showCommand);
}
