// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The system side of the I/O layer, one file for each kind of system
// (fd_io_posix.cpp, fd_io_windows.cpp); FdWriter and LineReader (fd_io.cpp)
// are the one reading and writing path above it.
#pragma once

#include <cstddef>

namespace welmiar::cli::system_io {

// Writes up to `size` bytes of `data` to the descriptor; returns how many
// bytes were taken, or -1 with errno set (EINTR: call again).  With
// `keepFailure` a pipe nobody reads any more fails with EPIPE instead of
// ending the process.  On Windows every "\n" goes out as "\r\n", and to a
// console the text goes out as UTF-16 so that it shows intact.
std::ptrdiff_t Write(int fd, const char* data, std::size_t size, bool keepFailure);

// Reads up to `room` bytes; returns how many, 0 at the end of the input, or
// -1 with errno set (EINTR: call again).  On Windows input typed at a
// console comes as UTF-8 whatever the console's code page.
std::ptrdiff_t Read(int fd, char* into, std::size_t room);

}  // namespace welmiar::cli::system_io
