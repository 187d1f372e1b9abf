// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The entry function of the window program (see window_program.h).
#include "app/window_program.h"

int main(int argc, char* argv[]) {
  return welmiar::RunWindowProgram(argc, argv);
}
