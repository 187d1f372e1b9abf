# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""An exact model of Welmiar's number text rules and conversion tables.

Everything is computed with fractions.Fraction and Python integers.  Floats are
used only to cross-check the bit-level helpers, never in the arithmetic.

Numbers are carried as (negative, magnitude) pairs so that negative zero
survives; a magnitude is a Fraction or INF.
"""

from fractions import Fraction

INF = None  # an infinite magnitude

# (significand bits, exponent of the smallest normal number, largest exponent)
EXTENDED = (64, -16382, 16383)
DOUBLE = (53, -1022, 1023)


def floor_log2(q):
    """The e with 2^e <= q < 2^(e+1), for a positive Fraction q."""
    n, d = q.numerator, q.denominator
    e = n.bit_length() - d.bit_length()
    if e >= 0:
        if n < (d << e):
            e -= 1
    elif (n << -e) < d:
        e -= 1
    return e


def round_half_even_int(q):
    """q rounded to an integer, ties to even (q >= 0)."""
    m, r = divmod(q.numerator, q.denominator)
    twice = 2 * r
    if twice > q.denominator or (twice == q.denominator and m & 1):
        m += 1
    return m


def round_to(q, fmt):
    """q >= 0 rounded to the binary format fmt, to nearest with ties to even,
    with gradual underflow; INF when the rounded value is beyond the largest
    finite number."""
    if q is INF:
        return INF
    if q == 0:
        return Fraction(0)
    p, emin, emax = fmt
    e = max(floor_log2(q), emin)
    s = e - (p - 1)  # the exponent of one unit in the last place
    scaled = q / (1 << s) if s >= 0 else q * (1 << -s)
    m = round_half_even_int(scaled)
    if m.bit_length() + s > emax + 1:
        return INF
    return Fraction(m << s) if s >= 0 else Fraction(m, 1 << -s)


def ext(q):
    return round_to(q, EXTENDED)


def dbl(q):
    return round_to(q, DOUBLE)


def ext_mul(a, b):
    if a is INF or b is INF:
        return INF
    return ext(a * b)


def ext_div(a, b):
    if a is INF:
        return INF
    return ext(a / b)


_powers = {}


def power_of_ten(n):
    """P(n): ten to the power n rounded to extended."""
    if n not in _powers:
        _powers[n] = ext(Fraction(10**n))
    return _powers[n]


def scale(v, k):
    """v times ten to the power k in up to three extended steps (a division
    for negative k)."""
    if k == 0:
        return v
    a = abs(k)
    assert a // 512 <= 9, "scaling beyond the table of powers"
    steps = [a % 32]
    if (a // 32) % 16:
        steps.append(32 * ((a // 32) % 16))
    if a // 512:
        steps.append(512 * (a // 512))
    for n in steps:
        v = ext_mul(v, power_of_ten(n)) if k > 0 else ext_div(v, power_of_ten(n))
    return v


# ---------------------------------------------------------------- doubles


def double_bits(neg, mag):
    """The 64-bit pattern of a double given as (negative, exact magnitude)."""
    sign = (1 << 63) if neg else 0
    if mag is INF:
        return sign | (0x7FF << 52)
    if mag == 0:
        return sign
    e = floor_log2(mag)
    if e < -1022:
        m = mag * (1 << 1074)
        assert m.denominator == 1 and m.numerator < (1 << 52)
        return sign | m.numerator
    m = mag / (1 << (e - 52)) if e >= 52 else mag * (1 << (52 - e))
    assert m.denominator == 1 and (1 << 52) <= m.numerator < (1 << 53)
    return sign | ((e + 1023) << 52) | (m.numerator - (1 << 52))


def from_bits(bits):
    """(negative, magnitude) of a finite double's bit pattern."""
    neg = bool(bits >> 63)
    field = (bits >> 52) & 0x7FF
    frac = bits & ((1 << 52) - 1)
    assert field != 0x7FF, "not a finite double"
    if field == 0:
        return neg, Fraction(frac, 1 << 1074)
    m = frac | (1 << 52)
    e = field - 1075
    return neg, (Fraction(m << e) if e >= 0 else Fraction(m, 1 << -e))


