#include "cli/cli.h"

#include <unistd.h>

#include <vector>

#include "engine/errors.h"
#include "qtlocale/qt_locale.h"

#ifndef WELMIAR_VERSION_SHORT
#error "WELMIAR_VERSION_SHORT must come from the build"
#endif

namespace welmiar::cli {

namespace {

constexpr std::string_view kUsage =
    "Usage: welmiar-cli VALUE FROM TO\n"
    "       welmiar-cli --batch\n"
    "       welmiar-cli --list | --help | --version\n";

constexpr std::string_view kHelp =
    "\n"
    "Converts VALUE from the unit FROM into the unit TO as the converter window\n"
    "does and prints the text its result field would show.\n"
    "\n"
    "FROM and TO are unit names exactly as the lists show them, for example\n"
    "\"mila lądowa\"; both must be units of the same page.  VALUE is written with\n"
    "the decimal separator of the regional settings (LC_ALL, LC_NUMERIC, LANG),\n"
    "e.g. \"2,5\" in Polish.\n"
    "\n"
    "Options:\n"
    "  --batch    read lines VALUE<TAB>FROM<TAB>TO from standard input and write\n"
    "             one line for each: the result, or an empty line where the\n"
    "             conversion fails (the reason goes to standard error)\n"
    "  --list     print every page with its units in list order\n"
    "  --help, -h print this help\n"
    "  --version  print the version\n"
    "  --         end of options: the next three arguments are VALUE FROM TO\n"
    "\n"
    "Exit status: 0 converted; 1 a conversion gave no result; 2 wrong usage,\n"
    "an unknown unit or units of different pages; 3 an unexpected error.\n";

std::string Prefix() {
  std::string text(kProgramName);
  text += ": ";
  return text;
}

int Usage(FdWriter& err, std::string_view problem) {
  err.append(Prefix());
  err.append(problem);
  err.put('\n');
  err.append(kUsage);
  err.flush();
  return kExitUsage;
}

int PrintList(const UnitIndex& units, FdWriter& out) {
  for (const PageDescription& page : units.pages()) {
    out.append(PageUnitsLine(page));
    out.put('\n');
  }
  out.flush();
  return kExitOk;
}

int ConvertOne(const UnitIndex& units, std::string_view value, std::string_view from,
               std::string_view to, FdWriter& out, FdWriter& err) {
  const UnitPair pair = units.resolve(from, to);
  if (pair.status != UnitPair::Status::Ok) {
    err.append(Prefix());
    err.append(pair.problem);
    err.put('\n');
    for (int p : pair.pagesToShow) {
      err.append("  ");
      err.append(PageUnitsLine(units.pages()[p]));
      err.put('\n');
    }
    err.flush();
    return kExitUsage;
  }
  CliPage page(units.pages()[pair.page]);
  page.prepare(pair.first, pair.second, value);
  std::string message;
  const bool converted = ConvertOnPage(page, message);
  if (page.commaNoticeShown()) {
    err.append(Prefix());
    err.append(kCommaNotice);
    err.put('\n');
  }
  if (!converted) {
    err.append(Prefix());
    err.append(message);
    err.put('\n');
    err.flush();
    return kExitFailed;
  }
  err.flush();
  out.append(page.result());
  out.put('\n');
  out.flush();
  return kExitOk;
}

}  // namespace

bool ConvertOnPage(CliPage& page, std::string& message) {
  TableStepReport report;
  try {
    Convert(page, page.description().table, &report);
  } catch (const Exception& e) {
    // Only the same-unit path lets errors out of the procedure.
    message = e.message();
    return false;
  }
  if (page.hasResult()) return true;
  if (report.outcome == TableStepReport::Outcome::Failed) {
    message = std::move(report.error);
    return false;
  }
  message = "no conversion from '";
  message += page.firstUnitText();
  message += "' to '";
  message += page.secondUnitText();
  message += "' on the page ";
  message += page.description().caption;
  return false;
}

int Main(int argc, char** argv) {
  UseSystemRegionalSettings();
  FdWriter out(STDOUT_FILENO);
  FdWriter err(STDERR_FILENO, 4096);
  std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const UnitIndex units(ConverterPages());

  if (!args.empty() && args[0] == "--") {
    args.erase(args.begin());
    if (args.size() != 3) return Usage(err, "expected VALUE FROM TO after --");
    return ConvertOne(units, args[0], args[1], args[2], out, err);
  }
  // A value may start with "-" ("-5"), but never with "--".
  if (!args.empty() && (args[0].starts_with("--") || args[0] == "-h")) {
    const std::string_view option = args[0];
    if (option != "--help" && option != "-h" && option != "--version" && option != "--list" &&
        option != "--batch") {
      return Usage(err, "unknown option '" + std::string(option) + "'");
    }
    if (args.size() != 1) return Usage(err, std::string(option) + " takes no arguments");
    if (option == "--version") {
      out.append("welmiar " WELMIAR_VERSION_SHORT "\n");
      out.flush();
      return kExitOk;
    }
    if (option == "--list") return PrintList(units, out);
    if (option == "--batch") return RunBatch(units, STDIN_FILENO, out, err);
    out.append(kUsage);
    out.append(kHelp);
    out.flush();
    return kExitOk;
  }
  if (args.size() != 3) {
    return Usage(err, args.empty() ? "missing arguments" : "expected VALUE FROM TO");
  }
  return ConvertOne(units, args[0], args[1], args[2], out, err);
}

}  // namespace welmiar::cli
