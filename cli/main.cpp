// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Entry of welmiar-cli.  Anything the command line does not handle itself
// ends here with a message and a non-zero exit status.
#include <cstdio>
#include <exception>

#include "cli/cli.h"
#include "engine/messages.h"

int main(int argc, char** argv) {
  try {
    return welmiar::cli::Main(argc, argv);
  } catch (const std::exception& e) {
    // No allocation on the way out: the failure may be a lack of memory.
    std::fprintf(stderr, "welmiar-cli: %s%s\n", welmiar::Tr("error: "), e.what());
  } catch (...) {
    std::fprintf(stderr, "welmiar-cli: %s%s\n", welmiar::Tr("error: "),
                 welmiar::Tr("unknown failure"));
  }
  return welmiar::cli::kExitError;
}