def double_of(literal):
    """The double nearest to a decimal literal (exact text)."""
    return dbl(Fraction(literal))


# ---------------------------------------------------------------- reading


def parse(text, sep):
    """The number grammar: (negative, integer digits, fraction digits,
    exponent) or None when the text is not a number."""
    n = len(text)
    i = 0
    while i < n and text[i] == " ":
        i += 1
    neg = False
    if i < n and text[i] in "+-":
        neg = text[i] == "-"
        i += 1
    start = i
    while i < n and "0" <= text[i] <= "9":
        i += 1
    int_digits = text[start:i]
    took = i > start
    frac_digits = ""
    if i < n and text[i] == sep:
        i += 1
        took = True
        start = i
        while i < n and "0" <= text[i] <= "9":
            i += 1
        frac_digits = text[start:i]
    if not took:
        return None
    exponent = 0
    if i < n and text[i] in "eE":
        i += 1
        exp_neg = False
        if i < n and text[i] in "+-":
            exp_neg = text[i] == "-"
            i += 1
        while i < n and "0" <= text[i] <= "9" and exponent < 500:
            exponent = exponent * 10 + ord(text[i]) - 48
            i += 1
        if exp_neg:
            exponent = -exponent
    while i < n and text[i] == " ":
        i += 1
    if i != n:
        return None
    return neg, int_digits, frac_digits, exponent


def read_number(text, sep):
    """('ok', negative, magnitude) | ('convert',) | ('overflow',)."""
    parsed = parse(text, sep)
    if parsed is None:
        return ("convert",)
    neg, int_digits, frac_digits, exponent = parsed
    v = Fraction(0)
    for ch in int_digits + frac_digits:
        v = ext(v * 10)
        if v is INF:
            return ("convert",)
        v = ext(v + (ord(ch) - 48))
        if v is INF:
            return ("convert",)
    v = scale(v, exponent - len(frac_digits))
    if v is INF:
        return ("convert",)
    d = dbl(v)
    if d is INF:
        return ("overflow",)
    return ("ok", neg, d)


# ---------------------------------------------------------------- writing


def digits18(mag):
    """Step 2 of writing: (D as an 18-character string, N)."""
    e2 = floor_log2(mag)
    n = (e2 * 19728) // 65536 + 1
    y = round_half_even_int(scale(mag, 18 - n))
    if y >= 10**18:
        y = round_half_even_int(ext(Fraction(y, 10)))
        n += 1
    d = "%018d" % y
    assert len(d) == 18
    return d, n


def write_number(neg, mag, sep):
    if mag is INF:
        return "-INF" if neg else "INF"
    if mag == 0:
        return "0"
    d, n = digits18(mag)
    head = int(d[:15])
    if d[15] >= "5":
        head += 1
    if head >= 10**15:
        s = "1"
        n += 1
    else:
        s = ("%015d" % head).rstrip("0")
    if n > 15 or n < -3:
        text = s[0] + (sep + s[1:] if len(s) > 1 else "") + "E" + str(n - 1)
    elif n >= 1:
        text = s + "0" * (n - len(s)) if len(s) <= n else s[:n] + sep + s[n:]
    else:
        text = "0" + sep + "0" * (-n) + s
    return "-" + text if neg else text


# ---------------------------------------------------------------- converting


def convert(page, source, target, text, sep):
    """The table step on one page: the result text, or None when it fails
    (no number, or a result beyond the double range)."""
    units, rows = PAGES[page]
    for row_source, row_target, op, literal in rows:
        if row_source == source and row_target == target:
            break
    else:
        raise KeyError((page, source, target))
    read = read_number(text, sep)
    if read[0] != "ok":
        return None
    _, neg, value = read
    c = double_of(literal)
    r = dbl(value * c if op == "*" else value / c)
    if r is INF:
        return None
    return write_number(neg, r, sep)


