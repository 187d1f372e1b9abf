#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Single conversions that succeed: the result on standard output, exit 0."""

from cli_cases import Checker, cli_path, run

PL = "pl_PL.UTF-8"
C = "C"

# (locale, value, from, to, result)
CASES = [
    (PL, "2,5", "cal", "centymetr", "6,35"),
    (PL, "1", "metr", "cal", "39,3700787401575"),
    (PL, "2,5", "metr", "cal", "98,4251968503937"),
    (PL, "1", "cal", "mila lądowa", "1,57828282828283E-5"),
    (PL, "2,5", "stopa", "kilometr", "0,000762000000000001"),
    (PL, "-2,5", "mila lądowa", "cal", "-158400"),
    (PL, "  2,5  ", "cal", "centymetr", "6,35"),
    (PL, "2,5e-3", "kilometr", "metr", "2,5"),
    (PL, "2,5", "kilogram", "uncja", "88,1848834883682"),
    (PL, "2,5", "kilowatogodzina", "kilokaloria", "2150,02388915432"),
    (PL, "1", "kilokaloria na sekundę", "koń mechaniczny", "5,69241229262986"),
    (PL, "1", "sekunda", "doba", "1,15740740740741E-5"),
    (PL, "2,5", "metr na sekundę", "kilometr na godzinę", "8,99999999999999"),
    (PL, "0,5", "metr kwadratowy", "hektar", "5E-5"),
    (PL, "2,5", "gigabajt", "bajt", "2684354560"),
    (PL, "760", "milimetry słupa rtęci", "atmosfera", "1,00008224360556"),
    (PL, "2,5", "decymetr sześcienny", "galon", "0,549946105281683"),
    # The same unit twice: the value read with the regional settings and written back.
    (PL, "2,50", "metr", "metr", "2,5"),
    (PL, "1", "bit", "bit", "1"),
    (PL, "1e-400", "gram", "gram", "0"),
    # The Polish thousands separator (no-break space) is read on the same-unit path only.
    (PL, "1\u00a0000", "metr", "metr", "1000"),
    # The full stop is the separator of the C locale.
    (C, "2.5", "cal", "centymetr", "6.35"),
    (C, "1", "metr", "cal", "39.3700787401575"),
    (C, "2.50", "litr", "litr", "2.5"),
]

NOTICE = "welmiar-cli: Proszę używać przecinka zamiast kropki :)\n"


def main():
    binary = cli_path()
    c = Checker()
    for locale, value, source, target, result in CASES:
        # The notice asks for a comma only where the comma is the separator.
        notice = NOTICE if "." in value and locale == PL else ""
        c.expect("%s %r %s -> %s" % (locale, value, source, target),
                 run(binary, [value, source, target], locale), 0, result + "\n", notice)

    # A value starting with "-" is a value, not an option; "--" ends the options too.
    c.expect("negative value", run(binary, ["-1", "minuta", "sekunda"], PL), 0, "-60\n", "")
    c.expect("after --", run(binary, ["--", "-1", "minuta", "sekunda"], PL), 0, "-60\n", "")
    # Where the full stop separates thousands, a value with one still converts on
    # the same-unit path: the result, and the notice after it.
    c.expect("notice with a result", run(binary, ["1.000", "metr", "metr"], "de_DE.UTF-8"), 0,
             "1000\n", NOTICE)
    c.finish()


if __name__ == "__main__":
    main()
