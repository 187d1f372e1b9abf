// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX side of the I/O layer: read(2), write(2) and poll(2).
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "cli/fd_io.h"
#include "cli/fd_io_system.h"

namespace welmiar::cli {
namespace {

// write(2) on a pipe nobody reads any more raises SIGPIPE, which ends the
// process.  A writer that gives its failures up holds the signal back for
// its own writes and takes a SIGPIPE they raise off again, so that the
// failure shows in the exit status; other writers keep the usual ending by
// SIGPIPE (a reader such as `head` that has seen enough).
ssize_t WriteHoldingSigpipe(int fd, const char* data, std::size_t size) {
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  sigset_t pending;
  sigpending(&pending);
  const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;
  sigset_t previous;
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
  const ssize_t written = ::write(fd, data, size);
  const int error = errno;
  if (written < 0 && error == EPIPE && !alreadyPending) {
    const timespec noWait{0, 0};
    while (sigtimedwait(&pipeSignal, nullptr, &noWait) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  errno = error;
  return written;
}

}  // namespace

namespace system_io {

std::ptrdiff_t Write(int fd, const char* data, std::size_t size, bool keepFailure) {
  return keepFailure ? WriteHoldingSigpipe(fd, data, size) : ::write(fd, data, size);
}

std::ptrdiff_t Read(int fd, char* into, std::size_t room) {
  return ::read(fd, into, room);
}

}  // namespace system_io

bool InputReady(int fd) {
#ifdef __EMSCRIPTEN__
  // Under node the descriptors cannot be polled: the input counts as paused.
  (void)fd;
  return false;
#else
  pollfd p{fd, POLLIN, 0};
  int n;
  do {
    n = ::poll(&p, 1, 0);
  } while (n < 0 && errno == EINTR);
  // When poll cannot tell, assume the input has paused so that output is not held back.
  return n > 0;
#endif
}

}  // namespace welmiar::cli
