#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""welmiar-search on a private session bus: the bus starts it from a service
file on the first call; both interfaces are called (with GLib's D-Bus
client) and their answers compared with the sentences written below and
with welmiar-cli, query by query; activation opens the window on the
conversion; KRunner's copy action exists only while Klipper does; oversized
calls are answered at once; the service leaves the bus after its idle time.

Usage: bus_test.py WELMIAR_SEARCH WELMIAR_CLI BUS_NAME GNOME_PATH KRUNNER_PATH
(run with a Python that has GLib's bindings, python3-gi)"""

import json
import os
import subprocess
import sys
import tempfile
import time

from gi.repository import Gio, GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sandbox import program_env, sandbox_env, write_bus_config  # noqa: E402

SEARCH, CLI, BUS_NAME, GNOME_PATH, KRUNNER_PATH = sys.argv[1:6]
KLIPPER_STAND_IN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "klipper_stand_in.py")
GNOME = "org.gnome.Shell.SearchProvider2"
KRUNNER = "org.kde.krunner1"
# Long enough that no pause of the test's own (starting the Klipper stand-in)
# lets the service quit between two calls of one check.
IDLE_MS = 5000
POLISH = "pl_PL.UTF-8"
MAX_QUERY = 256
MAX_IDS = 64

# (query, (value as read, first unit, second unit), the result's sentence)
# for queries that convert, (query, None, None) for queries that must give
# nothing.  Every page; the forms for 1, -1, 2 to 4, 12 to 14, 22, 5 and
# more, 0, a fraction and an exponent, on both sides of the sentence.
QUERIES = [
    # Długość
    ("2,5 cal na cm", ("2,5", "cal", "centymetr"), "2,5 cala = 6,35 centymetra"),
    ("2.5 in to cm", ("2,5", "cal", "centymetr"), "2,5 cala = 6,35 centymetra"),
    ("1 mila lądowa km", ("1", "mila lądowa", "kilometr"),
     "1 mila lądowa = 1,609344 kilometra"),
    ("1 mila ladowa w m", ("1", "mila lądowa", "metr"), "1 mila lądowa = 1609,344 metra"),
    ("1 Metr cal", ("1", "metr", "cal"), "1 metr = 39,3700787401575 cala"),
    ("3 ft do mm", ("3", "stopa", "milimetr"), "3 stopy = 914,4 milimetra"),
    ("1e3 dm -> km", ("1e3", "decymetr", "kilometr"), "1e3 decymetrów = 0,1 kilometra"),
    ("1 mi → ft", ("1", "mila lądowa", "stopa"), "1 mila lądowa = 5280 stóp"),
    ("5 stopa stopa", ("5", "stopa", "stopa"), "5 stóp = 5 stóp"),
    ("1 m cm", ("1", "metr", "centymetr"), "1 metr = 100 centymetrów"),
    ("-1 m cm", ("-1", "metr", "centymetr"), "-1 metr = -100 centymetrów"),
    ("2 mi km", ("2", "mila lądowa", "kilometr"), "2 mile lądowe = 3,218688 kilometra"),
    ("5 mi ft", ("5", "mila lądowa", "stopa"), "5 mil lądowych = 26400 stóp"),
    ("1 ft in", ("1", "stopa", "cal"), "1 stopa = 12 cali"),
    ("2 ft in", ("2", "stopa", "cal"), "2 stopy = 24 cale"),
    ("1,5E-5 mi m", ("1,5E-5", "mila lądowa", "metr"),
     "1,5E-5 mili lądowej = 0,02414016 metra"),
    ("1 cm km", ("1", "centymetr", "kilometr"), "1 centymetr = 1E-5 kilometra"),
    # Masa
    ("1 lb kg", ("1", "funt", "kilogram"), "1 funt = 0,453592 kilograma"),
    ("2,5 kg oz", ("2,5", "kilogram", "uncja"), "2,5 kilograma = 88,1848834883682 uncji"),
    ("1 t g", ("1", "tona", "gram"), "1 tona = 1000000 gramów"),
    # A whole number written with an exponent is still a whole number.
    ("1E20 g kg", ("1E20", "gram", "kilogram"), "1E20 gramów = 1E17 kilogramów"),
    ("2,2E1 kg w gramach", ("2,2E1", "kilogram", "gram"), "2,2E1 kilogramy = 22000 gramów"),
    ("1000 kg na tonę", ("1000", "kilogram", "tona"), "1000 kilogramów = 1 tona"),
    ("1 uncja funt", ("1", "uncja", "funt"), "1 uncja = 0,0625 funta"),
    ("3 kg g", ("3", "kilogram", "gram"), "3 kilogramy = 3000 gramów"),
    ("0 t kg", ("0", "tona", "kilogram"), "0 ton = 0 kilogramów"),
    ("1 funt uncja", ("1", "funt", "uncja"), "1 funt = 16 uncji"),
    # Energia
    ("1 kWh J", ("1", "kilowatogodzina", "dżul"), "1 kilowatogodzina = 3600000 dżuli"),
    ("1 dzul kcal", ("1", "dżul", "kilokaloria"),
     "1 dżul = 0,000238891543239369 kilokalorii"),
    ("2,5 kilowato kcal", ("2,5", "kilowatogodzina", "kilokaloria"),
     "2,5 kilowatogodziny = 2150,02388915432 kilokalorii"),
    ("2 kWh J", ("2", "kilowatogodzina", "dżul"), "2 kilowatogodziny = 7200000 dżuli"),
    ("12 kcal J", ("12", "kilokaloria", "dżul"), "12 kilokalorii = 50232 dżule"),
    # Moc
    ("100 W na KM", ("100", "wat", "koń mechaniczny"),
     "100 watów = 0,13598041881969 konia mechanicznego"),
    ("1 hp kcal/s", ("1", "koń mechaniczny", "kilokaloria na sekundę"),
     "1 koń mechaniczny = 0,175672447565812 kilokalorii na sekundę"),
    ("1 koń mechaniczny wat", ("1", "koń mechaniczny", "wat"),
     "1 koń mechaniczny = 735,4 wata"),
    ("2 hp W", ("2", "koń mechaniczny", "wat"), "2 konie mechaniczne = 1470,8 wata"),
    ("5 KM W", ("5", "koń mechaniczny", "wat"), "5 koni mechanicznych = 3677 watów"),
    ("4 kcal/s W", ("4", "kilokaloria na sekundę", "wat"),
     "4 kilokalorie na sekundę = 16744,8 wata"),
    # Czas, also as a Polish user types it, with the forms the numbers ask for
    ("2 doby na godziny", ("2", "doba", "godzina"), "2 doby = 48 godzin"),
    ("90 min h", ("90", "minuta", "godzina"), "90 minut = 1,5 godziny"),
    ("1 doba s", ("1", "doba", "sekunda"), "1 doba = 86400 sekund"),
    ("1 d min", ("1", "doba", "minuta"), "1 doba = 1440 minut"),
    ("3600 sekunda godzina", ("3600", "sekunda", "godzina"), "3600 sekund = 1 godzina"),
    ("1 doba h", ("1", "doba", "godzina"), "1 doba = 24 godziny"),
    ("13 min s", ("13", "minuta", "sekunda"), "13 minut = 780 sekund"),
    ("2 doba min", ("2", "doba", "minuta"), "2 doby = 2880 minut"),
    ("14 d h", ("14", "doba", "godzina"), "14 dób = 336 godzin"),
    ("3 min s", ("3", "minuta", "sekunda"), "3 minuty = 180 sekund"),
    ("1 min h", ("1", "minuta", "godzina"), "1 minuta = 0,0166666666666667 godziny"),
    ("2 dni w godzinach", ("2", "doba", "godzina"), "2 doby = 48 godzin"),
    ("5 mil na km", ("5", "mila lądowa", "kilometr"), "5 mil lądowych = 8,04672 kilometra"),
    # Prędkość
    ("100 km/h w m/s", ("100", "kilometr na godzinę", "metr na sekundę"),
     "100 kilometrów na godzinę = 27,7777777777778 metra na sekundę"),
    ("1 kilometr na godzinę na metr na sekundę",
     ("1", "kilometr na godzinę", "metr na sekundę"),
     "1 kilometr na godzinę = 0,277777777777778 metra na sekundę"),
    ("60 mph kn", ("60", "mila na godzinę", "węzeł"),
     "60 mil na godzinę = 52,1274298056155 węzła"),
    ("1 Ma km/h", ("1", "mach", "kilometr na godzinę"), "1 mach = 1224 kilometry na godzinę"),
    ("1 c m/s", ("1", "prędkość światła", "metr na sekundę"),
     "1 prędkość światła = 299792000 metrów na sekundę"),
    ("1 węzeł mila na godzinę", ("1", "węzeł", "mila na godzinę"),
     "1 węzeł = 1,15102548166563 mili na godzinę"),
    ("5 km/h m/s", ("5", "kilometr na godzinę", "metr na sekundę"),
     "5 kilometrów na godzinę = 1,38888888888889 metra na sekundę"),
    ("2 c m/s", ("2", "prędkość światła", "metr na sekundę"),
     "2 prędkości światła = 599584000 metrów na sekundę"),
    ("5 c km/h", ("5", "prędkość światła", "kilometr na godzinę"),
     "5 prędkości światła = 5396256000 kilometrów na godzinę"),
    ("2,5 c m/s", ("2,5", "prędkość światła", "metr na sekundę"),
     "2,5 prędkości światła = 749480000 metrów na sekundę"),
    ("2 Ma m/s", ("2", "mach", "metr na sekundę"), "2 machy = 680 metrów na sekundę"),
    ("22 kn kn", ("22", "węzeł", "węzeł"), "22 węzły = 22 węzły"),
    # Powierzchnia
    ("1 ha a", ("1", "hektar", "ar"), "1 hektar = 100 arów"),
    ("1 km² m2", ("1", "kilometr kwadratowy", "metr kwadratowy"),
     "1 kilometr kwadratowy = 1000000 metrów kwadratowych"),
    ("1 cm2 mm²", ("1", "centymetr kwadratowy", "milimetr kwadratowy"),
     "1 centymetr kwadratowy = 100 milimetrów kwadratowych"),
    ("5 hektar ar", ("5", "hektar", "ar"), "5 hektarów = 500 arów"),
    ("2 m2 cm2", ("2", "metr kwadratowy", "centymetr kwadratowy"),
     "2 metry kwadratowe = 20000 centymetrów kwadratowych"),
    ("5 cm2 mm2", ("5", "centymetr kwadratowy", "milimetr kwadratowy"),
     "5 centymetrów kwadratowych = 500 milimetrów kwadratowych"),
    # Komputerowe
    ("3 bit bajt", ("3", "bit", "bajt"), "3 bity = 0,375 bajta"),
    ("1 MB Mb", ("1", "megabajt", "megabit"), "1 megabajt = 8 megabitów"),
    ("1 GB kB", ("1", "gigabajt", "kilobajt"), "1 gigabajt = 1048576 kilobajtów"),
    ("8 kb B", ("8", "kilobit", "bajt"), "8 kilobitów = 1024 bajty"),
    ("1 Mbit kbit", ("1", "megabit", "kilobit"), "1 megabit = 1024 kilobity"),
    ("22 kB B", ("22", "kilobajt", "bajt"), "22 kilobajty = 22528 bajtów"),
    ("1 B b", ("1", "bajt", "bit"), "1 bajt = 8 bitów"),
    ("12 bit bajt", ("12", "bit", "bajt"), "12 bitów = 1,5 bajta"),
    ("1 KB na b", ("1", "kilobajt", "bit"), "1 kilobajt = 8192 bity"),
    # Ciśnienie
    ("1 atm mmHg", ("1", "atmosfera", "milimetry słupa rtęci"),
     "1 atmosfera = 759,9375 milimetra słupa rtęci"),
    ("1013,25 hPa atm", ("1013,25", "hektopascal", "atmosfera"),
     "1013,25 hektopaskala = 1 atmosfera"),
    ("1 bar kPa", ("1", "bar", "kilopascal"), "1 bar = 100 kilopaskali"),
    ("760 mmHg Pa", ("760", "milimetry słupa rtęci", "pascal"),
     "760 milimetrów słupa rtęci = 101333,333333333 paskala"),
    ("1 mmHg mmHg", ("1", "milimetry słupa rtęci", "milimetry słupa rtęci"),
     "1 milimetr słupa rtęci = 1 milimetr słupa rtęci"),
    ("2 bar kPa", ("2", "bar", "kilopascal"), "2 bary = 200 kilopaskali"),
    # The sentences spell the pascal "paskal"; the names people write are read.
    ("1013 hektopaskali na atmosfery", ("1013", "hektopascal", "atmosfera"),
     "1013 hektopaskali = 0,999753269183321 atmosfery"),
    ("2 atm w kilopaskalach", ("2", "atmosfera", "kilopascal"),
     "2 atmosfery = 202,65 kilopaskala"),
    ("1 paskal na mm Hg", ("1", "pascal", "milimetry słupa rtęci"),
     "1 paskal = 0,00750000000000002 milimetra słupa rtęci"),
    # Objętość
    ("1 m³ l", ("1", "metr sześcienny", "litr"), "1 metr sześcienny = 1000 litrów"),
    ("1 gal L", ("1", "galon", "litr"), "1 galon = 4,5459 litra"),
    ("250 ml cm3", ("250", "mililitr", "centymetr sześcienny"),
     "250 mililitrów = 250 centymetrów sześciennych"),
    ("1 dm3 ccm", ("1", "decymetr sześcienny", "centymetr sześcienny"),
     "1 decymetr sześcienny = 1000 centymetrów sześciennych"),
    ("1 litr mililitr", ("1", "litr", "mililitr"), "1 litr = 1000 mililitrów"),
    ("2 gal L", ("2", "galon", "litr"), "2 galony = 9,0918 litra"),
    ("4 m3 l", ("4", "metr sześcienny", "litr"), "4 metry sześcienne = 4000 litrów"),
    # No result
    ("firefox", None, None),
    ("terminal settings open", None, None),
    ("2,5 cal", None, None),
    ("cal na cm", None, None),
    ("abc cal cm", None, None),
    ("1 milim cm", None, None),
    ("1 at na Pa", None, None),
    ("1 mil", None, None),
    ("1 km h", None, None),
    ("1 metrz cal", None, None),
    ("1 x y", None, None),
    ("1E305 km mm", None, None),
    ("1e400 cal cm", None, None),
    ("abc m m", None, None),
    ("1 Km m", None, None),
    ("1 mb kB", None, None),
    ("1.000,5 cal cm", None, None),
    ("1 metr na sekundę", None, None),
    ("2,5 cal na", None, None),
    ("it's 5 o'clock", None, None),
]

