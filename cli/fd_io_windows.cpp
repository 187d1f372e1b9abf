// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows side of the I/O layer: ReadFile and WriteFile on pipes and
// files, ReadConsoleW and WriteConsoleW on a console.  Lines go out with
// "\r\n", as Windows programs write them; the input may have either end.
#include <windows.h>
#include <io.h>

#include <cerrno>
#include <string>

#include "cli/fd_io.h"
#include "cli/fd_io_system.h"
#include "engine/utf8.h"

namespace welmiar::cli {
namespace {

HANDLE HandleOf(int fd) {
  switch (fd) {
    case 0:
      return GetStdHandle(STD_INPUT_HANDLE);
    case 1:
      return GetStdHandle(STD_OUTPUT_HANDLE);
    case 2:
      return GetStdHandle(STD_ERROR_HANDLE);
    default:
      return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  }
}

bool IsConsole(HANDLE h) {
  DWORD mode = 0;
  return GetConsoleMode(h, &mode) != 0;
}

int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:  // the pipe is being closed
      return EPIPE;
    case ERROR_INVALID_HANDLE:
      return EBADF;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    default:
      return EIO;
  }
}

bool WriteAll(HANDLE h, const char* data, std::size_t size) {
  while (size > 0) {
    const DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
    DWORD written = 0;
    if (!WriteFile(h, data, chunk, &written, nullptr)) return false;
    data += written;
    size -= written;
  }
  return true;
}

bool WriteConsoleAll(HANDLE h, const std::wstring& text) {
  const wchar_t* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    // Older consoles refuse large writes; 8 K characters at a time always go.
    const DWORD chunk = left > 8192 ? 8192 : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!WriteConsoleW(h, p, chunk, &written, nullptr) || written == 0) return false;
    p += written;
    left -= written;
  }
  return true;
}

std::wstring Utf16(std::string_view text) {
  if (text.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
  if (size > 0) {
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
  }
  return out;
}

// A console gets whole characters only: the start of one that a flush cut
// in two waits here, one for standard output and one for standard error.
std::string g_consoleCarry[3];

// Console input already read and turned into UTF-8 but not yet handed out.
std::string g_consoleInput;
bool g_consoleEnd = false;

std::ptrdiff_t ReadConsoleUtf8(HANDLE h, char* into, std::size_t room) {
  while (g_consoleInput.empty() && !g_consoleEnd) {
    wchar_t wide[4096];
    DWORD got = 0;
    if (!ReadConsoleW(h, wide, 4096, &got, nullptr)) {
      errno = ErrnoOf(GetLastError());
      return -1;
    }
    if (got == 0) {
      g_consoleEnd = true;
      break;
    }
    // Ctrl+Z at the start of a line ends the input typed at a console.
    std::wstring_view typed(wide, got);
    if (const std::size_t z = typed.find(L'\x1A'); z != typed.npos) {
      typed = typed.substr(0, z);
      g_consoleEnd = true;
    }
    // A surrogate pair cut by the read keeps its first half for the next one.
    static std::wstring pendingHigh;
    std::wstring text = pendingHigh + std::wstring(typed);
    pendingHigh.clear();
    if (!text.empty() && text.back() >= 0xD800 && text.back() <= 0xDBFF && !g_consoleEnd) {
      pendingHigh = text.back();
      text.pop_back();
    }
    if (!text.empty()) {
      const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
      std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
      if (size > 0) {
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(),
                            size, nullptr, nullptr);
      }
      g_consoleInput += utf8;
    }
  }
  const std::size_t n = g_consoleInput.size() < room ? g_consoleInput.size() : room;
  g_consoleInput.copy(into, n);
  g_consoleInput.erase(0, n);
  return static_cast<std::ptrdiff_t>(n);
}

}  // namespace

namespace system_io {

std::ptrdiff_t Write(int fd, const char* data, std::size_t size, bool /*keepFailure*/) {
  // Windows has no signal for a closed pipe: the write fails, and FdWriter
  // throws or remembers it as it was told.
  const HANDLE h = HandleOf(fd);
  std::string text;
  text.reserve(size + size / 16 + 8);
  const bool console = IsConsole(h);
  if (console && fd >= 0 && fd < 3) text = std::move(g_consoleCarry[fd]);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') text += '\r';
    text += data[i];
  }
  bool ok;
  if (console) {
    // A console write waits for the rest of a character cut at the end.
    const std::size_t carry = UnfinishedUtf8(text);
    if (fd >= 0 && fd < 3) g_consoleCarry[fd] = text.substr(text.size() - carry);
    text.resize(text.size() - carry);
    ok = WriteConsoleAll(h, Utf16(text));
  } else {
    ok = WriteAll(h, text.data(), text.size());
  }
  if (!ok) {
    errno = ErrnoOf(GetLastError());
    return -1;
  }
  return static_cast<std::ptrdiff_t>(size);
}

std::ptrdiff_t Read(int fd, char* into, std::size_t room) {
  const HANDLE h = HandleOf(fd);
  if (IsConsole(h)) return ReadConsoleUtf8(h, into, room);
  const DWORD chunk = room > (1u << 30) ? (1u << 30) : static_cast<DWORD>(room);
  DWORD got = 0;
  if (!ReadFile(h, into, chunk, &got, nullptr)) {
    const DWORD error = GetLastError();
    // The writing end of a pipe has closed: that is the end of the input.
    if (error == ERROR_BROKEN_PIPE) return 0;
    errno = ErrnoOf(error);
    return -1;
  }
  return static_cast<std::ptrdiff_t>(got);
}

}  // namespace system_io

bool InputReady(int fd) {
  const HANDLE h = HandleOf(fd);
  switch (GetFileType(h)) {
    case FILE_TYPE_DISK:
      return true;
    case FILE_TYPE_PIPE: {
      DWORD available = 0;
      if (PeekNamedPipe(h, nullptr, 0, nullptr, &available, nullptr)) return available > 0;
      // A pipe whose writer has gone has its end waiting; when the pipe
      // cannot tell (Wine's view of a Linux pipe), the input counts as
      // paused, so that output is not held back.
      return GetLastError() == ERROR_BROKEN_PIPE;
    }
    default:
      // A console, or something that cannot tell: the input has paused, so
      // that output is not held back.
      return !g_consoleInput.empty();
  }
}

}  // namespace welmiar::cli
