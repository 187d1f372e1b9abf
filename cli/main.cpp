// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Entry of welmiar-cli.  Anything the command line does not handle itself
// ends here with a message and a non-zero exit status.
#include <cstdio>
#include <exception>

#include "cli/cli.h"

int main(int argc, char** argv) {
  try {
    return welmiar::cli::Main(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "welmiar-cli: error: %s\n", e.what());
  } catch (...) {
    std::fputs("welmiar-cli: error: unknown failure\n", stderr);
  }
  return welmiar::cli::kExitError;
}
