#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a large --batch input: every ordered pair of units of every page
(each page and its units as `welmiar-cli --list` prints them), each with a
set of awkward values (overflow, exponents, negative numbers, long digit
strings, grouped digits, texts that are no number) and drawn ones.

  batch_cases.py LIST-FILE SEPARATOR [--drawn N] [--seed S] > input

SEPARATOR is the decimal separator the values are written with ("," or
"."); the other one appears too, as users type it.  The same arguments
always give the same lines."""

import argparse
import random
import sys

# Written with "," as the separator; SEPARATOR "." swaps "," and ".".
AWKWARD = [
    "0", "-0", "1", "-1", "2,5", "-2,5", "0,1", "0,3", "1,5e+10", "-3,75e-3", "1E308",
    "-1E308", "1,79769313486232E308", "1,7976931348623157E308", "9,99999999999999E307",
    "1E-308", "4,94065645841247E-324", "1E-400", "1E400", "-1E400", "1e4999", "1E15",
    "1E-4", "0,0001", "0,00001", "100000000000000", "999999999999999", "99999999999999,99",
    "123456789012345678901234567890", "0,000000000000000000000000001", "0,30000000000000004",
    "12345,6789", "-1E-5", "1\u00a0000", "1 000", "10\u00a0000,5", "1000\u00a0000", "+4",
    "\u22124", " 7 ", "2.5", "1.000", "abc", "", "1e", ",5", "5,", "inf", "nan", "0x10",
    "1,5,5", "3,14159265358979323846", "6,02214076E23", "-6,62607015E-34",
]


def swapped(text):
    return text.translate(str.maketrans(",.", ".,"))


def drawn_value(rng):
    """A value as a user or another program may write it."""
    kind = rng.randrange(4)
    if kind == 0:
        return str(rng.randint(-10**6, 10**6))
    if kind == 1:
        return ("%.*f" % (rng.randrange(0, 8), rng.uniform(-1e4, 1e4))).replace(".", ",")
    if kind == 2:
        mantissa = "%.*f" % (rng.randrange(0, 15), rng.uniform(-10, 10))
        return ("%sE%d" % (mantissa, rng.randint(-330, 320))).replace(".", ",")
    return repr(rng.random() * 10.0 ** rng.randint(-20, 20)).replace(".", ",")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("list_file")
    parser.add_argument("separator", choices=[",", "."])
    parser.add_argument("--drawn", type=int, default=12, help="drawn values for each pair")
    parser.add_argument("--seed", type=int, default=27)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    pages = []
    with open(args.list_file, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if not line:
                continue
            caption, units = line.split(": ", 1)
            pages.append(units.split(", "))
    if not pages:
        sys.exit("batch_cases.py: no pages in %s" % args.list_file)
    out = []
    for units in pages:
        for source in units:
            for target in units:
                values = AWKWARD + [drawn_value(rng) for _ in range(args.drawn)]
                for value in values:
                    if args.separator == ".":
                        value = swapped(value)
                    out.append("%s\t%s\t%s\n" % (value, source, target))
    # Units of different pages, and names that are no unit.
    out.append("1\t%s\t%s\n" % (pages[0][0], pages[1][0]))
    out.append("1\tnie-jednostka\t%s\n" % pages[0][0])
    sys.stdout.buffer.write("".join(out).encode("utf-8"))


if __name__ == "__main__":
    main()
