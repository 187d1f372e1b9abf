// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
inline constexpr int kExitError = 3;   // output that cannot be written, no memory

// Everything the command line does, from its arguments to its exit status.
// Unexpected failures (standard output that cannot be written, no memory) are
// thrown.  When standard error cannot be written, the rest is still done and
// the status is kExitError.
int Main(int argc, char** argv);

// True when the comma notice is worth giving: the regional settings use a
// decimal separator other than the full stop.  Where the full stop is the
// separator, asking for a comma would be advice that the reading refuses.
bool CommaNoticeApplies();

// Runs the conversion procedure on a prepared page.  True when it produced a
// result (page.result()); false with the reason in `message` otherwise:
//   the error of the same-unit path, which the window would show, e.g.
//     "Could not convert variant of type (String) into type (Double)";
//   for a table step that failed silently, the error that step ran into,
//     e.g. "'abc' is not a valid floating point value".
// Both come from the procedure's report; nothing is thrown for them.
bool ConvertOnPage(CliPage& page, std::string& message);

// Finds the page and entries of FROM and TO: the exact list names first, as
// UnitIndex does; when they come to no page, the query reader's names
// (symbols, English names, letter case and Polish letters aside, a unique
// beginning), whose messages then say what is ambiguous or which quantity
// each unit measures.  Exact names that are known give UnitIndex's answer.
UnitPair ResolveUnits(const UnitIndex& units, std::string_view from, std::string_view to);

// A whole conversion in one argument, "2,5 cal na cm": prints the result as
// VALUE FROM TO would.  A value written with the other separator is read
// with the user's one, and said so on standard error.  Returns -1, printing
// nothing, when the text is no query.
int ConvertQuery(const UnitIndex& units, std::string_view query, FdWriter& out, FdWriter& err);

// --batch: converts VALUE<TAB>FROM<TAB>TO lines from `in`, one output line for
// each input line; returns kExitOk when every line converted, else kExitFailed.
int RunBatch(const UnitIndex& units, int in, FdWriter& out, FdWriter& err);

}  // namespace welmiar::cli
