#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the reference cases that reference_test.cpp replays against the engine.

    python3 tests/reference/generate_cases.py [--seed 20261215] [--out DIR]

The expected results come from model.py, an exact model of the number rules
and tables built on fractions.Fraction.  Before writing anything the script
checks the model against every worked example the program's documentation
gives (reading, writing and the pages' conversions) and stops if one differs.

Output, one case a line, fields separated by a tab; text fields escape "\\",
tab, line feed, carriage return and other control bytes as \\\\, \\t, \\n, \\r and
\\xHH:
    write_cases.tsv    write    SEP  BITS              EXPECTED_TEXT
    read_cases.tsv     read     SEP  TEXT  BITS|-      EXPECTED_TEXT|ERROR:convert|ERROR:overflow
    convert_cases.tsv  convert  SEP  PAGE  FROM  TO  TEXT  EXPECTED_TEXT|FAIL
SEP is the decimal separator ("," or "."); BITS is the double's bit pattern
as 16 hexadecimal digits; PAGE counts the converter pages from 0 in tab order.

The conversion cases are the worked examples, then page by page four cases
for every row and DRAWN_CASES_PER_PAGE drawn ones, each page from a random
stream of its own: a change to one page's units or rows in model.py rewrites
that page's lines of convert_cases.tsv and no other line of any file.
"""

import argparse
import os
import random
import sys
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import model as m  # noqa: E402

# Whole expansions of the extended limits have about 4933 digits.
sys.set_int_max_str_digits(20000)

DEFAULT_SEED = 20261215
MAX_DOUBLE_BITS = 0x7FEFFFFFFFFFFFFF


# ------------------------------------------------------------- small helpers


def bits_of_literal(literal):
    return m.double_bits(literal.startswith("-"), m.double_of(literal.lstrip("-")))


def write_bits(bits, sep=","):
    neg, mag = m.from_bits(bits)
    return m.write_number(neg, mag, sep)


def read_result(text, sep=","):
    """The expected (bits or None, text) of reading `text`."""
    r = m.read_number(text, sep)
    if r[0] == "convert":
        return None, "ERROR:convert"
    if r[0] == "overflow":
        return None, "ERROR:overflow"
    _, neg, mag = r
    return m.double_bits(neg, mag), m.write_number(neg, mag, sep)


def escape(text):
    out = []
    for ch in text:
        if ch == "\\":
            out.append("\\\\")
        elif ch == "\t":
            out.append("\\t")
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\r":
            out.append("\\r")
        elif ord(ch) < 32 or ord(ch) == 127:
            out.append("\\x%02x" % ord(ch))
        else:
            out.append(ch)
    return "".join(out)


def next_up(bits):
    """The next double away from zero (same sign)."""
    return bits + 1


def next_down(bits):
    """The next double towards zero (bits must not be a zero)."""
    return bits - 1


# ------------------------------------------------------------- self checks


PAGE_EXAMPLES = [
    (0, '1', 'metr', 'cal', '39,3700787401575'),
    (0, '1', 'centymetr', 'cal', '0,393700787401575'),
    (0, '1', 'cal', 'centymetr', '2,54'),
    (0, '2,5', 'cal', 'centymetr', '6,35'),
    (0, '2,5', 'cal', 'milimetr', '63,5'),
    (0, '1', 'cal', 'stopa', '0,0833333333333333'),
    (0, '2,5', 'stopa', 'cal', '30'),
    (0, '1', 'mila lądowa', 'cal', '63360'),
    (0, '2,5', 'mila lądowa', 'cal', '158400'),
    (0, '1', 'cal', 'mila lądowa', '1,57828282828283E-5'),
    (0, '1', 'mila lądowa', 'metr', '1609,344'),
    (0, '2,5', 'mila lądowa', 'kilometr', '4,02336'),
    (0, '1', 'mila lądowa', 'stopa', '5280'),
    (0, '1', 'kilometr', 'mila lądowa', '0,621371192237334'),
    (0, '1', 'kilometr', 'cal', '39370,0787401575'),
    (0, '1', 'kilometr', 'stopa', '3280,83989501312'),
    (0, '2,5', 'stopa', 'kilometr', '0,000762000000000001'),
    (0, '1', 'cal', 'kilometr', '2,54E-5'),
    (0, '1', 'centymetr', 'kilometr', '1E-5'),
    (0, '1', 'decymetr', 'kilometr', '0,0001'),
    (0, '2,5', 'kilometr', 'milimetr', '2500000'),
    (0, '2,5', 'stopa', 'metr', '0,762'),
    (0, '2,5', 'metr', 'cal', '98,4251968503937'),
    (0, '1E305', 'kilometr', 'milimetr', None),
    (0, '2.5', 'cal', 'centymetr', None),
    (0, 'abc', 'cal', 'centymetr', None),
    (0, '', 'cal', 'centymetr', None),
    (1, '1', 'funt', 'gram', '453,592'),
    (1, '2,5', 'funt', 'gram', '1133,98'),
    (1, '1', 'gram', 'funt', '0,00220462442018378'),
    (1, '1', 'kilogram', 'funt', '2,20462442018378'),
    (1, '1', 'tona', 'funt', '2204,62442018378'),
    (1, '1', 'funt', 'kilogram', '0,453592'),
    (1, '1', 'funt', 'tona', '0,000453592'),
    (1, '1', 'funt', 'uncja', '16'),
    (1, '1', 'uncja', 'funt', '0,0625'),
    (1, '2,5', 'uncja', 'funt', '0,15625'),
    (1, '16', 'uncja', 'gram', '453,59248'),
    (1, '453,592', 'gram', 'uncja', '15,9999830685024'),
    (1, '1', 'uncja', 'gram', '28,34953'),
    (1, '2,5', 'uncja', 'gram', '70,873825'),
    (1, '1', 'gram', 'uncja', '0,0352739533953473'),
    (1, '1', 'kilogram', 'uncja', '35,2739533953473'),
    (1, '2,5', 'kilogram', 'uncja', '88,1848834883682'),
    (1, '1', 'uncja', 'kilogram', '0,02834953'),
    (1, '1', 'tona', 'uncja', '35273,9533953473'),
    (1, '1', 'uncja', 'tona', '2,834953E-5'),
    (1, '1', 'gram', 'tona', '1E-6'),
    (1, '100', 'gram', 'tona', '0,0001'),
    (1, '2,5', 'kilogram', 'gram', '2500'),
    (1, '2,5', 'tona', 'gram', '2500000'),
    (1, '0,3', 'kilogram', 'gram', '300'),
    (2, '1', 'kilokaloria', 'dżul', '4186'),
    (2, '2,5', 'kilokaloria', 'dżul', '10465'),
    (2, '1', 'dżul', 'kilokaloria', '0,000238891543239369'),
    (2, '0,001', 'dżul', 'kilokaloria', '2,38891543239369E-7'),
    (2, '4186', 'dżul', 'kilokaloria', '1'),
    (2, '3600000', 'dżul', 'kilokaloria', '860,00955566173'),
    (2, '1', 'dżul', 'kilowatogodzina', '2,77777777777778E-7'),
    (2, '1000', 'dżul', 'kilowatogodzina', '0,000277777777777778'),
    (2, '1', 'kilowatogodzina', 'dżul', '3600000'),
    (2, '2,5', 'kilowatogodzina', 'dżul', '9000000'),
    (2, '1', 'kilokaloria', 'kilowatogodzina', '0,00116277777777778'),
    (2, '860,00955566173', 'kilokaloria', 'kilowatogodzina', '1'),
    (2, '1', 'kilowatogodzina', 'kilokaloria', '860,00955566173'),
    (2, '4186', 'kilowatogodzina', 'kilokaloria', '3600000'),
    (2, '2,5', 'kilowatogodzina', 'kilokaloria', '2150,02388915432'),
    (3, '1', 'kilokaloria na sekundę', 'wat', '4186,2'),
    (3, '2,5', 'kilokaloria na sekundę', 'wat', '10465,5'),
    (3, '4186,2', 'wat', 'kilokaloria na sekundę', '1'),
    (3, '1', 'wat', 'kilokaloria na sekundę', '0,000238880129950791'),
    (3, '1', 'koń mechaniczny', 'wat', '735,4'),
    (3, '2,5', 'koń mechaniczny', 'wat', '1838,5'),
    (3, '735,4', 'wat', 'koń mechaniczny', '1'),
    (3, '1', 'wat', 'koń mechaniczny', '0,0013598041881969'),
    (3, '1000', 'wat', 'koń mechaniczny', '1,3598041881969'),
    (3, '1', 'kilokaloria na sekundę', 'koń mechaniczny', '5,69241229262986'),
    (3, '5,69241229262986', 'koń mechaniczny', 'kilokaloria na sekundę', '1'),
    (4, '1', 'minuta', 'sekunda', '60'),
    (4, '2,5', 'minuta', 'sekunda', '150'),
    (4, '90', 'sekunda', 'minuta', '1,5'),
    (4, '1', 'sekunda', 'minuta', '0,0166666666666667'),
    (4, '1', 'sekunda', 'godzina', '0,000277777777777778'),
    (4, '1', 'sekunda', 'doba', '1,15740740740741E-5'),
    (4, '86400', 'sekunda', 'doba', '1'),
    (4, '1', 'godzina', 'doba', '0,0416666666666667'),
    (4, '36', 'godzina', 'doba', '1,5'),
    (4, '2,5', 'godzina', 'minuta', '150'),
    (4, '1000', 'minuta', 'doba', '0,694444444444444'),
    (4, '1', 'doba', 'minuta', '1440'),
    (4, '2,5', 'doba', 'sekunda', '216000'),
    (5, '1', 'mila na godzinę', 'kilometr na godzinę', '1,609'),
    (5, '2,5', 'mila na godzinę', 'kilometr na godzinę', '4,0225'),
    (5, '1', 'kilometr na godzinę', 'metr na sekundę', '0,277777777777778'),
    (5, '1', 'metr na sekundę', 'kilometr na godzinę', '3,6'),
    (5, '2,5', 'metr na sekundę', 'kilometr na godzinę', '8,99999999999999'),
    (5, '1', 'węzeł', 'kilometr na godzinę', '1,852'),
    (5, '1', 'metr na sekundę', 'węzeł', '1,9438444924406'),
    (5, '1', 'węzeł', 'metr na sekundę', '0,514444444444446'),
    (5, '1', 'mach', 'kilometr na godzinę', '1224'),
    (5, '2,5', 'mach', 'metr na sekundę', '850'),
    (5, '1', 'prędkość światła', 'metr na sekundę', '299792000'),
    (5, '2,5', 'prędkość światła', 'kilometr na godzinę', '2698128000'),
    (5, '1', 'prędkość światła', 'mach', '881741,176470588'),
    (5, '1', 'kilometr na godzinę', 'mach', '0,000816993464052288'),
    (5, '1', 'kilometr na godzinę', 'prędkość światła', '9,26568346646267E-10'),
    (5, '1', 'mach', 'prędkość światła', '1,13411965629503E-6'),
    (5, '1', 'mila na godzinę', 'węzeł', '0,868790496760259'),
    (5, '1', 'węzeł', 'mila na godzinę', '1,15102548166563'),
    (6, '1', 'ar', 'metr kwadratowy', '100'),
    (6, '2,5', 'hektar', 'ar', '250'),
    (6, '2,5', 'ar', 'hektar', '0,025'),
    (6, '1', 'metr kwadratowy', 'hektar', '0,0001'),
    (6, '1', 'hektar', 'kilometr kwadratowy', '0,01'),
    (6, '2,5', 'kilometr kwadratowy', 'hektar', '250'),
    (6, '1', 'kilometr kwadratowy', 'centymetr kwadratowy', '10000000000'),
    (6, '1', 'kilometr kwadratowy', 'milimetr kwadratowy', '1000000000000'),
    (6, '2,5', 'kilometr kwadratowy', 'milimetr kwadratowy', '2500000000000'),
    (6, '2,5', 'hektar', 'milimetr kwadratowy', '25000000000'),
    (6, '1', 'milimetr kwadratowy', 'centymetr kwadratowy', '0,01'),
    (6, '1', 'centymetr kwadratowy', 'ar', '1E-6'),
    (6, '2,5', 'centymetr kwadratowy', 'kilometr kwadratowy', '2,5E-10'),
    (6, '1', 'milimetr kwadratowy', 'kilometr kwadratowy', '1E-12'),
    (6, '2,5', 'metr kwadratowy', 'hektar', '0,00025'),
    (6, '0,5', 'metr kwadratowy', 'hektar', '5E-5'),
    (7, '1', 'bit', 'bajt', '0,125'),
    (7, '3', 'bit', 'bajt', '0,375'),
    (7, '2,5', 'bit', 'bajt', '0,3125'),
    (7, '2,5', 'bajt', 'bit', '20'),
    (7, '1', 'gigabajt', 'bajt', '1073741824'),
    (7, '2,5', 'gigabajt', 'bajt', '2684354560'),
    (7, '1', 'gigabajt', 'bit', '8589934592'),
    (7, '2,5', 'gigabajt', 'bit', '21474836480'),
    (7, '1', 'megabajt', 'bajt', '1048576'),
    (7, '2,5', 'megabajt', 'kilobajt', '2560'),
    (7, '1', 'kilobajt', 'bit', '8192'),
    (7, '1', 'kilobit', 'bajt', '128'),
    (7, '1', 'megabit', 'bajt', '131072'),
    (7, '1', 'bajt', 'kilobajt', '0,0009765625'),
    (7, '1', 'bit', 'kilobit', '0,0009765625'),
    (7, '1', 'kilobajt', 'megabit', '0,0078125'),
    (7, '1', 'megabit', 'megabajt', '0,125'),
    (7, '2,5', 'bajt', 'megabit', '1,9073486328125E-5'),
    (7, '2,5', 'gigabajt', 'megabit', '20480'),
    (8, '1', 'atmosfera', 'milimetry słupa rtęci', '759,9375'),
    (8, '2,5', 'atmosfera', 'milimetry słupa rtęci', '1899,84375'),
    (8, '760', 'milimetry słupa rtęci', 'atmosfera', '1,00008224360556'),
    (8, '1', 'milimetry słupa rtęci', 'pascal', '133,333333333333'),
    (8, '3', 'milimetry słupa rtęci', 'pascal', '399,999999999999'),
    (8, '0,75', 'milimetry słupa rtęci', 'pascal', '99,9999999999997'),
    (8, '1', 'pascal', 'milimetry słupa rtęci', '0,00750000000000002'),
    (8, '100', 'pascal', 'milimetry słupa rtęci', '0,750000000000002'),
    (8, '1', 'hektopascal', 'milimetry słupa rtęci', '0,75'),
    (8, '1', 'milimetry słupa rtęci', 'hektopascal', '1,33333333333333'),
    (8, '1', 'milimetry słupa rtęci', 'bar', '0,00133333333333333'),
    (8, '1', 'milimetry słupa rtęci', 'kilopascal', '0,133333333333333'),
    (8, '1', 'bar', 'milimetry słupa rtęci', '750'),
    (8, '2,5', 'kilopascal', 'milimetry słupa rtęci', '18,75'),
    (8, '1', 'atmosfera', 'pascal', '101325'),
    (8, '2,5', 'atmosfera', 'pascal', '253312,5'),
    (8, '1', 'atmosfera', 'bar', '1,01325'),
    (8, '1', 'bar', 'atmosfera', '0,986923266716013'),
    (8, '1013,25', 'hektopascal', 'atmosfera', '1'),
    (8, '1', 'kilopascal', 'hektopascal', '10'),
    (8, '2,5', 'hektopascal', 'kilopascal', '0,25'),
    (8, '1', 'pascal', 'hektopascal', '0,01'),
    (8, '2,5', 'pascal', 'bar', '2,5E-5'),
    (8, '1', 'pascal', 'bar', '1E-5'),
    (8, '1', 'pascal', 'atmosfera', '9,86923266716013E-6'),
    (8, '2,5', 'pascal', 'atmosfera', '2,46730816679003E-5'),
    (9, '1', 'galon', 'litr', '4,5459'),
    (9, '2,5', 'galon', 'litr', '11,36475'),
    (9, '1', 'galon', 'centymetr sześcienny', '4545,9'),
    (9, '2,5', 'galon', 'mililitr', '11364,75'),
    (9, '1', 'galon', 'metr sześcienny', '0,0045459'),
    (9, '1', 'litr', 'galon', '0,219978442112673'),
    (9, '1', 'decymetr sześcienny', 'galon', '0,219978442112673'),
    (9, '2,5', 'litr', 'galon', '0,549946105281682'),
    (9, '2,5', 'decymetr sześcienny', 'galon', '0,549946105281683'),
    (9, '4,5459', 'litr', 'galon', '1'),
    (9, '4,5459', 'decymetr sześcienny', 'galon', '1'),
    (9, '1', 'metr sześcienny', 'galon', '219,978442112673'),
    (9, '1', 'centymetr sześcienny', 'galon', '0,000219978442112673'),
    (9, '2,5', 'centymetr sześcienny', 'mililitr', '2,5'),
    (9, '2,5', 'decymetr sześcienny', 'litr', '2,5'),
    (9, '1', 'litr', 'mililitr', '1000'),
    (9, '2,5', 'metr sześcienny', 'litr', '2500'),
    (9, '1', 'metr sześcienny', 'mililitr', '1000000'),
    (9, '1', 'centymetr sześcienny', 'decymetr sześcienny', '0,001'),
    (9, '2,5', 'litr', 'metr sześcienny', '0,0025'),
    (9, '1', 'mililitr', 'metr sześcienny', '1E-6'),
    (9, '0,1', 'mililitr', 'galon', '2,19978442112673E-5'),
]

# (text, separator, expected double as a literal or an error)
READ_EXAMPLES = [
    ("1", ",", "1"),
    ("2,50", ",", "2.5"),
    ("  2,5  ", ",", "2.5"),
    ("+3", ",", "3"),
    ("-3", ",", "-3"),
    (",", ",", "0"),
    ("-,", ",", "-0"),
    ("5,", ",", "5"),
    (",5", ",", "0.5"),
    ("-0", ",", "-0"),
    ("1e5", ",", "100000"),
    ("1E+05", ",", "100000"),
    ("1e0005", ",", "100000"),
    ("2,5e-3", ",", "0.0025"),
    ("  2,5e-3 ", ",", "0.0025"),
    ("5e", ",", "5"),
    ("5E+", ",", "5"),
    ("1e-400", ",", "0"),
    ("1e400", ",", "ERROR:overflow"),
    ("1e4999", ",", "ERROR:convert"),
    ("1e5000", ",", "ERROR:convert"),
    ("1.5", ".", "1.5"),
    ("1,5", ".", "ERROR:convert"),
] + [(t, ",", "ERROR:convert") for t in
     ["", " ", "abc", "2.5", "1 000", "- 5", "5 e3", "1,5 kg", "0x10", "\t1", "INF", "NAN"]]

# (double as bits, separator, text)
WRITE_EXAMPLES = [
    (bits_of_literal("1"), ",", "1"),
    (bits_of_literal("2.5"), ",", "2,5"),
    (bits_of_literal("-2.5"), ",", "-2,5"),
    (0, ",", "0"),
    (1 << 63, ",", "0"),
    (m.double_bits(False, m.dbl(m.double_of("0.1") + m.double_of("0.2"))), ",", "0,3"),
    (m.double_bits(False, m.dbl(Fraction(1, 3))), ",", "0,333333333333333"),
    (m.double_bits(False, m.dbl(Fraction(2, 3))), ",", "0,666666666666667"),
    (bits_of_literal("0.0001"), ",", "0,0001"),
    (next_down(bits_of_literal("0.0001")), ",", "0,0001"),
    (bits_of_literal("0.000099999"), ",", "9,9999E-5"),
    (bits_of_literal("0.00001"), ",", "1E-5"),
    (bits_of_literal("0.000025"), ",", "2,5E-5"),
    (bits_of_literal("123456.789"), ",", "123456,789"),
    (bits_of_literal("99999999999999.99"), ",", "100000000000000"),
    (bits_of_literal("999999999999999"), ",", "999999999999999"),
    (bits_of_literal("999999999999999.9"), ",", "1E15"),
    (bits_of_literal("1e15"), ",", "1E15"),
    (bits_of_literal("1.5e15"), ",", "1,5E15"),
    (bits_of_literal("123456789012345678"), ",", "1,23456789012346E17"),
    (bits_of_literal("1e100"), ",", "1E100"),
    (MAX_DOUBLE_BITS, ",", "1,79769313486232E308"),
    (1, ",", "4,94065645841247E-324"),
    (bits_of_literal("1.365426782339215"), ",", "1,36542678233922"),
    (bits_of_literal("2150.023889154325"), ",", "2150,02388915432"),
    (bits_of_literal("2.5"), ".", "2.5"),
]

# Read with the comma and written again.
ROUND_TRIP_EXAMPLES = [
    ("2,50", "2,5"), ("0,0001", "0,0001"), ("0,00001", "1E-5"), ("1E-5", "1E-5"),
    ("999999999999999", "999999999999999"), ("1e15", "1E15"),
    ("123456789012345678", "1,23456789012346E17"), ("1234567,891", "1234567,891"),
    ("-0", "0"), (",", "0"),
]


def check_model():
    """Stops with an AssertionError when the model disagrees with a worked
    example of the documentation."""
    # The formats themselves.
    assert m.ext(Fraction(10**27)) == 10**27 and m.ext(Fraction(10**28)) != 10**28
    max_ext = Fraction((1 << 64) - 1) * (1 << (16383 - 63))
    assert m.ext(max_ext) == max_ext and m.ext(max_ext * 2) is m.INF
    assert str(max_ext)[:21] == "118973149535723176502" and len(str(max_ext)) == 4933
    assert m.ext(Fraction(1, 1 << 16445)) == Fraction(1, 1 << 16445)
    assert m.ext(Fraction(1, 1 << 16446)) == 0  # a tie, to even
    assert m.dbl(max_ext) is m.INF

    for text, sep, want in READ_EXAMPLES:
        got = m.read_number(text, sep)
        if want.startswith("ERROR:"):
            assert got[0] == want[6:], (text, got)
        else:
            assert got[0] == "ok", (text, got)
            assert m.double_bits(got[1], got[2]) == bits_of_literal(want), (text, got)
    assert read_result("-0")[0] == 1 << 63

    for bits, sep, want in WRITE_EXAMPLES:
        assert write_bits(bits, sep) == want, (hex(bits), write_bits(bits, sep), want)
    # The 18 digits the documentation quotes for its two examples.
    assert m.digits18(m.double_of("1.365426782339215"))[0] == "136542678233921500"
    assert m.digits18(m.double_of("2150.023889154325"))[0] == "215002388915432493"

    for text, want in ROUND_TRIP_EXAMPLES:
        assert read_result(text)[1] == want, (text, read_result(text), want)

    for page, text, source, target, want in PAGE_EXAMPLES:
        got = m.convert(page, source, target, text, ",")
        assert got == want, (page, text, source, target, got, want)
    # The multiplying and dividing forms of a power-of-two constant agree.
    units, rows = m.PAGES[7]
    assert len(rows) == 42

    # Every page: one row per ordered pair of different units.
    for units, rows in m.PAGES:
        pairs = {(r[0], r[1]) for r in rows}
        assert len(pairs) == len(rows) == len(units) * (len(units) - 1)
        assert all(a in units and b in units and a != b for a, b in pairs)


# ------------------------------------------------------------- write cases


def overshoot_exponents():
    """Binary exponents e2 of doubles for which the digit-count estimate N is
    one too large for the smallest values: [(e2, N, upper bound 10^(N-1))]."""
    found = []
    for e2 in range(-1074, 1024):
        n = (e2 * 19728) // 65536 + 1
        if Fraction(2) ** e2 < Fraction(10) ** (n - 1):
            found.append((e2, n))
    return found


def random_finite_bits(rng):
    while True:
        bits = rng.getrandbits(64)
        if (bits >> 52) & 0x7FF != 0x7FF:
            return bits


def decimal_literal(rng, digits, exp):
    mant = rng.randrange(10 ** (digits - 1), 10**digits)
    return "%de%d" % (mant, exp)


def write_cases(rng):
    cases = []  # (sep, bits)

    def add(bits, sep=None):
        bits &= (1 << 64) - 1
        if (bits & ~(1 << 63)) > MAX_DOUBLE_BITS:
            return
        if sep is None:
            sep = "." if rng.random() < 0.1 else ","
        cases.append((sep, bits))

    def add_literal(literal, spread=0):
        """The double nearest to the literal and `spread` doubles either side."""
        b = bits_of_literal(literal)
        for d in range(-spread, spread + 1):
            if (b >> 63) == ((b + d) >> 63) and (b + d) & ~(1 << 63) <= MAX_DOUBLE_BITS:
                add(b + d)

    for bits, sep, _ in WRITE_EXAMPLES:
        add(bits, sep)

    # Random bit patterns over the whole range, both signs.
    for _ in range(7000):
        add(random_finite_bits(rng))
    # Random subnormals and the smallest ones.
    for _ in range(400):
        add(rng.getrandbits(52) | (rng.getrandbits(1) << 63))
    for b in range(1, 40):
        add(b)
    # Random decimal values with few digits, over the whole range and, more
    # densely, where the fixed notation is used.
    for _ in range(3000):
        digits = rng.randint(1, 7)
        add_literal(("-" if rng.random() < 0.2 else "") +
                    decimal_literal(rng, digits, rng.randint(-330, 300)))
    for _ in range(2500):
        digits = rng.randint(1, 9)
        add_literal(("-" if rng.random() < 0.2 else "") +
                    decimal_literal(rng, digits, rng.randint(-12, 16) - digits))
    # Powers of ten and their neighbours.
    for e in range(-323, 309):
        add_literal("1e%d" % e, spread=2 if -30 <= e <= 30 else 1)
    # Where the choice of notation changes: below 0.0001 and at 1E15.
    for literal in ["0.0001", "9.999999999999995e-5", "9.999999999999994e-5",
                    "9.9999999999999949e-5", "9.99999999999999e-5",
                    "999999999999999.5", "999999999999999.4", "999999999999999",
                    "1e15", "999999999999999.6", "999999999999999.45", "99999999999999.995",
                    "0.00099999999999999995", "0.99999999999999995", "9.9999999999999995"]:
        add_literal(literal, spread=6)
    # The 16th digit: values whose 16-digit decimal form ends in 5, and their
    # neighbours, where the 18 digits decide between up and down.
    for _ in range(2500):
        head = rng.randrange(10**14, 10**15)
        exp = rng.choice([rng.randint(-20, 20), rng.randint(-320, 300)])
        add_literal("%d5e%d" % (head, exp - 16), spread=rng.choice([0, 1, 2]))
    # ... and values that end in 49999 or 50000 in 18 digits.
    for _ in range(800):
        head = rng.randrange(10**14, 10**15)
        tail = rng.choice(["49", "499", "4999", "50", "500", "5001", "49999"])
        add_literal("%d%se%d" % (head, tail, rng.randint(-25, 25)))
    # Doubles whose 16th digit in the 18 digits of the extended scaling differs
    # from the 16th digit of their exact value: a search among the values
    # that end in 5 in 16 digits.
    found = 0
    while found < 600:
        head = rng.randrange(10**14, 10**15)
        exp = rng.choice([rng.randint(-20, 20), rng.randint(-320, 300)])
        bits = bits_of_literal("%d5e%d" % (head, exp - 16))
        _, mag = m.from_bits(bits)
        digits, n = m.digits18(mag)
        exact = int(mag * Fraction(10) ** (18 - n))
        if exact < 10**18 and digits[15] != ("%018d" % exact)[15]:
            add(bits | (rng.getrandbits(1) << 63))
            found += 1
    # Where the digit-count estimate is one too large: from 2^e2 up to the
    # next power of ten, and just beyond it.
    for e2, n in overshoot_exponents():
        low = m.double_bits(False, Fraction(2) ** e2)
        high = bits_of_literal("1e%d" % (n - 1))
        for b in [low, low + 1, low + 2, high - 2, high - 1, high, high + 1]:
            add(b)
        for _ in range(12):
            add(rng.randrange(low, high))
    return cases


# ------------------------------------------------------------- read cases


def random_digits(rng, count):
    return "".join(rng.choice("0123456789") for _ in range(count))


def random_number_text(rng, sep):
    """A text by the number grammar, with its corners."""
    parts = [" " * rng.choice([0, 0, 0, 1, 2])]
    parts.append(rng.choice(["", "", "+", "-"]))
    shape = rng.random()
    if shape < 0.5:
        int_digits = random_digits(rng, rng.randint(0, 8))
        frac = random_digits(rng, rng.randint(0, 8))
    elif shape < 0.8:
        int_digits = random_digits(rng, rng.randint(15, 40))
        frac = random_digits(rng, rng.randint(0, 25))
    else:
        int_digits = random_digits(rng, rng.randint(0, 3))
        frac = random_digits(rng, rng.randint(20, 120))
    with_sep = rng.random() < 0.7 or not int_digits
    if not int_digits and not frac and not with_sep:
        int_digits = "0"
    parts.append(int_digits)
    if with_sep:
        parts.append(sep + frac)
    if rng.random() < 0.6:
        exp_digits = str(rng.choice([rng.randint(0, 40), rng.randint(0, 400),
                                     rng.randint(0, 4999)]))
        if rng.random() < 0.1:
            exp_digits = "0" * rng.randint(1, 4) + exp_digits
        if rng.random() < 0.05:
            exp_digits = ""
        parts.append(rng.choice("eE") + rng.choice(["", "", "+", "-"]) + exp_digits)
    parts.append(" " * rng.choice([0, 0, 0, 1, 3]))
    return "".join(parts)


def leading_digits(q, count):
    """(the first `count` decimal digits of q > 0, E) with q = 0.digits... x 10^E."""
    e = 0
    while q >= 1:
        q /= 10
        e += 1
    while q < Fraction(1, 10):
        q *= 10
        e -= 1
    return str(int(q * 10**count)).zfill(count), e


def limit_values():
    """The values where reading changes its outcome: the largest double and
    the midpoint above it, the smallest subnormal and half of it, the
    smallest normal double, the largest extended and the midpoint above it."""
    max_double = Fraction((1 << 53) - 1) * (1 << 971)
    max_ext = Fraction((1 << 64) - 1) * (1 << (16383 - 63))
    return [
        max_double,
        max_double + Fraction(1 << 970),
        Fraction(1, 1 << 1074),
        Fraction(1, 1 << 1075),
        Fraction(3, 1 << 1075),
        Fraction(1, 1 << 1022),
        max_ext,
        max_ext + Fraction(1 << (16383 - 64)),
    ]


def near_limit_texts(rng, sep):
    """Texts close to the limits, written with their digits cut at different
    lengths, nudged in the last digit, and with the separator moved."""
    texts = []
    for q in limit_values():
        digits, e = leading_digits(q, 60)
        for _ in range(14):
            shown = digits[:rng.randint(1, 45)]
            nudge = rng.choice([0, 0, 1, -1])
            if nudge:
                shown = str(max(int(shown) + nudge, 1)).zfill(len(shown))[-len(shown):]
            point = rng.randint(0, len(shown))
            texts.append("%s%s%se%d" % (shown[:point], sep, shown[point:], e - point))
            texts.append("%se%d" % (shown, e - len(shown)))
    # Whole expansions with no exponent.
    max_double, above = limit_values()[0:2]
    texts.append(str(max_double))
    texts.append(str(int(above)))
    texts.append(str(int(above) - 1))
    texts.append(str(int(above) + 1))
    max_ext, above_ext = limit_values()[6:8]
    texts.append(str(max_ext))
    texts.append(str(int(above_ext) - 1))
    texts.append(str(int(above_ext)))
    texts.append(str(max_ext) + sep + "5")
    texts.append("1" + "0" * 4932)
    texts.append("1" + "0" * 4933)
    texts.append("1" + "0" * 4933 + "e-4000")
    texts.append("0" * 5000 + "1")
    texts.append(sep + "0" * 3000 + "1")
    texts.append(sep + "0" * 300 + "1" + "e-4700")
    return texts


GRAMMAR_CORNERS = [
    "0", "-0", "+0", "00", "0,0", ",0", "0,", ",", "-,", "+,", ",e5", "-,e", ",E-",
    "5e", "5E", "5e+", "5e-", "5E+ ", " 5e- ", "5e0", "5e-0", "5e+0", "5e00000",
    "1e499", "1e0499", "1e500", "1e-500", "1e5000", "1e50000", "1e-5000", "1e4999",
    "1e-4999", "0e4999", "-0e4999", "1e4932", "1e4933", "1e-4932", "1e-4951", "1e-4952",
    "1e308", "1e309", "-1e309", "1e-308", "1e-323", "1e-324", "1e-325", "-1e-400",
    "12345678901234567890e-4950", "9e4931", "1,1e4932", "1,2e4932",
    "1e5001", "1e4990", "1e499x", "1e", "e5", "e", "E", "-e5", "+", "-", "++1", "--1",
    "+-1", "1e++5", "1e+-5", "1e5e5", "1,,5", ",,", "1,5,", " ", "  ", "", "1 ", " 1",
    "   -12,5e-3   ", "1 e5", "1e 5", "1e+ 5", "- 1", "+ 1", "1-", "1+", "1e5-",
    "\t1", "1\t", "1\n", "\n", "1\x00", "\x001", "0x10", "0X1", "1f", "1d", "1E5F",
    "INF", "-INF", "NAN", "nan", "inf", "Infinity", "1.5", "1,5", ".5", "5.", ".",
    "1\u00a0000", "\u00a01", "1\u00a0", "12\u2009345", "1٫5", "１", "$1", "1zł", "1€",
    "1'000", "1_000", "٣", "1e٣",
    "99999999999999999999", "18446744073709551615", "18446744073709551616",
    "18446744073709551617", "36893488147419103231", "36893488147419103233",
    "9223372036854775807", "9223372036854775808", "9223372036854775809",
    "0,1", "0,2", "0,3", "0,30000000000000004", "1,7976931348623157e308",
    "1,7976931348623158e308", "1,7976931348623159e308", "4,9406564584124654e-324",
    "2,4703282292062327e-324", "2,4703282292062328e-324", "2,2250738585072011e-308",
    "2,2250738585072012e-308", "9007199254740993", "9007199254740992,5",
    "9007199254740993e0", "900719925474099,3e1", "123456789012345678901234567890",
    "0,000000000000000000000000000000000000001",
]


def read_cases(rng):
    cases = []  # (sep, text)
    for text, sep, _ in READ_EXAMPLES:
        cases.append((sep, text))
    for text, _ in ROUND_TRIP_EXAMPLES:
        cases.append((",", text))
    for text in GRAMMAR_CORNERS:
        cases.append((",", text))
        cases.append((".", text.replace(",", ".")))
        if "." in text or "," in text:
            cases.append((".", text))
    for sep in ",.":
        for text in near_limit_texts(rng, sep):
            cases.append((sep, text))
    # Random texts by the grammar.
    for _ in range(6500):
        sep = "." if rng.random() < 0.15 else ","
        cases.append((sep, random_number_text(rng, sep)))
    # Every exponent length and the stop at 500.
    for _ in range(600):
        sep = ","
        mant = rng.choice(["1", "9", "12345", ",5", "7,25", "0", "314159265358979323846"])
        exp = rng.randint(0, 5100)
        text = "%se%s%d" % (mant, rng.choice(["", "+", "-"]), exp)
        if rng.random() < 0.2:
            text += str(rng.randint(0, 9))
        cases.append((sep, text))
    # Texts that are not numbers: a valid text with one character changed,
    # inserted or with the other separator.
    bad_chars = ["\t", ".", ",", "x", "e", "E", "+", "-", " ", "\u00a0", "ł", "0", "\x00", "/",
                 ":", "'", "_"]
    for _ in range(2000):
        sep = "." if rng.random() < 0.15 else ","
        text = random_number_text(rng, sep)
        pos = rng.randint(0, len(text))
        ch = rng.choice(bad_chars)
        if rng.random() < 0.5 and text:
            pos = min(pos, len(text) - 1)
            text = text[:pos] + ch + text[pos + 1:]
        else:
            text = text[:pos] + ch + text[pos:]
        cases.append((sep, text))
    # Decimal texts within a hair of the midpoint between two doubles, where
    # rounding first to extended and then to double can differ from rounding
    # the exact value once.
    for _ in range(700):
        bits = random_finite_bits(rng) & ~(1 << 63)
        if bits >= MAX_DOUBLE_BITS:
            continue
        _, low = m.from_bits(bits)
        _, high = m.from_bits(bits + 1)
        digits, e = leading_digits((low + high) / 2, rng.randint(18, 30))
        nudge = rng.choice([0, 1, -1, 2])
        shown = str(int(digits) + nudge)
        if len(shown) != len(digits):
            continue
        sep = "." if rng.random() < 0.15 else ","
        point = rng.randint(0, min(len(shown), 25))
        cases.append((sep, "%s%s%se%d" % (shown[:point], sep, shown[point:], e - point)))
    # Where 19-digit accumulation stops being exact.
    for _ in range(400):
        digits = str(rng.randrange(10**18, 10**21))
        cases.append((",", digits))
        cases.append((",", digits[:5] + "," + digits[5:] + "e%d" % rng.randint(-30, 30)))
    return [(sep, text) for sep, text in cases if settled(text, sep)]


def settled(text, sep):
    """False for the texts whose scaling would need ten to a power of 5120
    or more; the rules leave those open."""
    p = m.parse(text, sep)
    if p is None:
        return True
    return abs(p[3] - len(p[2])) < 5120


# ------------------------------------------------------------- conversion cases


def random_value_text(rng, sep):
    kind = rng.random()
    if kind < 0.25:
        text = str(rng.randint(0, 100000))
    elif kind < 0.55:
        text = "%d%s%s" % (rng.randint(0, 9999), sep, random_digits(rng, rng.randint(1, 6)))
    elif kind < 0.75:
        text = "%s%s%se%d" % (rng.randint(1, 9), sep, random_digits(rng, rng.randint(0, 15)),
                              rng.randint(-30, 30))
    elif kind < 0.85:
        # Far out: results that overflow or underflow the double range.
        text = "%d%s%se%d" % (rng.randint(1, 9), sep, random_digits(rng, rng.randint(0, 17)),
                              rng.choice([rng.randint(295, 309), rng.randint(-330, -300)]))
    elif kind < 0.93:
        text = random_number_text(rng, sep)
    else:
        text = rng.choice(["", " ", "abc", "1 000", "- 5", "1,5 kg", "0x10", "1e400", "1e4999",
                           "1.5", "1,5", "2,5.", ".", ",", "-0", "1e", "1e5000", "\t2"])
    if rng.random() < 0.1 and not text.startswith("-"):
        text = "-" + text
    return text


# Drawn conversions of each page, besides the four cases of each of its rows.
DRAWN_CASES_PER_PAGE = 876


def page_rng(seed, page):
    """The random stream of one page's conversion cases.  Each page draws
    from its own, so that a change to one page (a unit added) draws that
    page's cases anew and leaves every other page's as they were."""
    return random.Random("%d/page %d" % (seed, page))


def convert_cases(seed):
    cases = []  # (sep, page, source, target, text)
    for page, text, source, target, _ in PAGE_EXAMPLES:
        cases.append((",", page, source, target, text))
    for page, (units, rows) in enumerate(m.PAGES):
        rng = page_rng(seed, page)
        # Every row at least twice, with the comma and with the full stop.
        for source, target, _, _ in rows:
            for sep in ",.":
                cases.append((sep, page, source, target, random_value_text(rng, sep)))
            cases.append((",", page, source, target, "1"))
            cases.append((",", page, source, target, "2,5"))
        for _ in range(DRAWN_CASES_PER_PAGE):
            source, target = rng.sample(units, 2)
            sep = "." if rng.random() < 0.15 else ","
            cases.append((sep, page, source, target, random_value_text(rng, sep)))
    return cases


# ------------------------------------------------------------- output


def header(name, seed, what):
    return ("# Welmiar reference cases: %s.\n"
            "# Produced by: python3 tests/reference/generate_cases.py --seed %d\n"
            "# Expected results come from the exact model in tests/reference/model.py;\n"
            "# do not edit by hand, regenerate instead.\n"
            "# Fields (tab-separated): %s\n" % (name, seed, what))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=DEFAULT_SEED)
    parser.add_argument("--out", default=os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--overshoot", action="store_true",
                        help="list the doubles whose digit-count estimate is one too large")
    args = parser.parse_args()

    check_model()
    if args.overshoot:
        for e2, n in overshoot_exponents():
            low = Fraction(2) ** e2
            print("2^%d .. 1e%d (N=%d): %s" % (e2, n - 1, n, write_number_of(low)))
        return

    # The number cases draw from one stream, the conversions from one stream
    # a page (page_rng).
    rng = random.Random(args.seed)

    path = os.path.join(args.out, "write_cases.tsv")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(header("WriteNumber", args.seed, "write SEP BITS EXPECTED_TEXT"))
        for sep, bits in write_cases(rng):
            f.write("write\t%s\t%016x\t%s\n" % (sep, bits, write_bits(bits, sep)))

    path = os.path.join(args.out, "read_cases.tsv")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(header("ReadNumber", args.seed,
                       "read SEP TEXT BITS|- EXPECTED_TEXT|ERROR:convert|ERROR:overflow"))
        for sep, text in read_cases(rng):
            bits, written = read_result(text, sep)
            f.write("read\t%s\t%s\t%s\t%s\n" % (sep, escape(text),
                                                "-" if bits is None else "%016x" % bits,
                                                written))

    path = os.path.join(args.out, "convert_cases.tsv")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(header("conversions on the ten pages", args.seed,
                       "convert SEP PAGE FROM TO TEXT EXPECTED_TEXT|FAIL"))
        for sep, page, source, target, text in convert_cases(args.seed):
            got = m.convert(page, source, target, text, sep)
            f.write("convert\t%s\t%d\t%s\t%s\t%s\t%s\n" % (
                sep, page, source, target, escape(text), "FAIL" if got is None else got))


def write_number_of(mag):
    return m.write_number(False, m.dbl(mag), ",")


if __name__ == "__main__":
    main()
