// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Entry of welmiar-cli.  Anything the command line does not handle itself
// ends here with a message and a non-zero exit status.
#include <cstdio>
#include <exception>

#include "cli/cli.h"
#include "engine/messages.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace {

// The arguments as UTF-8, from the wide command line: the narrow argv holds
// them in the ANSI code page, where "mila lądowa" may not survive.
std::vector<std::string> WideArguments() {
  std::vector<std::string> args;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return args;
  for (int i = 0; i < count; ++i) {
    const int length = static_cast<int>(wcslen(wide[i]));
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], length, nullptr, 0, nullptr, nullptr);
    std::string arg(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0) {
      WideCharToMultiByte(CP_UTF8, 0, wide[i], length, arg.data(), size, nullptr, nullptr);
    }
    args.push_back(std::move(arg));
  }
  LocalFree(wide);
  return args;
}

}  // namespace
#endif

int main(int argc, char** argv) {
  try {
#ifdef _WIN32
    std::vector<std::string> args = WideArguments();
    std::vector<char*> utf8Argv;
    for (std::string& arg : args) utf8Argv.push_back(arg.data());
    utf8Argv.push_back(nullptr);
    if (!args.empty()) {
      argc = static_cast<int>(args.size());
      argv = utf8Argv.data();
    }
#endif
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
