# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs welmiar-cli with given arguments, environment and input, and compares
exit status, standard output and standard error exactly."""

import os
import subprocess
import sys

# The pages' lines (tests/support/pages.py) for the tests that name them, and
# the environment of the programs a test starts (tests/support/sandbox.py).
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sandbox import program_env  # noqa: E402  (found through the path above)


def cli_path():
    if len(sys.argv) != 2:
        sys.exit("usage: %s PATH-TO-welmiar-cli" % sys.argv[0])
    return sys.argv[1]


# The Windows build ends its lines with "\r\n".  With WELMIAR_CLI_CRLF=1 (the
# Windows check sets it, and passes a wrapper that starts the .exe under Wine
# as the program) every output line must end so, and is compared without
# the "\r".
CRLF = os.environ.get("WELMIAR_CLI_CRLF") == "1"
# The checks that need POSIX (a full disk device, a pipe closed under the
# program, help2man) are left out there.
POSIX = not CRLF


def line_ends(data):
    """The program's output with its line ends as on Linux; in CRLF mode a
    bare "\n" is kept visible so that the comparison fails."""
    if not CRLF:
        return data
    if data.count(b"\n") != data.count(b"\r\n"):
        return data + b"<a line ending in LF alone>"
    return data.replace(b"\r\n", b"\n")


def run(binary, args, locale, stdin=b"", timeout=60):
    """Runs the program under the given LC_ALL, its messages in English whether
    or not the machine has that locale; returns (status, stdout, stderr) as
    bytes.  test_language.py checks the messages in Polish."""
    done = subprocess.run([binary] + list(args), input=stdin, capture_output=True,
                          env=program_env(locale, language="en"), timeout=timeout)
    return done.returncode, line_ends(done.stdout), line_ends(done.stderr)


def as_bytes(text):
    return text if isinstance(text, bytes) else text.encode("utf-8")


class Checker:
    def __init__(self):
        self.failures = 0

    def expect(self, name, got, status, stdout, stderr):
        """Compares a run with the expected status and texts (str or bytes, exact)."""
        want = (status, as_bytes(stdout), as_bytes(stderr))
        if got != want:
            self.failures += 1
            print("FAIL %s" % name)
            for label, g, w in zip(("status", "stdout", "stderr"), got, want):
                if g != w:
                    shown = (lambda v: v[:400] + b"..." if isinstance(v, bytes) and len(v) > 400
                             else v)
                    print("  %s: got %r" % (label, shown(g)))
                    print("  %s: want %r" % (label, shown(w)))

    def check(self, name, condition, detail=""):
        if not condition:
            self.failures += 1
            print("FAIL %s %s" % (name, detail))

    def finish(self):
        if self.failures:
            print("%d failure(s)" % self.failures)
            sys.exit(1)
        print("all passed")
