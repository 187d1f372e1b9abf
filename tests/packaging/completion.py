#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Completes welmiar-cli command lines in an interactive bash, keystroke by
keystroke in a pseudo-terminal, with the completion and the program of an
installed tree, and checks the arguments the finished line gives.
Usage: completion.py PREFIX"""

import os
import pty
import select
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sandbox import program_env  # noqa: E402

PROMPT = b"@ready@ "

# (keys typed, arguments the line gives).  A shell function stands in for the
# program when the line runs and prints each argument in <...>; the completion
# itself calls the installed program.
CASES = [
    # A name with a space and a Polish letter, escaped with a backslash; in the
    # place of TO only units of the same page (Length has one "st...").
    ("welmiar-cli 1 mila\\ l\t st\t\n", ["1", "mila lądowa", "stopa"]),
    # Completion inside the quotes the word was opened with, which it closes.
    ('welmiar-cli 1 "mila l\t\n', ["1", "mila lądowa"]),
    ("welmiar-cli 1 'kilometr na\t\n", ["1", "kilometr na godzinę"]),
    # A Polish letter in what was typed; after --.
    ("welmiar-cli -- 2 prędkość\\ ś\t\n", ["--", "2", "prędkość światła"]),
    # "metr k" on the Length page is "kilometr", not "kilogram".
    ("welmiar-cli 1 metr k\t\n", ["1", "metr", "kilometr"]),
    # Two names start alike: the common part, escaped, and no more.
    ("welmiar-cli 1 mila\t\n", ["1", "mila "]),
    ("welmiar-cli --ver\t\n", ["--version"]),
]


def interact(prefix, keys, timeout=20):
    """Runs bash in a pseudo-terminal, types `keys` and returns what the
    terminal shows until the next prompt."""
    completion = os.path.join(prefix, "share/bash-completion/completions/welmiar-cli")
    pid, fd = pty.fork()
    if pid == 0:
        env = program_env("C.UTF-8", PATH=os.path.join(prefix, "bin") + ":/usr/bin:/bin",
                          HOME="/nonexistent", TERM="dumb", INPUTRC="/dev/null",
                          PS1=PROMPT.decode())
        os.execve("/bin/bash", ["bash", "--norc", "--noprofile", "-i"], env)
    shown = b""

    def until_prompt(count):
        nonlocal shown
        deadline = time.monotonic() + timeout
        while shown.count(PROMPT) < count and time.monotonic() < deadline:
            if select.select([fd], [], [], 0.2)[0]:
                try:
                    shown += os.read(fd, 4096)
                except OSError:
                    break
        return shown.count(PROMPT) >= count

    try:
        os.write(fd, b"source '%s'\n" % completion.encode())
        os.write(fd, b"welmiar-cli() { if [ \"$1\" = --list ]; then command welmiar-cli \"$@\";"
                     b" else printf '<%s>\\n' \"$@\"; fi; }\n")
        until_prompt(3)
        start = len(shown)
        for key in keys.encode():
            os.write(fd, bytes([key]))
            if key == ord("\t"):
                time.sleep(0.5)  # let the completion run before the next key
        until_prompt(4)
        return shown[start:].split(PROMPT)[0]
    finally:
        os.write(fd, b"exit\n")
        time.sleep(0.2)
        os.close(fd)
        os.waitpid(pid, 0)


def main():
    prefix = sys.argv[1]
    failures = 0
    for keys, wanted in CASES:
        shown = interact(prefix, keys).decode("utf-8", "replace").replace("\r", "")
        args = [line[1:-1] for line in shown.split("\n") if line.startswith("<")]
        line = shown.split("\n")[0]
        print("%-40r -> %s" % (keys, line))
        if args != wanted:
            failures += 1
            print("FAIL %r gives %r, wanted %r" % (keys, args, wanted))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
