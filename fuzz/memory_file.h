// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Files in memory that stand in for the command line's standard streams, so
// that the fuzz targets run the real program's input and output code.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "fuzz/fuzz_check.h"

namespace welmiar::fuzz {

inline int MemoryFile(const char* name) {
  const int fd = memfd_create(name, 0);
  if (fd < 0) Fail("memfd_create");
  return fd;
}

// Empties the file and puts its offset back at the start.
inline void Reset(int fd) {
  if (ftruncate(fd, 0) != 0 || lseek(fd, 0, SEEK_SET) != 0) Fail("cannot reset a memory file");
}

inline std::string Contents(int fd) {
  std::string text;
  if (lseek(fd, 0, SEEK_SET) != 0) Fail("lseek");
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  return text;
}

}  // namespace welmiar::fuzz
