// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Through WideCharToMultiByte and MultiByteToWideChar, and CommandLineToArgvW
// for the arguments.
#include "winlocale/windows_text.h"

#include <windows.h>
#include <shellapi.h>

namespace welmiar {

// Converts texts between UTF-16 and UTF-8 by calling Windows twice, first without a buffer to
// learn the size, then to fill a string of that size; the argument list is built on top of this.
std::string Utf8FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  // The explicit length keeps a terminating null out of the count: L"lądowa", 6 units, gives 7, as
  // "ą" takes two bytes.
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(), size, nullptr, nullptr);
  return out;
}

std::wstring WideFromUtf8(std::string_view text) {
  // Windows rejects a length of 0 as an error, so empty text returns early.
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
  if (size <= 0) return {};
  std::wstring out(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), length, out.data(), size);
  return out;
}

std::vector<std::string> Utf8Arguments() {
  std::vector<std::string> args;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return args;
  for (int i = 0; i < count; ++i) args.push_back(Utf8FromWide(wide[i]));
  // One block holds the pointers and the strings, so a single call frees both, after the loop has
  // copied them.
  LocalFree(wide);
  return args;
}

}  // namespace welmiar
