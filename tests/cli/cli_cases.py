# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs welmiar-cli with given arguments, environment and input, and compares
exit status, standard output and standard error exactly."""

import os
import subprocess
import sys


def cli_path():
    if len(sys.argv) != 2:
        sys.exit("usage: %s PATH-TO-welmiar-cli" % sys.argv[0])
    return sys.argv[1]


def run(binary, args, locale, stdin=b"", timeout=60):
    """Runs the program under the given LC_ALL, its messages in English whether
    or not the machine has that locale; returns (status, stdout, stderr) as
    bytes.  test_language.py checks the messages in Polish."""
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": locale, "LANGUAGE": "en"}
    done = subprocess.run([binary] + list(args), input=stdin, capture_output=True, env=env,
                          timeout=timeout)
    return done.returncode, done.stdout, done.stderr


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
