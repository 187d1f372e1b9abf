// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The entry function of welmiar-search (see service.h).  Anything the
// service does not handle itself ends here with a message and status 1.
#include <cstdio>
#include <exception>

#include "search/service.h"

int main(int argc, char** argv) {
  try {
    return welmiar::search::RunSearchService(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "welmiar-search: error: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "welmiar-search: error: unknown failure\n");
  }
  return 1;
}
