#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The command line speaks Polish where gettext would choose Polish (LANGUAGE,
LC_ALL, LC_MESSAGES, LANG) and English under C, with every kind of message
(the number rules', the unit names', its own usage, batch and I/O messages)
and --help; the numbers keep following the regional settings.

A test machine need not have the Polish locale: it is compiled from the C
library's locale sources into a folder of the test's own (LOCPATH)."""

import os
import subprocess
import sys
import tempfile

from cli_cases import Checker, cli_path
import pages

LENGTH = "  %s\n" % pages.line("Długość")
USAGE_PL = ("Użycie: welmiar-cli [--] WARTOŚĆ Z NA\n"
            "  lub:  welmiar-cli 'WARTOŚĆ Z [na] NA'\n"
            "  lub:  welmiar-cli --batch\n"
            "  lub:  welmiar-cli --list\n")
USAGE_EN = "Usage: welmiar-cli [--] VALUE FROM TO\n"


def polish_locale(folder):
    """A folder holding pl_PL.UTF-8 for LOCPATH, or None (and why)."""
    done = subprocess.run(["localedef", "-i", "pl_PL", "-f", "UTF-8",
                           os.path.join(folder, "pl_PL.UTF-8")],
                          capture_output=True, text=True, timeout=120)
    # localedef warns (status 1) about things in the sources it does not need.
    if not os.path.isdir(os.path.join(folder, "pl_PL.UTF-8")):
        return None, done.stderr
    return folder, ""


def run(binary, env, args, stdin=b""):
    full = {"PATH": os.environ.get("PATH", "/usr/bin:/bin")}
    full.update(env)
    done = subprocess.run([binary] + args, input=stdin, capture_output=True, env=full,
                          timeout=60)
    return done.returncode, done.stdout, done.stderr


def main():
    binary = cli_path()
    c = Checker()
    with tempfile.TemporaryDirectory() as folder:
        locpath, why = polish_locale(folder)
        c.check("the Polish locale can be compiled (package locales)", locpath is not None, why)
        if locpath is None:
            c.finish()
        pl = {"LOCPATH": locpath}
        polish = [
            ("LANGUAGE=pl under C.UTF-8", {"LANGUAGE": "pl", "LC_ALL": "C.UTF-8"}),
            ("LC_ALL", dict(pl, LC_ALL="pl_PL.UTF-8")),
            ("LC_MESSAGES", dict(pl, LC_MESSAGES="pl_PL.UTF-8", LANG="C.UTF-8")),
            ("LANG", dict(pl, LANG="pl_PL.UTF-8")),
        ]
        english = [
            ("C", {"LC_ALL": "C"}),
            ("nothing set", {}),
            ("LANGUAGE=pl under C", {"LANGUAGE": "pl", "LC_ALL": "C"}),
            ("LC_ALL=C before LANG", dict(pl, LC_ALL="C", LANG="pl_PL.UTF-8")),
            ("LC_MESSAGES=C before LANG", dict(pl, LC_MESSAGES="C", LANG="pl_PL.UTF-8")),
            ("LANGUAGE=en", dict(pl, LANGUAGE="en", LC_ALL="pl_PL.UTF-8")),
            # A language without a catalogue.
            ("LANGUAGE=de", {"LANGUAGE": "de", "LC_ALL": "C.UTF-8"}),
        ]
        for name, env in polish + english:
            in_polish = (name, env) in polish
            unknown = ("welmiar-cli: nieznana jednostka „metrz” (czy chodziło o „metr”?)\n"
                       if in_polish
                       else "welmiar-cli: unknown unit 'metrz' (did you mean 'metr'?)\n") + LENGTH
            c.expect("%s: unknown unit" % name, run(binary, env, ["1", "metrz", "cm"]), 2, "",
                     unknown)
            status, out, err = run(binary, env, ["--help"])
            out = out.decode("utf-8")
            usage = USAGE_PL if in_polish else USAGE_EN
            bugs = "\nBłędy prosimy zgłaszać pod adresem: <" if in_polish else "\nReport bugs to: <"
            c.check("%s: --help" % name, status == 0 and err == b"" and out.startswith(usage)
                    and bugs in out, repr((status, out[:300], err)))
            if in_polish:
                c.check("%s: --help is all Polish" % name,
                        "Convert" not in out and "Options:" not in out, repr(out[:300]))

        # Each kind of message, in Polish, with Polish numbers.
        env = dict(pl, LC_ALL="pl_PL.UTF-8")
        fields = "welmiar-cli: wiersz %d: oczekiwano 3 pól WARTOŚĆ<TAB>Z<TAB>NA, %s\n"
        # (arguments, input, status, standard output, standard error)
        for args, stdin, status, out, err in [
            (["abc", "m", "cm"], b"", 1, "",
             "welmiar-cli: „abc” nie jest poprawną liczbą zmiennoprzecinkową\n"),
            (["1e308", "km", "mm"], b"", 1, "", "welmiar-cli: Przepełnienie zmiennoprzecinkowe\n"),
            (["1", "m", "kg"], b"", 2, "",
             "welmiar-cli: „m” (metr) i „kg” (kilogram) mierzą różne wielkości: Długość i Masa\n"
             + LENGTH + "  %s\n" % pages.line("Masa")),
            (["1 milim cm"], b"", 2, "", "welmiar-cli: nazwa „milim” jest niejednoznaczna: "),
            # The value is read with the Polish separator, and said so in Polish.
            (["2.5 cal na cm"], b"", 0, "6,35\n", "welmiar-cli: „2.5” odczytano jako „2,5”\n"),
            (["--lista"], b"", 2, "", "welmiar-cli: nieznana opcja „--lista”\n" + USAGE_PL),
            (["--list", "x"], b"", 2, "",
             "welmiar-cli: --list nie przyjmuje argumentów\n" + USAGE_PL),
            ([], b"", 2, "", "welmiar-cli: brak argumentów\n" + USAGE_PL),
            # The number of fields takes the form Polish gives it: 1 pole,
            # 2 pola, 5 pól.
            (["--batch"], b"abc\n1\tm\n\n1\t\t\t\tx\n1,5\tcal\tcm\n", 1, "\n\n\n\n3,81\n",
             fields % (1, "a jest 1 pole") + fields % (2, "a są 2 pola")
             + "welmiar-cli: wiersz 3: pusty wiersz; należy podać WARTOŚĆ<TAB>Z<TAB>NA\n"
             + fields % (4, "a jest 5 pól")),
            (["--batch"], b"1\tmetrz\tparsek\n", 1, "\n",
             "welmiar-cli: wiersz 1: nieznane jednostki „metrz” (czy chodziło o „metr”?) i „parsek” "
             "(welmiar-cli --list pokazuje wszystkie jednostki)\n"),
        ]:
            got = run(binary, env, args, stdin)
            if err.endswith("\n"):
                c.expect("Polish %r" % args, got, status, out, err)
            else:  # the beginning of a long message
                c.check("Polish %r" % args, got[:2] == (status, out.encode())
                        and got[2].decode("utf-8").startswith(err), repr(got))

        if os.path.exists("/dev/full"):
            with open("/dev/full", "wb") as full:
                done = subprocess.run([binary, "--list"], stdout=full, stderr=subprocess.PIPE,
                                      env=env, timeout=60)
            err = done.stderr.decode("utf-8")
            c.check("Polish output error", done.returncode == 3 and err.startswith(
                "welmiar-cli: błąd: nie można zapisać wyjścia: "), repr((done.returncode, err)))
    c.finish()


if __name__ == "__main__":
    main()
