#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Searches the menu entries of an installed tree as desktop menus do (GIO's
desktop entry search) and checks that the program is found by English words
and, in Polish, by Polish ones.
Usage: menu_search.py PREFIX DESKTOP_FILE   (run with Debian's python3, which has gi)"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sandbox import program_env  # noqa: E402

# (language, words that must find the program)
SEARCHES = [
    ("C.UTF-8", ["unit", "converter", "calculator", "mile", "inch", "kilogram", "pound",
                 "gallon", "horsepower", "byte", "pressure"]),
    ("pl_PL.UTF-8", ["przelicznik", "jednostki", "mila", "funt", "galon", "koń", "bajt",
                     "ciśnienie"]),
]

PROBE = """
import sys
from gi.repository import Gio
for word in sys.argv[2:]:
    found = [app for group in Gio.DesktopAppInfo.search(word) for app in group]
    print(word, sys.argv[1] in found)
"""


def main():
    share = os.path.join(sys.argv[1], "share")
    desktop_file = sys.argv[2]
    failures = 0
    for locale, words in SEARCHES:
        # Only the tree under test: no menu entries of the machine.
        env = program_env(locale, language=locale.split(".")[0], XDG_DATA_DIRS=share,
                          XDG_DATA_HOME=share)
        done = subprocess.run([sys.executable, "-c", PROBE, desktop_file] + words, env=env,
                              capture_output=True, text=True, timeout=60)
        if done.returncode != 0:
            print("FAIL the search could not run: %s" % done.stderr)
            return 1
        for line in done.stdout.splitlines():
            word, found = line.rsplit(" ", 1)
            if found != "True":
                failures += 1
                print("FAIL %s: '%s' does not find %s" % (locale, word, desktop_file))
    if failures:
        return 1
    print("found by every word")
    return 0


if __name__ == "__main__":
    sys.exit(main())
