#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The command line speaks Polish where gettext would choose Polish (LANGUAGE,
LC_ALL, LC_MESSAGES, LANG) and English under C, with every kind of message
(the number rules', the unit names', its own usage, batch and I/O messages)
and --help; the numbers keep following the regional settings.

A test machine need not have the Polish locale: it is compiled from the C
library's locale sources into a folder of the test's own (LOCPATH)."""

import errno
import os
import subprocess
import sys
import tempfile

from cli_cases import Checker, cli_path, program_env
import pages

LENGTH = "  %s\n" % pages.line("Długość")
USAGE_PL = ("Użycie: welmiar-cli [--] WARTOŚĆ Z NA\n"
            "  lub:  welmiar-cli 'WARTOŚĆ Z [na] NA'\n"
            "  lub:  welmiar-cli --batch\n"
            "  lub:  welmiar-cli --list\n")
USAGE_EN = "Usage: welmiar-cli [--] VALUE FROM TO\n"


def polish_locale(folder):
    """A folder holding pl_PL.UTF-8 and pl_PL.ISO-8859-2 for LOCPATH, or None
    (and why)."""
    for charset in ("UTF-8", "ISO-8859-2"):
        done = subprocess.run(["localedef", "-i", "pl_PL", "-f", charset,
                               os.path.join(folder, "pl_PL." + charset)],
                              capture_output=True, text=True, timeout=120)
        # localedef warns (status 1) about things in the sources it does not need.
        if not os.path.isdir(os.path.join(folder, "pl_PL." + charset)):
            return None, done.stderr
    return folder, ""


def run(binary, env, args, stdin=b""):
    done = subprocess.run([binary] + args, input=stdin, capture_output=True,
                          env=program_env(None, **env), timeout=60)
    return done.returncode, done.stdout, done.stderr


def c_library_reason(env, number):
    """What the C library itself says of the error `number` under `env`
    (strerror, with LC_MESSAGES and LC_CTYPE from `env`), as text."""
    done = subprocess.run([sys.executable, "-c",
                           "import locale, os, sys\n"
                           "locale.setlocale(locale.LC_ALL, '')\n"
                           "print(os.strerror(int(sys.argv[1])))", str(number)],
                          capture_output=True, env=program_env(None, PYTHONIOENCODING="utf-8",
                                                               **env), timeout=60)
    return done.stdout.decode("utf-8").strip()


def check_system_reasons(c, binary, pl):
    """The messages that end with the C library's reason (strerror): a full
    disk, an unreadable standard input.  Under Polish settings the reason is
    the C library's Polish text with its letters ("urządzeniu", not
    "urz?dzeniu"), in UTF-8 like every other message whatever the character
    set of the locale; under C it is English."""
    english = {errno.ENOSPC: "No space left on device", errno.EBADF: "Bad file descriptor"}
    # (settings, environment, whether Polish)
    for name, env, polish in (
            ("Polish", dict(pl, LC_ALL="pl_PL.UTF-8"), True),
            ("Polish in ISO-8859-2", dict(pl, LC_ALL="pl_PL.ISO-8859-2"), True),
            ("Polish LANG", dict(pl, LANG="pl_PL.UTF-8"), True),
            ("C", {"LC_ALL": "C"}, False)):
        error = "błąd" if polish else "error"
        # (what, arguments, standard output or None for a closed standard
        # input, the program's words, the error)
        for what, args, stdout, said, number in (
                ("full disk", ["1", "metr", "cal"], "/dev/full",
                 "nie można zapisać wyjścia" if polish else "cannot write the output",
                 errno.ENOSPC),
                ("closed input", ["--batch"], None,
                 "nie można odczytać wejścia" if polish else "cannot read the input",
                 errno.EBADF)):
            if polish:
                reason = c_library_reason(env, number)
                c.check("%s: the C library's reason is Polish" % name,
                        not reason.isascii() and "?" not in reason, repr(reason))
            else:
                reason = english[number]
            if stdout:
                with open(stdout, "wb") as out:
                    done = subprocess.run([binary] + args, stdout=out, stderr=subprocess.PIPE,
                                          env=program_env(None, **env), timeout=60)
            else:
                # Standard input closed, as "<&-" in a shell leaves it.
                done = subprocess.run([binary] + args, stdin=subprocess.DEVNULL,
                                      stderr=subprocess.PIPE, env=program_env(None, **env),
                                      preexec_fn=lambda: os.close(0), timeout=60)
            c.expect("%s: %s" % (name, what), (done.returncode, b"", done.stderr), 3, "",
                     "welmiar-cli: %s: %s: %s\n" % (error, said, reason))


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

        check_system_reasons(c, binary, pl)
    c.finish()


if __name__ == "__main__":
    main()
