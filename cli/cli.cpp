// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's arguments, its usage, help and version texts, and the
// printing of one conversion and of --list.
#include "cli/cli.h"

#include <unistd.h>

#include <utility>
#include <vector>

#include "cli/language.h"
#include "cli/terminal_text.h"
#include "engine/errors.h"
#include "engine/messages.h"
#include "engine/number_text.h"
#ifdef _WIN32
#include "winlocale/windows_locale.h"
#include "winlocale/windows_text.h"
#elif defined(__EMSCRIPTEN__)
#include "web/web_locale.h"
#else
#include "qtlocale/qt_locale.h"
#endif
#include "query/convert.h"
#include "query/query.h"

#ifndef WELMIAR_VERSION_SHORT
#error "WELMIAR_VERSION_SHORT must come from the build"
#endif
#if !defined(WELMIAR_COPYRIGHT) || !defined(WELMIAR_HOMEPAGE) || !defined(WELMIAR_BUG_URL)
#error "WELMIAR_COPYRIGHT, WELMIAR_HOMEPAGE and WELMIAR_BUG_URL must come from the build"
#endif

namespace welmiar::cli {

namespace {

// clang-format off
// The usage lines, the help and the version follow the GNU conventions, so
// that help2man makes a correct manual page of them.  Usage and help are
// translated (Tr); the version is not.
constexpr const char* kUsage = TrMark(
    "Usage: welmiar-cli [--] VALUE FROM TO\n"
    "  or:  welmiar-cli 'VALUE FROM [na] TO'\n"
    "  or:  welmiar-cli --batch\n"
    "  or:  welmiar-cli --list\n");

// Run prints this after kUsage. The exit statuses it lists are those that Print, Usage and Main
// return, so a change there has to be repeated here.
constexpr const char* kHelp = TrMark(
    "Convert VALUE from the unit FROM into the unit TO as the converter window\n"
    "of Welmiar does, and print the text its result field would show.\n"
    "\n"
    "FROM and TO are unit names as the lists show them, for example \"mila lądowa\";\n"
    "both must measure the same quantity.  Letter case and Polish letters may\n"
    "differ (\"mila ladowa\"), a unique beginning will do (\"kilowato\"), and so\n"
    "will common symbols and English names (in, cm, mi, lb, kWh, km/h, MB, l),\n"
    "the Polish forms (\"5 metrów\", \"2,5 cala\", \"w metrach\", \"na tonę\") and\n"
    "other Polish names (\"mila\", \"dni\", \"godz.\", \"m kw.\").  Where letter\n"
    "case tells units apart, it counts: KB is a kilobyte, Kb a kilobit.\n"
    "VALUE is written with the decimal separator of the regional settings\n"
    "(LC_ALL, LC_NUMERIC, LANG), e.g. \"2,5\" in Polish.\n"
    "\n"
    "The whole conversion may also come as one argument, as people ask it, with\n"
    "an optional word between the units (w, na, do, to, in, ->), thousands\n"
    "grouped by spaces and the unit written onto the number:\n"
    "welmiar-cli '2,5 cal na cm', 'ile to 5m w cm?', '1 000 m na km'.\n"
    "There a value written with the other separator (\"2.5\" in Polish) is read\n"
    "as if written with the right one.\n"
    "\n"
    "Options:\n"
    "      --batch    read lines VALUE<TAB>FROM<TAB>TO from standard input and\n"
    "                 write one line for each: the result, or an empty line\n"
    "                 where the conversion fails (the reason goes to standard\n"
    "                 error)\n"
    "      --list     print every page with its units in list order\n"
    "  -h, --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "      --         end of options: the next three arguments are VALUE FROM TO\n"
    "\n"
    "Exit status:\n"
    "  0  converted; with --batch, every line converted\n"
    "  1  a conversion gave no result\n"
    "  2  wrong usage, an unknown unit or units of different quantities\n"
    "  3  an unexpected error, such as output that cannot be written\n"
    "\n");

// The build's macros are joined to the neighbouring texts at compile time, so they must be string
// literals.
constexpr std::string_view kVersion =
    "welmiar-cli (Welmiar) " WELMIAR_VERSION_SHORT "\n"
    "Copyright (C) " WELMIAR_COPYRIGHT "\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";
// clang-format on

std::string Prefix() {
  std::string text(kProgramName);
  text += ": ";
  return text;
}

// Writes to standard error alone, so that a script reading standard output gets nothing from a
// wrong call. It returns the exit status, which lets callers end with "return Usage(...)".
int Usage(FdWriter& err, std::string_view problem) {
  err.append(Prefix());
  // The problem may quote an argument as it was typed, control characters included.
  err.append(EscapeControls(problem));
  err.put('\n');
  err.append(Tr(kUsage));
  err.flush();
  return kExitUsage;
}

int PrintList(const query::UnitNames& names, FdWriter& out) {
  for (const PageDescription& page : names.pages()) {
    out.append(PageUnitsLine(page));
    out.put('\n');
  }
  out.flush();
  return kExitOk;
}

// Prints what one conversion came to: the result on standard output, the
// comma notice and the reason for a missing result on standard error, the
// units of the pages concerned after a message about the units.
int Print(const query::UnitNames& names, const query::Conversion& conversion, FdWriter& out,
          FdWriter& err) {
  // Comes first because without two usable units there is neither a result nor a value to remark
  // on; the comma notice is skipped too.
  if (conversion.unitProblem()) {
    err.append(Prefix());
    err.append(EscapeControls(conversion.message));
    err.put('\n');
    // These are indices into names.pages(). With an empty list the message stands alone.
    for (int p : conversion.units.pagesToShow) {
      err.append("  ");
      err.append(PageUnitsLine(names.pages()[p]));
      err.put('\n');
    }
    err.flush();
    return kExitUsage;
  }
  // The result goes out first: a standard error that cannot be written must
  // not take it along.
  if (conversion.converted()) {
    out.append(conversion.result);
    out.put('\n');
    out.flush();
  }
  // Independent of the outcome: the notice may follow a result or precede the reason for a missing
  // one, and it does not change the exit status.
  if (conversion.commaNotice) {
    err.append(Prefix());
    err.append(kCommaNotice);
    err.put('\n');
  }
  if (!conversion.converted()) {
    err.append(Prefix());
    err.append(EscapeControls(conversion.message));
    err.put('\n');
  }
  err.flush();
  return conversion.converted() ? kExitOk : kExitFailed;
}

// Takes the three parts as given. Unlike ConvertQuery, it does not go through ReadQuery, so no
// connecting words are dropped and no separator is replaced on the way.
int ConvertOne(const query::UnitNames& names, std::string_view value, std::string_view from,
               std::string_view to, FdWriter& out, FdWriter& err) {
  query::Converter converter(names);
  return Print(names, converter.convert(value, from, to), out, err);
}

// Settles the form of the call in a fixed order: "--", then an option, then a whole query in one
// argument, then three arguments. The vector is taken by value because the leading "--" is erased
// from it.
int Run(std::vector<std::string_view> args, const query::UnitNames& names, FdWriter& out,
        FdWriter& err) {
  // Has to be tested before the options, since "--" itself starts with "--" and would be refused
  // as an unknown one. After it a single-argument query is not tried: exactly three arguments must
  // follow.
  if (!args.empty() && args[0] == "--") {
    args.erase(args.begin());
    if (args.size() != 3) return Usage(err, Tr("expected VALUE FROM TO after --"));
    return ConvertOne(names, args[0], args[1], args[2], out, err);
  }
  // A value may start with "-" ("-5"), but never with "--".
  if (!args.empty() && (args[0].starts_with("--") || args[0] == "-h")) {
    const std::string_view option = args[0];
    // Names are checked before the number of arguments, so "--foo bar" is reported as an unknown
    // option and "--list bar" as an option that takes no arguments.
    if (option != "--help" && option != "-h" && option != "--version" && option != "--list" &&
        option != "--batch") {
      return Usage(err, Format(Tr("unknown option '%s'"), {option}));
    }
    if (args.size() != 1) return Usage(err, Format(Tr("%s takes no arguments"), {option}));
    if (option == "--version") {
      out.append(kVersion);
      out.flush();
      return kExitOk;
    }
    if (option == "--list") return PrintList(names, out);
    if (option == "--batch") return RunBatch(names, STDIN_FILENO, out, err);
    // What is left is --help or -h. Help that was asked for goes to standard output with status 0,
    // while Usage writes to standard error.
    out.append(Tr(kUsage));
    out.append(Tr(kHelp));
    out.append(Format(Tr("Report bugs to: <%s>\n"), {WELMIAR_BUG_URL}));
    out.append(Format(Tr("Welmiar home page: <%s>\n"), {WELMIAR_HOMEPAGE}));
    out.flush();
    return kExitOk;
  }
  if (args.size() == 1) {
    // A negative status means that the text is no query and nothing was printed; it then falls
    // through to the usage message below, as one argument is not three.
    const int status = ConvertQuery(names, args[0], out, err);
    if (status >= 0) return status;
  }
  if (args.size() != 3) {
    return Usage(err, args.empty() ? Tr("missing arguments") : Tr("expected VALUE FROM TO"));
  }
  return ConvertOne(names, args[0], args[1], args[2], out, err);
}

}  // namespace

// Gives "caption: first, second, third" without a line end, which lets the batch mode put several
// pages into one message. The separator starts as a space and becomes a comma after the first
// unit; a page without units gives "caption:".
std::string PageUnitsLine(const PageDescription& page) {
  std::string line = page.caption();
  line += ':';
  const char* separator = " ";
  for (const char* unit : page.entries()) {
    line += separator;
    line += unit;
    separator = ", ";
  }
  return line;
}

int ConvertQuery(const query::UnitNames& names, std::string_view text, FdWriter& out,
                 FdWriter& err) {
  const query::Query q = query::ReadQuery(text, CurrentSeparators(), names);
  // Not an exit status but the sign for the caller to treat the text in another way; it is
  // returned before anything is written.
  if (q.status == query::Query::Status::NotAQuery) return -1;
  // With Polish settings "2.5 in to cm" is converted as 2,5 and the user is told "'2.5' read as
  // '2,5'". When the query has another problem the note is left out and Print gives the reason.
  if (q.separatorReplaced && q.status == query::Query::Status::Ok) {
    err.append(Prefix());
    err.append(EscapeControls(Format(Tr("'%s' read as '%s'"), {q.value, q.valueRead})));
    err.put('\n');
  }
  query::Converter converter(names);
  // ReadQuery has already looked up the units, so the pair is handed on instead of two names.
  // Statuses other than Ok also come here, and Print turns them into a message and an exit status.
  return Print(names, converter.convert(q.valueRead, q.pair), out, err);
}

int Main(int argc, char** argv) {
  // Both calls come before Run, because its messages are translated and ConvertQuery reads the
  // current separators.
  UseUserLanguage();
  UseSystemRegionalSettings();
  FdWriter out(STDOUT_FILENO);
  // Messages that cannot be written are given up, the work goes on, and the
  // exit status tells.
  FdWriter err(STDERR_FILENO, 4096, FdWriter::OnFailure::Remember);
  std::vector<std::string_view> args(argv, argv + argc);
#ifdef _WIN32
  // The views in args point into these strings, so they have to outlive Run; that is why they are
  // held here and not in the block below. When the list is empty, argv stays in use.
  const std::vector<std::string> wide = Utf8Arguments();
  if (!wide.empty()) args.assign(wide.begin(), wide.end());
#endif
  // A caller may start a program with no arguments at all, not even its name, and erasing from an
  // empty vector is undefined.
  if (!args.empty()) args.erase(args.begin());  // the program's name
  const int status = Run(std::move(args), query::ProgramUnitNames(), out, err);
  // The flush has to precede failed(), or a failure in writing the last messages would be missed.
  // Such a failure replaces the status even when the conversion succeeded: a printed result whose
  // comma notice could not be written ends with kExitError.
  err.flush();
  return err.failed() ? kExitError : status;
}

}  // namespace welmiar::cli
