// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Buffered input and output on file descriptors, for a command line that
// streams large amounts of lines.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace welmiar::cli {

// Collects output and writes it with write(2) when `capacity` bytes have
// gathered, or on flush().  Nothing is written on destruction: call flush().
// Errors: when the descriptor refuses the data, flush() (and so append() when
// the buffer fills) throws std::system_error; with OnFailure::Remember it
// drops the data instead, drops all later output too, and failed() is true
// (a pipe nobody reads any more counts as such a failure, not as SIGPIPE).
class FdWriter {
 public:
  enum class OnFailure { Throw, Remember };
  explicit FdWriter(int fd, std::size_t capacity = 64 * 1024,
                    OnFailure onFailure = OnFailure::Throw);

  void append(std::string_view text) {
    m_buffer.append(text);
    if (m_buffer.size() >= m_capacity) flush();
  }
  void put(char c) {
    m_buffer.push_back(c);
    if (m_buffer.size() >= m_capacity) flush();
  }
  bool pending() const { return !m_buffer.empty(); }
  void flush();
  bool failed() const { return m_failed; }

 private:
  int m_fd;
  std::size_t m_capacity;
  OnFailure m_onFailure;
  bool m_failed = false;
  std::string m_buffer;
};

// Splits the input of a descriptor into lines, in constant memory.
//
// next() gives each line without its "\n"; a last line without "\n" counts as
// a line too.  A line longer than `maxLine` bytes is not kept: it comes back
// as an empty view with `overlong` set, and reading goes on after its "\n".
// `beforeRead` runs each time the reader is about to wait for more input; the
// caller flushes its output there when the input has paused.
// Errors: std::system_error when read(2) fails.
class LineReader {
 public:
  LineReader(int fd, std::size_t maxLine, std::function<void()> beforeRead);

  // Returns false at the end of the input.
  bool next(std::string_view& line, bool& overlong);

 private:
  bool fill();  // false at the end of the input

  int m_fd;
  std::function<void()> m_beforeRead;
  std::vector<char> m_buffer;
  std::size_t m_begin = 0;  // start of the current line
  std::size_t m_scan = 0;   // where the search for "\n" goes on
  std::size_t m_end = 0;    // end of the data read
  bool m_eof = false;
  bool m_skipping = false;  // inside a line that has outgrown the buffer
};

// True when reading `fd` would not block right now: data (or the end of the
// input) is waiting.  False when the input has paused.
bool InputReady(int fd);

}  // namespace welmiar::cli
