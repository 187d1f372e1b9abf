// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: the window's conversions, one from the arguments or many
// from standard input.
#pragma once

#include <string>
#include <string_view>

#include "cli/fd_io.h"
#include "query/unit_names.h"
#include "tables/pages.h"

namespace welmiar::cli {

inline constexpr std::string_view kProgramName = "welmiar-cli";

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // a conversion gave no result
inline constexpr int kExitUsage = 2;   // wrong usage, unknown units
inline constexpr int kExitError = 3;   // output that cannot be written, no memory

// Everything the command line does, from its arguments to its exit status.
// On Windows the arguments are read again from the wide command line, as
// UTF-8 (Utf8Arguments), and `argv` serves only where Windows gives none.
// Unexpected failures (standard output that cannot be written, no memory) are
// thrown.  When standard error cannot be written, the rest is still done and
// the status is kExitError.
int Main(int argc, char** argv);

// "Długość: cal, centymetr, decymetr, ..." - a page's caption and its units
// in list order.
std::string PageUnitsLine(const PageDescription& page);

// A whole conversion in one argument, "2,5 cal na cm": prints the result as
// VALUE FROM TO would.  A value written with the other separator is read
// with the user's one, and said so on standard error.  Returns -1, printing
// nothing, when the text is no query.
int ConvertQuery(const query::UnitNames& names, std::string_view query, FdWriter& out,
                 FdWriter& err);

// --batch: converts VALUE<TAB>FROM<TAB>TO lines from `in`, one output line for
// each input line; returns kExitOk when every line converted, else kExitFailed.
int RunBatch(const query::UnitNames& names, int in, FdWriter& out, FdWriter& err);

}  // namespace welmiar::cli
