#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Conversions that give no result (exit 1), units that do not fit (exit 2),
wrong usage (exit 2) and output that cannot be written (exit 3)."""

import os
import subprocess

from cli_cases import POSIX, Checker, cli_path, program_env, run
import pages

PL = "pl_PL.UTF-8"
C = "C"
NOTICE = "welmiar-cli: Proszę używać przecinka zamiast kropki :)\n"
LENGTH = pages.line("Długość")
MASS = pages.line("Masa")
ALL_PAGES = pages.LINES

# (locale, arguments, standard error); exit status 1, nothing on standard output.
CONVERSION_FAILURES = [
    (PL, ["abc", "cal", "centymetr"], "welmiar-cli: 'abc' is not a valid floating point value\n"),
    (PL, ["", "cal", "centymetr"], "welmiar-cli: '' is not a valid floating point value\n"),
    (PL, ["1 000", "cal", "centymetr"], "welmiar-cli: '1 000' is not a valid floating point value\n"),
    (PL, ["1e4999", "cal", "centymetr"],
     "welmiar-cli: '1e4999' is not a valid floating point value\n"),
    (PL, ["1e400", "cal", "centymetr"], "welmiar-cli: Floating point overflow\n"),
    # The value is a number, the result is beyond the double range.
    (PL, ["1E305", "kilometr", "milimetr"], "welmiar-cli: Floating point overflow\n"),
    # A full stop in Polish: the notice, then the table step cannot read the value.
    (PL, ["2.5", "cal", "centymetr"],
     NOTICE + "welmiar-cli: '2.5' is not a valid floating point value\n"),
    (C, ["2,5", "cal", "centymetr"], "welmiar-cli: '2,5' is not a valid floating point value\n"),
    # The same-unit path reports its own errors.
    (PL, ["abc", "metr", "metr"],
     "welmiar-cli: Could not convert variant of type (String) into type (Double)\n"),
    (PL, ["2.5", "metr", "metr"],
     NOTICE + "welmiar-cli: Could not convert variant of type (String) into type (Double)\n"),
    (PL, ["1e400", "metr", "metr"], "welmiar-cli: Floating point overflow\n"),
]

# (arguments, standard error); exit status 2.
UNIT_PROBLEMS = [
    (["1", "metr", "gram"],
     "welmiar-cli: 'metr' and 'gram' measure different quantities: Długość and Masa\n"
     "  %s\n  %s\n" % (LENGTH, MASS)),
    (["1", "metrz", "cal"], "welmiar-cli: unknown unit 'metrz' (did you mean 'metr'?)\n  %s\n" % LENGTH),
    (["1", "cal", "Metrz"], "welmiar-cli: unknown unit 'Metrz' (did you mean 'metr'?)\n  %s\n" % LENGTH),
    (["1", "x", "y"],
     "welmiar-cli: unknown units 'x' and 'y'\n" + "".join("  %s\n" % p for p in ALL_PAGES)),
    (["1", "x", "x"],
     "welmiar-cli: unknown unit 'x'\n" + "".join("  %s\n" % p for p in ALL_PAGES)),
]

USAGE = ("Usage: welmiar-cli [--] VALUE FROM TO\n"
         "  or:  welmiar-cli 'VALUE FROM [na] TO'\n"
         "  or:  welmiar-cli --batch\n"
         "  or:  welmiar-cli --list\n")

# (arguments, first line of standard error); exit status 2, then the usage text.
USAGE_ERRORS = [
    ([], "missing arguments"),
    (["1"], "expected VALUE FROM TO"),
    (["1", "cal"], "expected VALUE FROM TO"),
    (["1", "cal", "centymetr", "metr"], "expected VALUE FROM TO"),
    (["--frob"], "unknown option '--frob'"),
    (["--list", "x"], "--list takes no arguments"),
    (["--version", "1", "2"], "--version takes no arguments"),
    (["--", "1", "cal"], "expected VALUE FROM TO after --"),
]


# Input quoted in a message cannot drive the terminal: (locale, arguments,
# status, standard error).  Polish letters stay as they are.
ESCAPED = [
    (PL, ["\x1b[2J\r\x7f", "cal", "metr"], 1,
     "welmiar-cli: '\\x1B[2J\\x0D\\x7F' is not a valid floating point value\n"),
    # A C1 control (U+009B, a terminal's one-byte escape) and a byte that is no UTF-8.
    (PL, [b"1\xc2\x9b2\xff", "cal", "metr"], 1,
     "welmiar-cli: '1\\xC2\\x9B2\\xFF' is not a valid floating point value\n"),
    (PL, ["1", "cal\x1b]0;tytu\u0142\x07", "metr"], 2,
     "welmiar-cli: unknown unit 'cal\\x1B]0;tytu\u0142\\x07'\n  %s\n" % LENGTH),
    (PL, ["--\x1b[31m"], 2, "welmiar-cli: unknown option '--\\x1B[31m'\n" + USAGE),
]


def is_utf8(data):
    try:
        data.decode("utf-8")
        return True
    except UnicodeDecodeError:
        return False


def main():
    binary = cli_path()
    c = Checker()
    for locale, args, stderr in CONVERSION_FAILURES:
        c.expect("%s %r" % (locale, args), run(binary, args, locale), 1, "", stderr)
    for args, stderr in UNIT_PROBLEMS:
        c.expect("units %r" % args, run(binary, args, PL), 2, "", stderr)
    for locale, args, status, stderr in ESCAPED:
        # A Windows command line is UTF-16: bytes that are no UTF-8 cannot reach the program.
        if not POSIX and any(isinstance(a, bytes) and not is_utf8(a) for a in args):
            continue
        c.expect("escaped %r" % args, run(binary, args, locale), status, "",
                 stderr)
    for args, problem in USAGE_ERRORS:
        c.expect("usage %r" % args, run(binary, args, PL), 2, "",
                 "welmiar-cli: %s\n%s" % (problem, USAGE))
    if POSIX and os.path.exists("/dev/full"):
        for args in (["--list"], ["1", "cal", "stopa"], ["--batch"]):
            with open("/dev/full", "wb") as full:
                done = subprocess.run([binary] + args, input=b"1\tcal\tcal\n", stdout=full,
                                      stderr=subprocess.PIPE, env=program_env("C"), timeout=60)
            c.check("full disk %r" % args, (done.returncode, done.stderr) == (
                3, b"welmiar-cli: error: cannot write the output: No space left on device\n"),
                    repr((done.returncode, done.stderr)))
    # Standard error cannot be written (a full disk, or a pipe nobody reads
    # any more): the result still comes out, and the status tells of the
    # failure when there was something to say.
    # (locale, arguments, input, status, standard output)
    for locale, args, stdin, status, stdout in () if not POSIX else (
            (PL, ["2,5", "cal", "centymetr"], b"", 0, b"6,35\n"),
            # The notice goes to standard error after the result.
            ("de_DE.UTF-8", ["1.000", "metr", "metr"], b"", 3, b"1000\n"),
            (PL, ["abc", "cal", "centymetr"], b"", 3, b""),
            (PL, ["--batch"], b"abc\tcal\tcal\n2,5\tcal\tcentymetr\n1.5\tcal\tcal\n", 3,
             b"\n6,35\n\n")):
        for where in ("full", "closed pipe"):
            if where == "full":
                if not os.path.exists("/dev/full"):
                    continue
                error_stream = os.open("/dev/full", os.O_WRONLY)
            else:
                unread, error_stream = os.pipe()
                os.close(unread)
            try:
                done = subprocess.run([binary] + args, input=stdin, stdout=subprocess.PIPE,
                                      stderr=error_stream, env=program_env(locale), timeout=60)
            finally:
                os.close(error_stream)
            c.check("error stream %s %r" % (where, args),
                    (done.returncode, done.stdout) == (status, stdout),
                    repr((done.returncode, done.stdout)))
    c.finish()


if __name__ == "__main__":
    main()
