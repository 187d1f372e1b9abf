#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""--batch: one output line per input line, messages with line numbers on
standard error, exit 1 when any line failed."""

import os
import select
import subprocess
import time

from cli_cases import Checker, cli_path, line_ends, program_env, run
import pages

PL = "pl_PL.UTF-8"
MAX_LINE = 1 << 20
NOTICE = "Proszę używać przecinka zamiast kropki :)"
LENGTH = pages.line("Długość")
MASS = pages.line("Masa")

# (input line, output line, messages for the line); the lines run as one batch.
MIXED = [
    (b"2,5\tcal\tcentymetr", "6,35", []),
    (b"abc\tcal\tcentymetr", "", ["'abc' is not a valid floating point value"]),
    (b"", "", ["empty line; expected VALUE<TAB>FROM<TAB>TO"]),
    (b"1\tmila l\xc4\x85dowa\tcal\r", "63360", []),
    (b"1\tmetr", "", ["expected 3 fields VALUE<TAB>FROM<TAB>TO, found 2"]),
    (b"1\tmetr\tcal\tstopa", "", ["expected 3 fields VALUE<TAB>FROM<TAB>TO, found 4"]),
    (b"2.5\tcal\tcentymetr", "", [NOTICE, "'2.5' is not a valid floating point value"]),
    (b"1\tmetr\tgram", "",
     ["'metr' and 'gram' measure different quantities: Długość and Masa (%s; %s)"
      % (LENGTH, MASS)]),
    (b"1\tmetrz\tcal", "", ["unknown unit 'metrz' (did you mean 'metr'?) (%s)" % LENGTH]),
    (b"1\tx\ty", "", ["unknown units 'x' and 'y' (welmiar-cli --list shows every unit)"]),
    (b"1\tmila l\xc4dowa\tcal", "", ["not valid UTF-8"]),
    (b"\xc0\xaf\tcal\tcal", "", ["not valid UTF-8"]),  # overlong form of "/"
    (b"\xed\xa0\x80\tcal\tcal", "", ["not valid UTF-8"]),  # a surrogate
    (b"abc\tmetr\tmetr", "", ["Could not convert variant of type (String) into type (Double)"]),
    (b"1E305\tkilometr\tmilimetr", "", ["Floating point overflow"]),
    (b"\tcal\tcentymetr", "", ["'' is not a valid floating point value"]),
    (b"1\t\xc5\xbcadna\tjednostka", "", ["unknown units '\u017cadna' and 'jednostka'"
                                        " (welmiar-cli --list shows every unit)"]),
    (b"2,50\tmetr\tmetr\r", "2,5", []),
    (b"\r", "", ["empty line; expected VALUE<TAB>FROM<TAB>TO"]),
    (b"1,5\tgodzina\tminuta", "90", []),
    # Control characters of the input are escaped in the message.
    (b"a\x00\x1b[2J\tcal\tmetr", "", ["'a\\x00\\x1B[2J' is not a valid floating point value"]),
    # The notice comes once in a run, with the first line that brings it.
    (b"3.5\tcal\tcal", "", ["Could not convert variant of type (String) into type (Double)"]),
]


def expected_batch(cases):
    out, err = "", ""
    for number, (_, result, messages) in enumerate(cases, 1):
        out += result + "\n"
        err += "".join("welmiar-cli: line %d: %s\n" % (number, m) for m in messages)
    return out, err


def check_mixed(c, binary):
    stdin = b"".join(line + b"\n" for line, _, _ in MIXED)
    out, err = expected_batch(MIXED)
    c.expect("mixed batch", run(binary, ["--batch"], PL, stdin), 1, out, err)
    # The same without the last "\n": the last line still counts.
    c.expect("no final newline", run(binary, ["--batch"], PL, stdin[:-1]), 1, out, err)


def check_simple(c, binary):
    c.expect("all converted", run(binary, ["--batch"], PL, b"1\tcal\tcentymetr\n2\tdoba\tgodzina\n"),
             0, "2,54\n48\n", "")
    c.expect("empty input", run(binary, ["--batch"], PL, b""), 0, "", "")
    # Where the full stop is the separator, nobody is asked for a comma.
    c.expect("C locale", run(binary, ["--batch"], "C", b"2.5\tcal\tcentymetr\n2,5\tcal\tcentymetr\n"),
             1, "6.35\n\n", "welmiar-cli: line 2: '2,5' is not a valid floating point value\n")
    # A byte-order mark opens the input only; anywhere else it is part of the value.
    bom = b"\xef\xbb\xbf"
    c.expect("byte-order mark", run(binary, ["--batch"], PL,
                                    bom + b"1\tcal\tcentymetr\r\n" + bom + b"1\tcal\tcentymetr\n"),
             1, "2,54\n\n",
             "welmiar-cli: line 2: '\ufeff1' is not a valid floating point value\n")
    c.expect("byte-order mark alone", run(binary, ["--batch"], PL, bom + b"\n"), 1, "\n",
             "welmiar-cli: line 1: empty line; expected VALUE<TAB>FROM<TAB>TO\n")


def check_long_lines(c, binary):
    # A line of exactly the longest length is read: leading zeros do not change the value.
    tail = b"1\tcal\tcentymetr"
    longest = b"0" * (MAX_LINE - len(tail)) + tail
    stdin = longest + b"\n" + b"0" + longest + b"\n" + b"0" * (5 * MAX_LINE) + b"\n" + tail
    c.expect("long lines", run(binary, ["--batch"], PL, stdin), 1, "2,54\n\n\n2,54\n",
             "welmiar-cli: line 2: line longer than %d bytes\n"
             "welmiar-cli: line 3: line longer than %d bytes\n" % (MAX_LINE, MAX_LINE))
    # An enormous last line without "\n".
    c.expect("long last line", run(binary, ["--batch"], PL, tail + b"\n" + b"7" * (3 * MAX_LINE)),
             1, "2,54\n\n", "welmiar-cli: line 2: line longer than %d bytes\n" % MAX_LINE)


def check_many_lines(c, binary):
    # Enough lines to cross every buffer boundary many times, good and bad mixed.
    pattern = [
        (b"1\tcal\tcentymetr", "2,54", None),
        (b"x\tcal\tcentymetr", "", "'x' is not a valid floating point value"),
        (b"2,5\tkilometr\tmilimetr\r", "2500000", None),
        (b"1\tmetr", "", "expected 3 fields VALUE<TAB>FROM<TAB>TO, found 2"),
        (b"1024\tkilobajt\tmegabajt", "1", None),
    ]
    count = 200000
    stdin = b"".join(pattern[i % len(pattern)][0] + b"\n" for i in range(count))
    status, out, err = run(binary, ["--batch"], PL, stdin)
    lines = out.decode("utf-8").split("\n")
    c.check("many lines: status", status == 1, repr(status))
    c.check("many lines: one output line each", len(lines) == count + 1 and lines[-1] == "",
            repr(len(lines)))
    wrong = [i for i in range(min(count, len(lines))) if lines[i] != pattern[i % len(pattern)][1]]
    c.check("many lines: results", not wrong, "first wrong line %s" % (wrong[:1],))
    want_err = "".join("welmiar-cli: line %d: %s\n" % (i + 1, pattern[i % len(pattern)][2])
                       for i in range(count) if pattern[i % len(pattern)][2])
    c.check("many lines: messages", err.decode("utf-8") == want_err)


def read_line(stream, timeout):
    """Reads one line from a pipe, or returns None when none arrives in time."""
    data = b""
    deadline = time.monotonic() + timeout
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([stream], [], [], left)[0]:
            return None
        chunk = os.read(stream.fileno(), 1)
        if not chunk:
            return data
        data += chunk
    return data


def check_streaming(c, binary):
    # Each result arrives while the input is still open: output is flushed when input pauses.
    proc = subprocess.Popen([binary, "--batch"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, env=program_env(PL, language="en"))
    try:
        for line, want in ((b"1\tcal\tcentymetr\n", b"2,54\n"), (b"abc\tcal\tcal\n", b"\n"),
                           (b"3\tstopa\tcal\n", b"36\n")):
            proc.stdin.write(line)
            proc.stdin.flush()
            got = read_line(proc.stdout, 20)
            got = got if got is None else line_ends(got)
            c.check("streaming %r" % line, got == want, repr(got))
            if got != want:
                return
        proc.stdin.close()
        c.check("streaming: exit status", proc.wait(timeout=20) == 1)
        c.check("streaming: message", line_ends(proc.stderr.read()) ==
                "welmiar-cli: line 2: Could not convert variant of type (String) into type"
                " (Double)\n".encode())
    finally:
        proc.kill()
        proc.wait()


def main():
    binary = cli_path()
    c = Checker()
    check_mixed(c, binary)
    check_simple(c, binary)
    check_long_lines(c, binary)
    check_many_lines(c, binary)
    check_streaming(c, binary)
    c.finish()


if __name__ == "__main__":
    main()
