// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The buffered writer and the line reader, over the system side
// (fd_io_system.h).
#include "cli/fd_io.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "cli/fd_io_system.h"
#include "engine/messages.h"

namespace welmiar::cli {

FdWriter::FdWriter(int fd, std::size_t capacity, OnFailure onFailure)
    : m_fd(fd), m_capacity(capacity), m_onFailure(onFailure) {
  // Text is appended before the size is checked, so the buffer can pass `capacity` by the last
  // piece; the slack spares a reallocation for short ones.
  m_buffer.reserve(capacity + 256);
}

void FdWriter::flush() {
  if (m_failed) {
    m_buffer.clear();
    return;
  }
  const char* p = m_buffer.data();
  std::size_t left = m_buffer.size();
  while (left > 0) {
    const std::ptrdiff_t n =
        system_io::Write(m_fd, p, left, m_onFailure == OnFailure::Remember);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved at once, since the calls below may change errno.
      const int error = errno;
      // Dropped before the throw too, so that a later flush() does not send again bytes already
      // taken.
      m_buffer.clear();
      if (m_onFailure == OnFailure::Remember) {
        m_failed = true;
        return;
      }
      throw std::system_error(error, std::generic_category(), Tr("cannot write the output"));
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  m_buffer.clear();
}

// The extra byte is for the "\n": with maxLine 4, "abcd\n" just fits the 5 bytes, while "abcde"
// fills them and is overlong.
LineReader::LineReader(int fd, std::size_t maxLine, std::function<void()> beforeRead)
    : m_fd(fd), m_beforeRead(std::move(beforeRead)), m_buffer(maxLine + 1) {}

// The view points into m_buffer, so it holds only until the next call, which may move or overwrite
// the data.
bool LineReader::next(std::string_view& line, bool& overlong) {
  for (;;) {
    const char* base = m_buffer.data();
    if (m_scan < m_end) {
      const void* nl = std::memchr(base + m_scan, '\n', m_end - m_scan);
      if (nl != nullptr) {
        const std::size_t at = static_cast<const char*>(nl) - base;
        overlong = m_skipping;
        line = m_skipping ? std::string_view() : std::string_view(base + m_begin, at - m_begin);
        m_skipping = false;
        m_begin = m_scan = at + 1;
        return true;
      }
      m_scan = m_end;
    }
    if (m_eof) {
      // A skipped line still has to be reported, although fill() has emptied the buffer; input
      // ending in "\n" yields no extra empty line.
      if (m_begin == m_end && !m_skipping) return false;
      overlong = m_skipping;
      line = m_skipping ? std::string_view() : std::string_view(base + m_begin, m_end - m_begin);
      m_skipping = false;
      m_begin = m_scan = m_end;
      return true;
    }
    // The loop goes round once more to hand out an unterminated last line.
    if (!fill()) m_eof = true;
  }
}

bool LineReader::fill() {
  // Make room: drop what has been handed out, or the start of a line that
  // cannot fit anyway.  A line is overlong once it fills the whole buffer,
  // i.e. holds more than maxLine bytes without its "\n".
  if (m_skipping || m_end - m_begin == m_buffer.size()) {
    m_skipping = true;
    m_begin = m_scan = m_end = 0;
  } else if (m_begin > 0) {
    std::memmove(m_buffer.data(), m_buffer.data() + m_begin, m_end - m_begin);
    m_end -= m_begin;
    m_scan -= m_begin;
    m_begin = 0;
  }
  if (m_beforeRead) m_beforeRead();
  for (;;) {
    // At least one byte of room is left here, so a return of 0 can only mean the end of the input.
    const std::ptrdiff_t n =
        system_io::Read(m_fd, m_buffer.data() + m_end, m_buffer.size() - m_end);
    if (n > 0) {
      m_end += static_cast<std::size_t>(n);
      return true;
    }
    if (n == 0) return false;
    if (errno != EINTR) {
      throw std::system_error(errno, std::generic_category(), Tr("cannot read the input"));
    }
  }
}

}  // namespace welmiar::cli
