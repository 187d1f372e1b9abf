#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Unit names beyond the exact list entries (symbols, English names, letter
case, Polish letters, a unique beginning) and the one-argument query."""

from cli_cases import Checker, cli_path, run
import pages
from test_failures import LENGTH

PL = "pl_PL.UTF-8"
C = "C"
TIME = pages.line("Czas")
PRESSURE = pages.line("Ciśnienie")
MILIM = ("'milim' is ambiguous: milimetr (Długość), milimetr kwadratowy (Powierzchnia),"
         " milimetry słupa rtęci (Ciśnienie)")

# (locale, arguments, standard output); exit status 0, nothing on standard error.
CONVERSIONS = [
    (PL, ["2,5", "in", "cm"], "6,35\n"),
    (PL, ["1", "mila ladowa", "km"], "1,609344\n"),
    (PL, ["1", "Metr", "cal"], "39,3700787401575\n"),
    (PL, ["1", "MB", "Mb"], "8\n"),
    (PL, ["2,5", "kilowato", "kcal"], "2150,02388915432\n"),
    (PL, ["2,5 cal na cm"], "6,35\n"),
    (PL, ["2,5 cal->cm"], "6,35\n"),
    (PL, ["1 kilometr na godzinę na metr na sekundę"], "0,277777777777778\n"),
    (PL, ["-5 in in cm"], "-12,7\n"),
    # Polish as people write it: the locative after "w", the accusative
    # after "na", what people call a unit, letter case where it tells units apart.
    (PL, ["5 metrów w centymetrach"], "500\n"),
    (PL, ["1000 kg na tonę"], "1\n"),
    (PL, ["5 mil na km"], "8,04672\n"),
    (PL, ["1 dzień na minuty"], "1440\n"),
    (PL, ["1", "KB", "b"], "8192\n"),
    (PL, ["1", "Kb", "b"], "1024\n"),
]

# (locale, arguments, exit status, standard output, standard error)
OTHER_RUNS = [
    # The other separator in a one-argument query is read as the user's one.
    (PL, ["2.5 in to cm"], 0, "6,35\n", "welmiar-cli: '2.5' read as '2,5'\n"),
    # Where the full stop is the separator, nobody is asked for a comma.
    (C, ["2.5 in cm"], 0, "6.35\n", ""),
    (C, ["2,5 in to cm"], 0, "6.35\n", "welmiar-cli: '2,5' read as '2.5'\n"),
    # ... but not in VALUE FROM TO, which reads the value as the window does.
    (PL, ["2.5", "in", "cm"], 1, "",
     "welmiar-cli: Proszę używać przecinka zamiast kropki :)\n"
     "welmiar-cli: '2.5' is not a valid floating point value\n"),
    (PL, ["abc in cm"], 1, "", "welmiar-cli: 'abc' is not a valid floating point value\n"),
    (PL, ["1", "milim", "cm"], 2, "", "welmiar-cli: %s\n" % MILIM),
    (PL, ["1 milim na cm"], 2, "", "welmiar-cli: %s\n" % MILIM),
    # The value is mentioned only when the units are found.
    (PL, ["2.5 milim na cm"], 2, "", "welmiar-cli: %s\n" % MILIM),
    # A name of a unit no page has is refused, not read by its beginning.
    (PL, ["1 at na Pa"], 2, "",
     "welmiar-cli: 'at' is the technical atmosphere (98066.5 Pa), which no page has; the nearest"
     " unit is 'atm' (atmosfera)\n  %s\n" % PRESSURE),
    (PL, ["1", "km", "h"], 2, "",
     "welmiar-cli: 'km' (kilometr) and 'h' (godzina) measure different quantities:"
     " Długość and Czas\n  %s\n  %s\n" % (LENGTH, TIME)),
    (PL, ["1 metrz na cal"], 2, "", "welmiar-cli: unknown unit 'metrz' (did you mean 'metr'?)\n  %s\n" % LENGTH),
    # One word is no query: the usage as before.
    (PL, ["2,5cal"], 2, "", None),
]


def main():
    binary = cli_path()
    c = Checker()
    for locale, args, stdout in CONVERSIONS:
        c.expect("%s %r" % (locale, args), run(binary, args, locale), 0, stdout, "")
    for locale, args, status, stdout, stderr in OTHER_RUNS:
        got = run(binary, args, locale)
        if stderr is None:
            c.check("usage %r" % args, got[0] == status and got[2].startswith(
                b"welmiar-cli: expected VALUE FROM TO\nUsage:"), repr(got))
        else:
            c.expect("%s %r" % (locale, args), got, status, stdout, stderr)

    # Every page: the query with symbols gives what the exact names give.
    pairs = [("2,5", "in", "cm", "cal", "centymetr"), ("3", "lb", "kg", "funt", "kilogram"),
             ("7", "kWh", "J", "kilowatogodzina", "dżul"), ("1", "hp", "W", "koń mechaniczny", "wat"),
             ("90", "min", "h", "minuta", "godzina"), ("1", "c", "mph", "prędkość światła",
                                                      "mila na godzinę"),
             ("2", "ha", "m²", "hektar", "metr kwadratowy"), ("1", "GB", "kb", "gigabajt", "kilobit"),
             ("1", "atm", "hPa", "atmosfera", "hektopascal"), ("1", "gal", "ml", "galon", "mililitr")]
    for value, a, b, exact_a, exact_b in pairs:
        exact = run(binary, [value, exact_a, exact_b], PL)
        c.check("exact %s %s %s" % (value, exact_a, exact_b), exact[0] == 0, repr(exact))
        c.expect("query %s %s %s" % (value, a, b), run(binary, ["%s %s na %s" % (value, a, b)], PL),
                 *exact)

    # --batch takes the same names; an ambiguous one is said so on its line.
    got = run(binary, ["--batch"], PL, stdin="2,5\tin\tcm\n1\tmilim\tcm\n".encode())
    c.expect("batch", got, 1, "6,35\n\n", "welmiar-cli: line 2: %s\n" % MILIM)
    c.finish()


if __name__ == "__main__":
    main()