failures = []


def fail(what):
    failures.append(what)
    print("FAIL " + what)


def wait_until(predicate, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if predicate():
            return True
        time.sleep(0.1)
    return predicate()


def json_lines(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.endswith("\n")]


class Bus:
    def __init__(self, folder, window):
        services = os.path.join(folder, "services")
        os.mkdir(services)
        with open(os.path.join(services, BUS_NAME + ".service"), "w") as f:
            f.write("[D-BUS Service]\nName=%s\nExec=%s --idle-timeout %d --window %s\n"
                    % (BUS_NAME, SEARCH, IDLE_MS, window))
        config = write_bus_config(folder, services)
        # The bus hands its environment to the programs it starts: Polish
        # regional settings for the service.
        os.mkdir(os.path.join(folder, "sandbox"))
        env = program_env(POLISH, **sandbox_env(os.path.join(folder, "sandbox")))
        self.daemon = subprocess.Popen(["dbus-daemon", "--config-file=" + config, "--nofork",
                                        "--print-address"], stdout=subprocess.PIPE,
                                       stderr=subprocess.DEVNULL, env=env, text=True)
        self.address = self.daemon.stdout.readline().strip()
        if not self.address:
            sys.exit("dbus-daemon gave no address")
        self.connection = Gio.DBusConnection.new_for_address_sync(
            self.address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def call(self, path, interface, method, signature, args, reply):
        """The method's reply, unpacked; None (and a failure) for an error.
        The client's ordinary timeout applies (25 s)."""
        try:
            result = self.connection.call_sync(
                BUS_NAME, path, interface, method,
                GLib.Variant(signature, args) if signature else None,
                GLib.VariantType(reply), Gio.DBusCallFlags.NONE, -1, None)
        except GLib.Error as e:
            fail("%s: %s" % (method, e.message))
            return None
        return result.unpack()

    def gnome(self, method, signature, *args, reply="()"):
        return self.call(GNOME_PATH, GNOME, method, signature, args, reply)

    def krunner(self, method, signature, *args, reply="()"):
        return self.call(KRUNNER_PATH, KRUNNER, method, signature, args, reply)

    def has_owner(self, name=BUS_NAME):
        result = self.connection.call_sync(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "NameHasOwner", GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"),
            Gio.DBusCallFlags.NONE, -1, None)
        return result.unpack()[0]

    def close(self):
        self.connection.close_sync(None)
        self.daemon.terminate()
        self.daemon.wait(timeout=30)


def cli(*args):
    done = subprocess.run([CLI] + list(args), capture_output=True, text=True, timeout=60,
                          env=program_env(POLISH))
    return done.returncode, done.stdout


def gnome_answer(bus, query):
    terms = [t for t in query.split(" ") if t]
    ids = bus.gnome("GetInitialResultSet", "(as)", terms, reply="(as)")
    sub = bus.gnome("GetSubsearchResultSet", "(asas)", [], terms, reply="(as)")
    if sub != ids:
        fail("subsearch %r: %r, initial %r" % (query, sub, ids))
    if not ids or not ids[0]:
        return None
    metas = bus.gnome("GetResultMetas", "(as)", ids[0], reply="(aa{sv})")
    return metas[0] if metas else None


def krunner_answer(bus, query):
    matches = bus.krunner("Match", "(s)", query, reply="(a(sssida{sv}))")
    return matches[0] if matches else None


CAPTIONS = {}  # unit -> the caption of its page, from welmiar-cli --list


def check_queries(bus):
    for query, expected, sentence in QUERIES:
        metas = gnome_answer(bus, query)
        matches = krunner_answer(bus, query)
        status, out = cli(query)
        if expected is None:
            if metas:
                fail("GNOME answered %r: %r" % (query, metas))
            if matches:
                fail("KRunner answered %r: %r" % (query, matches))
            if status == 0:
                fail("welmiar-cli converted %r: %r" % (query, out))
            continue
        value, first, second = expected
        exact_status, exact = cli(value, first, second)
        if exact_status != 0:
            fail("welmiar-cli %s %s %s: status %d" % (value, first, second, exact_status))
            continue
        result = exact.strip()
        if (status, out) != (0, exact):
            fail("welmiar-cli %r gave %r, exact names %r" % (query, out, exact))
        # The sentence holds the result the command line gives.
        if " = %s " % result not in sentence or not sentence.startswith(value + " "):
            fail("the table's sentence %r does not hold %s and %s" % (sentence, value, result))
        description = CAPTIONS[first]
        if value != query.split()[0]:
            description += "; wartość %s odczytana jako %s" % (query.split()[0], value)
        want = {"id": query, "name": sentence, "description": description, "gicon": "welmiar",
                "clipboardText": result}
        if metas != [want]:
            fail("GNOME metas %r: %r, want %r" % (query, metas, want))
        if matches != [(query, sentence, "welmiar", 100, 1.0, {"subtext": description})]:
            fail("KRunner match %r: %r, want %r" % (query, matches, sentence))


def check_window(bus, opened):
    """Activation starts the window with the query as its one argument,
    never through a shell; oversized ids and the copy action start nothing."""
    huge = "1" * 1000000
    # Nothing of these opens the window.
    bus.gnome("ActivateResult", "(sasu)", huge, [huge], 0)
    bus.krunner("Run", "(ss)", huge, "")
    bus.krunner("Run", "(ss)", "2,5 cal na cm", "copy")
    bus.krunner("Run", "(ss)", "2,5 cal na cm", "no such action")
    odd = "1 m \"cm\" 'x' $HOME; `true` | *"
    bus.gnome("ActivateResult", "(sasu)", "2,5 cal na cm", ["2,5", "cal", "na", "cm"], 0)
    bus.gnome("LaunchSearch", "(asu)", ["2,5", "cal"], 0)
    bus.gnome("LaunchSearch", "(asu)", ["x" * 200, "y" * 200], 0)
    bus.krunner("Run", "(ss)", "-1 m cm", "")
    bus.krunner("Run", "(ss)", odd, "")
    want = sorted([["2,5 cal na cm"], ["2,5 cal"], [], ["-1 m cm"], [odd]])
    wait_until(lambda: len(json_lines(opened)) >= len(want))
    time.sleep(1)  # a window that should not have been started has had time to come
    got = sorted(json_lines(opened))
    if got != want:
        fail("window arguments %r, want %r" % (got, want))


def check_copy(bus, folder, opened):
    """KRunner offers its copy action only while Klipper is on the bus."""
    if bus.krunner("Actions", None, reply="(a(sss))") != ([],):
        fail("KRunner offers actions without Klipper")
    record = os.path.join(folder, "clipboard")
    env = program_env("C.UTF-8", DBUS_SESSION_BUS_ADDRESS=bus.address)
    klipper = subprocess.Popen([sys.executable, KLIPPER_STAND_IN, record], env=env,
                               stdout=subprocess.PIPE, text=True)
    try:
        if klipper.stdout.readline().strip() != "ready":
            fail("the Klipper stand-in did not start")
            return
        actions = bus.krunner("Actions", None, reply="(a(sss))")
        if actions != ([("copy", "Kopiuj wynik", "edit-copy")],):
            fail("KRunner actions with Klipper: %r" % (actions,))
        windows = len(json_lines(opened))
        for match in ["2,5 cal na cm", "firefox", "1 mila lądowa km", "1" * 1000000,
                      "2.5 in to cm", "1 MB Mb"]:
            bus.krunner("Run", "(ss)", match, "copy")
        want = ["6,35", "1,609344", "6,35", "8"]
        wait_until(lambda: len(json_lines(record)) >= len(want))
        time.sleep(0.5)
        if json_lines(record) != want:
            fail("copied %r, want %r" % (json_lines(record), want))
        if len(json_lines(opened)) != windows:
            fail("the copy action opened the window")
    finally:
        klipper.terminate()
        klipper.wait(timeout=30)
    if not wait_until(lambda: not bus.has_owner("org.kde.klipper")):
        fail("the Klipper stand-in stays on the bus")
    if bus.krunner("Actions", None, reply="(a(sss))") != ([],):
        fail("KRunner offers actions after Klipper left")
    bus.krunner("Run", "(ss)", "2,5 cal na cm", "copy")


def check_teardown(bus):
    """KRunner ends each session with Teardown (no arguments, no result); the
    next session's queries are answered as before."""
    if bus.krunner("Teardown", None) != ():
        fail("Teardown")
    if bus.krunner("Teardown", None) != ():
        fail("a second Teardown")
    match = krunner_answer(bus, "2,5 cal na cm")
    if not match or match[0][1] != "2,5 cala = 6,35 centymetra":
        fail("Match after Teardown: %r" % (match,))


def check_bounds(bus):
    """Calls any process may make, too big to answer in full, are answered at
    once (within the client's ordinary timeout) with nothing, or with the
    metas of the first identifiers only."""
    query = "2,5 cal na cm"
    padded = query + " " * (MAX_QUERY - len(query))
    if not krunner_answer(bus, padded):
        fail("a query of %d characters gives no result" % MAX_QUERY)
    for huge in [padded + " ", "1 " * 500000 + "m cm", "x" * 1000000]:
        if krunner_answer(bus, huge):
            fail("KRunner answered a query of %d characters" % len(huge))
    for terms in [[padded + " "], query.split() + [""] * (MAX_QUERY - 3), ["1"] * 500000,
                  ["x" * 1000000]]:
        if bus.gnome("GetInitialResultSet", "(as)", terms, reply="(as)") != ([],):
            fail("GNOME answered %d terms of %d characters"
                 % (len(terms), sum(map(len, terms))))
        if bus.gnome("GetSubsearchResultSet", "(asas)", [query] * 100000, terms,
                     reply="(as)") != ([],):
            fail("GNOME subsearch answered %d terms" % len(terms))
    ids = [query + " " * MAX_QUERY] + ["1 m cm", "firefox"] * 50000
    metas = bus.gnome("GetResultMetas", "(as)", ids, reply="(aa{sv})")
    names = [m["id"] for m in metas[0]] if metas else None
    if names != ["1 m cm"] * (MAX_IDS // 2):
        fail("metas of 100,000 ids: %r" % (names if names is None else names[:3]))
    metas = bus.gnome("GetResultMetas", "(as)", ["1 m cm"] * 100000, reply="(aa{sv})")
    if metas is None or len(metas[0]) != MAX_IDS:
        fail("metas of 100,000 ids that all convert: %r" % (None if metas is None else
                                                          len(metas[0])))


def main():
    for line in cli("--list")[1].splitlines():
        caption, units = line.split(": ", 1)
        for unit in units.split(", "):
            CAPTIONS[unit] = caption
    with tempfile.TemporaryDirectory() as folder:
        opened = os.path.join(folder, "opened")
        window = os.path.join(folder, "window")
        # The window stand-in records its arguments, one JSON list a line.
        with open(window, "w") as f:
            f.write("#!%s\nimport json, sys\nwith open(%r, 'a', encoding='utf-8') as f:\n"
                    "    f.write(json.dumps(sys.argv[1:]) + '\\n')\n" % (sys.executable, opened))
        os.chmod(window, 0o755)
        bus = Bus(folder, window)
        try:
            if bus.has_owner():
                fail("the service runs before the first call")
            check_queries(bus)
            check_teardown(bus)
            # Metas of ids that give nothing are left out.
            if bus.gnome("GetResultMetas", "(as)", ["firefox", "1 x y"],
                         reply="(aa{sv})") != ([],):
                fail("metas for ids without results")
            check_window(bus, opened)

            # Without calls the service leaves the bus; the next call starts
            # it again.
            if not wait_until(lambda: not bus.has_owner(), IDLE_MS / 1000 + 20):
                fail("the service still runs %d ms after the last call" % IDLE_MS)
            check_copy(bus, folder, opened)
            check_bounds(bus)
        finally:
            bus.close()
    if failures:
        print("%d failure(s)" % len(failures))
        sys.exit(1)
    print("%d queries answered alike through both interfaces and welmiar-cli" % len(QUERIES))


if __name__ == "__main__":
    main()