# The ten pages in tab order: the unit entries of both lists and the table
# rows in the order the procedure tests them: (source, target, op, literal).
PAGES = [
    # Length
    (['cal', 'centymetr', 'decymetr', 'kilometr', 'metr', 'mila lądowa', 'milimetr', 'stopa'],
     [
         ('cal', 'centymetr', '*', '2.54'),
         ('centymetr', 'cal', '/', '2.54'),
         ('cal', 'decymetr', '*', '0.254'),
         ('decymetr', 'cal', '/', '0.254'),
         ('cal', 'kilometr', '/', '39370.0787401575'),
         ('kilometr', 'cal', '*', '39370.0787401575'),
         ('cal', 'metr', '*', '0.0254'),
         ('metr', 'cal', '/', '0.0254'),
         ('mila lądowa', 'cal', '*', '63360'),
         ('cal', 'mila lądowa', '/', '63360'),
         ('cal', 'milimetr', '*', '25.4'),
         ('milimetr', 'cal', '/', '25.4'),
         ('cal', 'stopa', '/', '12'),
         ('stopa', 'cal', '*', '12'),
         ('centymetr', 'decymetr', '*', '0.1'),
         ('decymetr', 'centymetr', '/', '0.1'),
         ('centymetr', 'kilometr', '*', '0.00001'),
         ('kilometr', 'centymetr', '*', '100000'),
         ('centymetr', 'metr', '*', '0.01'),
         ('metr', 'centymetr', '/', '0.01'),
         ('mila lądowa', 'centymetr', '*', '160934.4'),
         ('centymetr', 'mila lądowa', '/', '160934.4'),
         ('centymetr', 'milimetr', '*', '10'),
         ('milimetr', 'centymetr', '/', '10'),
         ('stopa', 'centymetr', '*', '30.48'),
         ('centymetr', 'stopa', '/', '30.48'),
         ('decymetr', 'kilometr', '*', '0.0001'),
         ('kilometr', 'decymetr', '/', '0.0001'),
         ('decymetr', 'metr', '*', '0.1'),
         ('metr', 'decymetr', '/', '0.1'),
         ('mila lądowa', 'decymetr', '*', '16093.44'),
         ('decymetr', 'mila lądowa', '/', '16093.44'),
         ('decymetr', 'milimetr', '*', '100'),
         ('milimetr', 'decymetr', '/', '100'),
         ('stopa', 'decymetr', '*', '3.048'),
         ('decymetr', 'stopa', '/', '3.048'),
         ('kilometr', 'metr', '*', '1000'),
         ('metr', 'kilometr', '/', '1000'),
         ('mila lądowa', 'kilometr', '*', '1.609344'),
         ('kilometr', 'mila lądowa', '/', '1.609344'),
         ('kilometr', 'milimetr', '*', '1000000'),
         ('milimetr', 'kilometr', '/', '1000000'),
         ('kilometr', 'stopa', '*', '3280.83989501312'),
         ('stopa', 'kilometr', '/', '3280.83989501312'),
         ('mila lądowa', 'metr', '*', '1609.344'),
         ('metr', 'mila lądowa', '/', '1609.344'),
         ('metr', 'milimetr', '*', '1000'),
         ('milimetr', 'metr', '/', '1000'),
         ('stopa', 'metr', '*', '0.3048'),
         ('metr', 'stopa', '/', '0.3048'),
         ('mila lądowa', 'milimetr', '*', '1609344'),
         ('milimetr', 'mila lądowa', '/', '1609344'),
         ('mila lądowa', 'stopa', '*', '5280'),
         ('stopa', 'mila lądowa', '/', '5280'),
         ('milimetr', 'stopa', '/', '304.8'),
         ('stopa', 'milimetr', '*', '304.8'),
     ]),
    # Mass
    (['gram', 'funt', 'kilogram', 'tona', 'uncja'],
     [
         ('funt', 'gram', '*', '453.592'),
         ('gram', 'funt', '/', '453.592'),
         ('funt', 'kilogram', '*', '0.453592'),
         ('kilogram', 'funt', '/', '0.453592'),
         ('funt', 'tona', '*', '0.000453592'),
         ('tona', 'funt', '/', '0.000453592'),
         ('funt', 'uncja', '*', '16'),
         ('uncja', 'funt', '*', '0.0625'),
         ('gram', 'kilogram', '*', '0.001'),
         ('kilogram', 'gram', '/', '0.001'),
         ('gram', 'tona', '*', '0.000001'),
         ('tona', 'gram', '/', '0.000001'),
         ('uncja', 'gram', '*', '28.34953'),
         ('gram', 'uncja', '/', '28.34953'),
         ('kilogram', 'tona', '*', '0.001'),
         ('tona', 'kilogram', '/', '0.001'),
         ('kilogram', 'uncja', '*', '35.2739533953473'),
         ('uncja', 'kilogram', '/', '35.2739533953473'),
         ('tona', 'uncja', '*', '35273.9533953473'),
         ('uncja', 'tona', '/', '35273.9533953473'),
     ]),
    # Energy
    (['dżul', 'kilokaloria', 'kilowatogodzina'],
     [
         ('kilokaloria', 'dżul', '*', '4186'),
         ('dżul', 'kilokaloria', '/', '4186'),
         ('dżul', 'kilowatogodzina', '/', '3600000'),
         ('kilowatogodzina', 'dżul', '*', '3600000'),
         ('kilokaloria', 'kilowatogodzina', '/', '860.00955566173'),
         ('kilowatogodzina', 'kilokaloria', '*', '860.00955566173'),
     ]),
    # Power
    (['wat', 'kilokaloria na sekundę', 'koń mechaniczny'],
     [
         ('wat', 'kilokaloria na sekundę', '/', '4186.2'),
         ('kilokaloria na sekundę', 'wat', '*', '4186.2'),
         ('wat', 'koń mechaniczny', '/', '735.4'),
         ('koń mechaniczny', 'wat', '*', '735.4'),
         ('koń mechaniczny', 'kilokaloria na sekundę', '/', '5.69241229262986'),
         ('kilokaloria na sekundę', 'koń mechaniczny', '*', '5.69241229262986'),
     ]),
    # Time
    (['sekunda', 'minuta', 'godzina', 'doba'],
     [
         ('sekunda', 'minuta', '/', '60'),
         ('minuta', 'sekunda', '*', '60'),
         ('sekunda', 'godzina', '/', '3600'),
         ('godzina', 'sekunda', '*', '3600'),
         ('sekunda', 'doba', '/', '86400'),
         ('doba', 'sekunda', '*', '86400'),
         ('doba', 'minuta', '*', '1440'),
         ('minuta', 'doba', '/', '1440'),
         ('doba', 'godzina', '*', '24'),
         ('godzina', 'doba', '/', '24'),
         ('godzina', 'minuta', '*', '60'),
         ('minuta', 'godzina', '/', '60'),
     ]),
    # Speed
    (['kilometr na godzinę', 'metr na sekundę', 'mila na godzinę', 'węzeł', 'mach',
      'prędkość światła'],
     [
         ('kilometr na godzinę', 'metr na sekundę', '*', '0.277777777777778'),
         ('metr na sekundę', 'kilometr na godzinę', '/', '0.277777777777778'),
         ('kilometr na godzinę', 'mila na godzinę', '*', '0.621504039776259'),
         ('mila na godzinę', 'kilometr na godzinę', '/', '0.621504039776259'),
         ('kilometr na godzinę', 'węzeł', '*', '0.539956803455724'),
         ('węzeł', 'kilometr na godzinę', '/', '0.539956803455724'),
         ('kilometr na godzinę', 'mach', '/', '1224'),
         ('mach', 'kilometr na godzinę', '*', '1224'),
         ('kilometr na godzinę', 'prędkość światła', '/', '1079251200'),
         ('prędkość światła', 'kilometr na godzinę', '*', '1079251200'),
         ('metr na sekundę', 'mila na godzinę', '*', '2.23741454319453'),
         ('mila na godzinę', 'metr na sekundę', '/', '2.23741454319453'),
         ('metr na sekundę', 'węzeł', '*', '1.9438444924406'),
         ('węzeł', 'metr na sekundę', '/', '1.9438444924406'),
         ('metr na sekundę', 'mach', '/', '340'),
         ('mach', 'metr na sekundę', '*', '340'),
         ('metr na sekundę', 'prędkość światła', '/', '299792000'),
         ('prędkość światła', 'metr na sekundę', '*', '299792000'),
         ('mila na godzinę', 'węzeł', '*', '0.868790496760259'),
         ('węzeł', 'mila na godzinę', '/', '0.868790496760259'),
         ('mila na godzinę', 'mach', '/', '760.72094468614'),
         ('mach', 'mila na godzinę', '*', '760.72094468614'),
         ('prędkość światła', 'mila na godzinę', '*', '670758980.733375'),
         ('mila na godzinę', 'prędkość światła', '/', '670758980.733375'),
         ('mach', 'węzeł', '*', '660.907127429806'),
         ('węzeł', 'mach', '/', '660.907127429806'),
         ('prędkość światła', 'węzeł', '*', '582749028.077754'),
         ('węzeł', 'prędkość światła', '/', '582749028.077754'),
         ('prędkość światła', 'mach', '*', '881741.176470588'),
         ('mach', 'prędkość światła', '/', '881741.176470588'),
     ]),
    # Area
    (['ar', 'centymetr kwadratowy', 'hektar', 'kilometr kwadratowy', 'metr kwadratowy',
      'milimetr kwadratowy'],
     [
         ('ar', 'centymetr kwadratowy', '*', '1000000'),
         ('centymetr kwadratowy', 'ar', '/', '1000000'),
         ('ar', 'hektar', '*', '0.01'),
         ('hektar', 'ar', '/', '0.01'),
         ('ar', 'kilometr kwadratowy', '*', '0.0001'),
         ('kilometr kwadratowy', 'ar', '/', '0.0001'),
         ('ar', 'metr kwadratowy', '*', '100'),
         ('metr kwadratowy', 'ar', '/', '100'),
         ('ar', 'milimetr kwadratowy', '*', '100000000'),
         ('milimetr kwadratowy', 'ar', '/', '100000000'),
         ('centymetr kwadratowy', 'hektar', '*', '0.00000001'),
         ('hektar', 'centymetr kwadratowy', '/', '0.00000001'),
         ('centymetr kwadratowy', 'kilometr kwadratowy', '*', '0.0000000001'),
         ('kilometr kwadratowy', 'centymetr kwadratowy', '/', '0.0000000001'),
         ('centymetr kwadratowy', 'metr kwadratowy', '*', '0.0001'),
         ('metr kwadratowy', 'centymetr kwadratowy', '/', '0.0001'),
         ('centymetr kwadratowy', 'milimetr kwadratowy', '*', '100'),
         ('milimetr kwadratowy', 'centymetr kwadratowy', '/', '100'),
         ('hektar', 'kilometr kwadratowy', '*', '0.01'),
         ('kilometr kwadratowy', 'hektar', '/', '0.01'),
         ('hektar', 'metr kwadratowy', '*', '10000'),
         ('metr kwadratowy', 'hektar', '/', '10000'),
         ('hektar', 'milimetr kwadratowy', '*', '10000000000'),
         ('milimetr kwadratowy', 'hektar', '/', '10000000000'),
         ('kilometr kwadratowy', 'metr kwadratowy', '*', '1000000'),
         ('metr kwadratowy', 'kilometr kwadratowy', '/', '1000000'),
         ('kilometr kwadratowy', 'milimetr kwadratowy', '*', '1000000000000'),
         ('milimetr kwadratowy', 'kilometr kwadratowy', '/', '1000000000000'),
         ('metr kwadratowy', 'milimetr kwadratowy', '*', '1000000'),
         ('milimetr kwadratowy', 'metr kwadratowy', '/', '1000000'),
     ]),
    # Data size
    (['bit', 'bajt', 'kilobajt', 'megabajt', 'gigabajt', 'kilobit', 'megabit'],
     [
         ('bit', 'bajt', '/', '8'),
         ('bajt', 'bit', '*', '8'),
         ('bit', 'kilobajt', '/', '8192'),
         ('kilobajt', 'bit', '*', '8192'),
         ('bit', 'megabajt', '/', '8388608'),
         ('megabajt', 'bit', '*', '8388608'),
         ('gigabajt', 'bit', '*', '8589934592'),
         ('bit', 'gigabajt', '/', '8589934592'),
         ('kilobajt', 'bajt', '*', '1024'),
         ('bajt', 'kilobajt', '/', '1024'),
         ('bajt', 'megabajt', '/', '1048576'),
         ('megabajt', 'bajt', '*', '1048576'),
         ('bajt', 'gigabajt', '/', '1073741824'),
         ('gigabajt', 'bajt', '*', '1073741824'),
         ('kilobajt', 'megabajt', '/', '1024'),
         ('megabajt', 'kilobajt', '*', '1024'),
         ('kilobajt', 'gigabajt', '/', '1048576'),
         ('gigabajt', 'kilobajt', '*', '1048576'),
         ('megabajt', 'gigabajt', '/', '1024'),
         ('gigabajt', 'megabajt', '*', '1024'),
         ('kilobit', 'bit', '*', '1024'),
         ('bit', 'kilobit', '/', '1024'),
         ('kilobit', 'bajt', '*', '128'),
         ('bajt', 'kilobit', '/', '128'),
         ('kilobit', 'kilobajt', '/', '8'),
         ('kilobajt', 'kilobit', '*', '8'),
         ('megabajt', 'kilobit', '*', '8192'),
         ('kilobit', 'megabajt', '/', '8192'),
         ('kilobit', 'megabit', '/', '1024'),
         ('megabit', 'kilobit', '*', '1024'),
         ('bit', 'megabit', '/', '1048576'),
         ('megabit', 'bit', '*', '1048576'),
         ('megabit', 'kilobajt', '*', '128'),
         ('kilobajt', 'megabit', '/', '128'),
         ('kilobit', 'gigabajt', '/', '8388608'),
         ('gigabajt', 'kilobit', '*', '8388608'),
         ('megabit', 'bajt', '*', '131072'),
         ('bajt', 'megabit', '/', '131072'),
         ('megabit', 'megabajt', '/', '8'),
         ('megabajt', 'megabit', '*', '8'),
         ('megabit', 'gigabajt', '/', '8192'),
         ('gigabajt', 'megabit', '*', '8192'),
     ]),
    # Pressure
    (['atmosfera', 'bar', 'hektopascal', 'pascal', 'kilopascal', 'milimetry słupa rtęci'],
     [
         ('atmosfera', 'bar', '*', '1.01325'),
         ('bar', 'atmosfera', '/', '1.01325'),
         ('atmosfera', 'hektopascal', '*', '1013.25'),
         ('hektopascal', 'atmosfera', '/', '1013.25'),
         ('atmosfera', 'kilopascal', '*', '101.325'),
         ('kilopascal', 'atmosfera', '/', '101.325'),
         ('atmosfera', 'milimetry słupa rtęci', '*', '759.9375'),
         ('milimetry słupa rtęci', 'atmosfera', '/', '759.9375'),
         ('atmosfera', 'pascal', '*', '101325'),
         ('pascal', 'atmosfera', '/', '101325'),
         ('bar', 'hektopascal', '*', '1000'),
         ('hektopascal', 'bar', '/', '1000'),
         ('bar', 'kilopascal', '*', '100'),
         ('kilopascal', 'bar', '/', '100'),
         ('bar', 'milimetry słupa rtęci', '*', '750'),
         ('milimetry słupa rtęci', 'bar', '/', '750'),
         ('bar', 'pascal', '*', '100000'),
         ('pascal', 'bar', '/', '100000'),
         ('hektopascal', 'kilopascal', '*', '0.1'),
         ('kilopascal', 'hektopascal', '/', '0.1'),
         ('hektopascal', 'milimetry słupa rtęci', '*', '0.75'),
         ('milimetry słupa rtęci', 'hektopascal', '/', '0.75'),
         ('hektopascal', 'pascal', '*', '100'),
         ('pascal', 'hektopascal', '/', '100'),
         ('kilopascal', 'milimetry słupa rtęci', '*', '7.5'),
         ('milimetry słupa rtęci', 'kilopascal', '/', '7.5'),
         ('kilopascal', 'pascal', '*', '1000'),
         ('pascal', 'kilopascal', '/', '1000'),
         ('milimetry słupa rtęci', 'pascal', '*', '133.333333333333'),
         ('pascal', 'milimetry słupa rtęci', '/', '133.333333333333'),
     ]),
    # Volume
    (['centymetr sześcienny', 'decymetr sześcienny', 'galon', 'litr', 'metr sześcienny',
      'mililitr'],
     [
         ('centymetr sześcienny', 'decymetr sześcienny', '*', '0.001'),
         ('decymetr sześcienny', 'centymetr sześcienny', '/', '0.001'),
         ('centymetr sześcienny', 'galon', '/', '4545.9'),
         ('galon', 'centymetr sześcienny', '*', '4545.9'),
         ('centymetr sześcienny', 'litr', '*', '0.001'),
         ('litr', 'centymetr sześcienny', '/', '0.001'),
         ('centymetr sześcienny', 'metr sześcienny', '*', '0.000001'),
         ('metr sześcienny', 'centymetr sześcienny', '/', '0.000001'),
         ('centymetr sześcienny', 'mililitr', '*', '1'),
         ('mililitr', 'centymetr sześcienny', '*', '1'),
         ('decymetr sześcienny', 'galon', '*', '0.219978442112673'),
         ('galon', 'decymetr sześcienny', '/', '0.219978442112673'),
         ('decymetr sześcienny', 'litr', '*', '1'),
         ('litr', 'decymetr sześcienny', '*', '1'),
         ('decymetr sześcienny', 'metr sześcienny', '*', '0.001'),
         ('metr sześcienny', 'decymetr sześcienny', '/', '0.001'),
         ('decymetr sześcienny', 'mililitr', '*', '1000'),
         ('mililitr', 'decymetr sześcienny', '/', '1000'),
         ('galon', 'litr', '*', '4.5459'),
         ('litr', 'galon', '/', '4.5459'),
         ('galon', 'metr sześcienny', '*', '0.0045459'),
         ('metr sześcienny', 'galon', '/', '0.0045459'),
         ('galon', 'mililitr', '*', '4545.9'),
         ('mililitr', 'galon', '/', '4545.9'),
         ('litr', 'metr sześcienny', '*', '0.001'),
         ('metr sześcienny', 'litr', '/', '0.001'),
         ('litr', 'mililitr', '*', '1000'),
         ('mililitr', 'litr', '/', '1000'),
         ('metr sześcienny', 'mililitr', '*', '1000000'),
         ('mililitr', 'metr sześcienny', '/', '1000000'),
     ]),
]
