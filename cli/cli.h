// The command line: the window's conversions, one from the arguments or many
// from standard input.
#pragma once

#include <string>
#include <string_view>

#include "cli/cli_page.h"
#include "cli/fd_io.h"
#include "cli/unit_index.h"

namespace welmiar::cli {

inline constexpr std::string_view kProgramName = "welmiar-cli";

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // a conversion gave no result
inline constexpr int kExitUsage = 2;   // wrong usage, unknown units

// Everything the command line does, from its arguments to its exit status.
// Unexpected failures (output that cannot be written, no memory) are thrown.
int Main(int argc, char** argv);

// Runs the conversion procedure on a prepared page.  True when it produced a
// result (page.result()); false with the reason in `message` otherwise:
//   the message of an error that left the procedure (same-unit path), e.g.
//     "Could not convert variant of type (String) into type (Double)";
//   for a table step that failed silently, the error that step ran into,
//     e.g. "'abc' is not a valid floating point value".
bool ConvertOnPage(CliPage& page, std::string& message);

// --batch: converts VALUE<TAB>FROM<TAB>TO lines from `in`, one output line for
// each input line; returns kExitOk when every line converted, else kExitFailed.
int RunBatch(const UnitIndex& units, int in, FdWriter& out, FdWriter& err);

}  // namespace welmiar::cli
