// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's batch mode on any input: lines VALUE<TAB>FROM<TAB>TO
// read from a descriptor, one output line for each, reasons on the error
// descriptor.  Polish regional settings through Qt, as the command line runs.
//
// Properties: one output line for every input line; an output line is empty
// (the line failed) or a result text; the exit status is 0 exactly when no
// line failed, else 1; every error line names its input line; nothing else
// is thrown.
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/cli.h"
#include "fuzz/cli_run.h"
#include "fuzz/fuzz_check.h"
#include "query/unit_names.h"
#include "tables/pages.h"

using namespace welmiar;
using welmiar::fuzz::Fail;

namespace {

std::size_t CountLines(std::string_view text) {
  std::size_t lines = 0;
  for (char c : text) lines += c == '\n';
  if (!text.empty() && text.back() != '\n') ++lines;  // a last line without "\n"
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::StartAsTheCommandLine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const query::UnitNames& names = query::ProgramUnitNames();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const int in = fuzz::InputFile(input);
  const auto [status, out, err] = fuzz::RunIntoMemoryFiles(
      [&](cli::FdWriter& o, cli::FdWriter& e) { return cli::RunBatch(names, in, o, e); });

  if (!out.empty() && out.back() != '\n') Fail("output does not end with a new line", out);
  if (CountLines(out) != CountLines(input)) Fail("not one output line per input line", input);
  bool failed = false;
  for (std::size_t begin = 0; begin < out.size();) {
    const std::size_t end = out.find('\n', begin);
    const std::string_view line(out.data() + begin, end - begin);
    if (line.empty()) {
      failed = true;
    } else {
      fuzz::CheckResultText(line, CurrentSeparators());
    }
    begin = end + 1;
  }
  if (status != (failed ? cli::kExitFailed : cli::kExitOk)) Fail("exit status", input);
  if (failed && err.empty()) Fail("a line failed without a reason", input);
  for (std::size_t begin = 0; begin < err.size();) {
    const std::size_t end = err.find('\n', begin);
    if (end == err.npos) Fail("error output does not end with a new line", err);
    if (err.compare(begin, 18, "welmiar-cli: line ") != 0) Fail("error line format", err);
    begin = end + 1;
  }
  return 0;
}
