// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's own code run by a fuzz target: started with the
// settings the command line starts with, its standard streams standing in
// as files in memory, so that the real program's input and output code runs.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <QByteArray>
#include <functional>
#include <string>
#include <string_view>

#include "cli/fd_io.h"
#include "fuzz/fuzz_check.h"
#include "qtlocale/qt_locale.h"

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

// Called from LLVMFuzzerInitialize: Polish regional settings through Qt, as
// the command line reads them, unless LC_ALL names other ones.
inline void StartAsTheCommandLine() {
  if (!qEnvironmentVariableIsSet("LC_ALL")) qputenv("LC_ALL", "pl_PL.UTF-8");
  UseSystemRegionalSettings();
}

// A memory file that holds `data`, its offset at the start: standard input.
inline int InputFile(std::string_view data) {
  static const int in = MemoryFile("in");
  Reset(in);
  if (!data.empty() && write(in, data.data(), data.size()) != static_cast<ssize_t>(data.size())) {
    Fail("write");
  }
  if (lseek(in, 0, SEEK_SET) != 0) Fail("lseek");
  return in;
}

// What one run wrote to standard output and standard error, and its status.
struct CommandLineRun {
  int status;
  std::string out;
  std::string err;
};

// Runs `run` with the command line's writers on two memory files standing in
// for standard output and standard error; the writers are flushed before
// the files are read.
inline CommandLineRun RunIntoMemoryFiles(
    const std::function<int(cli::FdWriter& out, cli::FdWriter& err)>& run) {
  static const int outFile = MemoryFile("out");
  static const int errFile = MemoryFile("err");
  Reset(outFile);
  Reset(errFile);
  int status;
  {
    cli::FdWriter out(outFile);
    cli::FdWriter err(errFile);
    status = run(out, err);
  }
  return {status, Contents(outFile), Contents(errFile)};
}

}  // namespace welmiar::fuzz
