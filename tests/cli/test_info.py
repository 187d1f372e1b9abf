#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""--list, --version and --help, and the manual page help2man makes of them."""

import shutil
import subprocess

from cli_cases import POSIX, Checker, cli_path, program_env, run
from test_failures import ALL_PAGES, USAGE

VERSION = ("welmiar-cli (Welmiar) 0.9.5\n"
           "Copyright (C) 2026 Welmiar developers\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n")


def check_help2man(c, binary):
    """help2man reads the program's name from --version, its synopsis from the
    usage lines and one entry per option from the option table."""
    if not shutil.which("help2man"):
        c.check("help2man", False, "help2man is not installed (scripts/deps.sh lists it)")
        return
    # --locale keeps the Polish letters of the help (without it they become "??").
    page = subprocess.run(["help2man", "--locale=C.UTF-8", "--no-info", "--name=unit conversions",
                           binary],
                          capture_output=True, text=True, env=program_env("C.UTF-8"),
                          timeout=60)
    c.check("help2man runs", page.returncode == 0, page.stderr)
    lines = page.stdout.splitlines()
    th = next((l for l in lines if l.startswith(".TH ")), "")
    c.check("help2man: title", th.startswith('.TH WELMIAR-CLI "1" ') and '"Welmiar 0.9.5"' in th,
            repr(th))

    def section(name):
        start = lines.index(".SH " + name) + 1 if ".SH " + name in lines else len(lines)
        end = next((i for i in range(start, len(lines)) if lines[i].startswith(".SH ")),
                   len(lines))
        return lines[start:end]

    synopsis = section("SYNOPSIS")
    usage_lines = USAGE.count("\n")
    c.check("help2man: one synopsis line per usage line",
            synopsis.count(".B welmiar-cli") == usage_lines
            and synopsis.count(".br") == usage_lines - 1, repr(synopsis))
    c.check("help2man: Polish letters kept", any("lądowa" in l for l in section("DESCRIPTION")))
    options = section("OPTIONS")
    entries = [options[i + 1] for i, l in enumerate(options[:-1]) if l == ".TP"]
    for option in (r"\fB\-\-batch\fR", r"\fB\-\-list\fR", r"\fB\-h\fR, \fB\-\-help\fR",
                   r"\fB\-\-version\fR", r"\fB\-\-\fR"):
        c.check("help2man: option entry %s" % option, option in entries, repr(entries))
    c.check("help2man: descriptions stay with their options", ".IP" not in options,
            repr(options))
    c.check("help2man: copyright", any(l.startswith("Copyright \\(co 2026") for l in
                                         section("COPYRIGHT")))
    c.check("help2man: bug address", any("/bugs>" in l for l in section('"REPORTING BUGS"')))


def main():
    binary = cli_path()
    c = Checker()
    c.expect("--version", run(binary, ["--version"], "C"), 0, VERSION, "")
    listing = "".join(p + "\n" for p in ALL_PAGES)
    c.expect("--list", run(binary, ["--list"], "pl_PL.UTF-8"), 0, listing, "")
    for option in ("--help", "-h"):
        status, out, err = run(binary, [option], "C")
        c.check(option, status == 0 and err == b"" and out.startswith(USAGE.encode()),
                repr((status, out[:200], err)))
        for documented in (b"--batch", b"--list", b"--version", b"Exit status"):
            c.check("%s mentions %s" % (option, documented), documented in out)
    if POSIX:
        check_help2man(c, binary)
    c.finish()


if __name__ == "__main__":
    main()
