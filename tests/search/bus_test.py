#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""welmiar-search on a private session bus: the bus starts it from a service
file on the first call; both interfaces are called with gdbus and their
answers compared with welmiar-cli, query by query; activation opens the
window; the service leaves the bus after its idle time.

Usage: bus_test.py WELMIAR_SEARCH WELMIAR_CLI BUS_NAME GNOME_PATH KRUNNER_PATH"""

import os
import re
import subprocess
import sys
import tempfile
import time

SEARCH, CLI, BUS_NAME, GNOME_PATH, KRUNNER_PATH = sys.argv[1:6]
GNOME = "org.gnome.Shell.SearchProvider2"
KRUNNER = "org.kde.krunner1"
IDLE_MS = 2000
POLISH = "pl_PL.UTF-8"

# (query, (value as read, first unit, second unit)) for queries that convert,
# (query, None) for queries that must give nothing.
QUERIES = [
    ("2,5 cal na cm", ("2,5", "cal", "centymetr")),
    ("2.5 in to cm", ("2,5", "cal", "centymetr")),
    ("1 mila lądowa km", ("1", "mila lądowa", "kilometr")),
    ("1 mila ladowa w m", ("1", "mila lądowa", "metr")),
    ("1 Metr cal", ("1", "metr", "cal")),
    ("3 ft do mm", ("3", "stopa", "milimetr")),
    ("1e3 dm -> km", ("1e3", "decymetr", "kilometr")),
    ("1 mi → ft", ("1", "mila lądowa", "stopa")),
    ("5 stopa stopa", ("5", "stopa", "stopa")),
    ("1 lb kg", ("1", "funt", "kilogram")),
    ("2,5 kg oz", ("2,5", "kilogram", "uncja")),
    ("1 t g", ("1", "tona", "gram")),
    ("1 uncja funt", ("1", "uncja", "funt")),
    ("1 kWh J", ("1", "kilowatogodzina", "dżul")),
    ("1 dzul kcal", ("1", "dżul", "kilokaloria")),
    ("2,5 kilowato kcal", ("2,5", "kilowatogodzina", "kilokaloria")),
    ("100 W na KM", ("100", "wat", "koń mechaniczny")),
    ("1 hp kcal/s", ("1", "koń mechaniczny", "kilokaloria na sekundę")),
    ("1 koń mechaniczny wat", ("1", "koń mechaniczny", "wat")),
    ("90 min h", ("90", "minuta", "godzina")),
    ("1 doba s", ("1", "doba", "sekunda")),
    ("1 d min", ("1", "doba", "minuta")),
    ("3600 sekunda godzina", ("3600", "sekunda", "godzina")),
    ("100 km/h w m/s", ("100", "kilometr na godzinę", "metr na sekundę")),
    ("1 kilometr na godzinę na metr na sekundę",
     ("1", "kilometr na godzinę", "metr na sekundę")),
    ("60 mph kn", ("60", "mila na godzinę", "węzeł")),
    ("1 Ma km/h", ("1", "mach", "kilometr na godzinę")),
    ("1 c m/s", ("1", "prędkość światła", "metr na sekundę")),
    ("1 węzeł mila na godzinę", ("1", "węzeł", "mila na godzinę")),
    ("1 ha a", ("1", "hektar", "ar")),
    ("1 km² m2", ("1", "kilometr kwadratowy", "metr kwadratowy")),
    ("1 cm2 mm²", ("1", "centymetr kwadratowy", "milimetr kwadratowy")),
    ("5 hektar ar", ("5", "hektar", "ar")),
    ("3 bit bajt", ("3", "bit", "bajt")),
    ("1 MB Mb", ("1", "megabajt", "megabit")),
    ("1 GB kB", ("1", "gigabajt", "kilobajt")),
    ("8 kb B", ("8", "kilobit", "bajt")),
    ("1 Mbit kbit", ("1", "megabit", "kilobit")),
    ("1 atm mmHg", ("1", "atmosfera", "milimetry słupa rtęci")),
    ("1013,25 hPa atm", ("1013,25", "hektopascal", "atmosfera")),
    ("1 bar kPa", ("1", "bar", "kilopascal")),
    ("760 mmHg Pa", ("760", "milimetry słupa rtęci", "pascal")),
    ("1 m³ l", ("1", "metr sześcienny", "litr")),
    ("1 gal L", ("1", "galon", "litr")),
    ("250 ml cm3", ("250", "mililitr", "centymetr sześcienny")),
    ("1 dm3 ccm", ("1", "decymetr sześcienny", "centymetr sześcienny")),
    ("1 litr mililitr", ("1", "litr", "mililitr")),
    ("firefox", None),
    ("terminal settings open", None),
    ("2,5 cal", None),
    ("cal na cm", None),
    ("abc cal cm", None),
    ("1 mili cm", None),
    ("1 km h", None),
    ("1 metry cal", None),
    ("1 x y", None),
    ("1E305 km mm", None),
    ("1e400 cal cm", None),
    ("abc m m", None),
    ("1 Km m", None),
    ("1 mb kB", None),
    ("1.000,5 cal cm", None),
    ("1 metr na sekundę", None),
    ("2,5 cal na", None),
    ("it's 5 o'clock", None),
]

failures = []


def fail(what):
    failures.append(what)
    print("FAIL " + what)


def gvariant_string(text):
    return "'" + text.replace("\\", "\\\\").replace("'", "\\'") + "'"


def strings_in(output):
    """The string literals of gdbus's GVariant text, in order."""
    return [re.sub(r"\\(.)", r"\1", s) for s in re.findall(r"'((?:[^'\\]|\\.)*)'", output)]


class Bus:
    def __init__(self, folder, window):
        services = os.path.join(folder, "services")
        os.mkdir(services)
        with open(os.path.join(services, BUS_NAME + ".service"), "w") as f:
            f.write("[D-BUS Service]\nName=%s\nExec=%s --idle-timeout %d --window %s\n"
                    % (BUS_NAME, SEARCH, IDLE_MS, window))
        config = os.path.join(folder, "bus.conf")
        with open(config, "w") as f:
            f.write("""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%s</listen>
  <servicedir>%s</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""" % (os.path.join(folder, "bus"), services))
        # The bus hands its environment to the programs it starts: Polish
        # regional settings for the service.
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": POLISH,
               "HOME": folder}
        self.daemon = subprocess.Popen(["dbus-daemon", "--config-file=" + config, "--nofork",
                                        "--print-address"], stdout=subprocess.PIPE,
                                       stderr=subprocess.DEVNULL, env=env, text=True)
        self.address = self.daemon.stdout.readline().strip()
        if not self.address:
            sys.exit("dbus-daemon gave no address")
        # gdbus prints UTF-8 only under a UTF-8 locale that the C library has.
        self.env = {"PATH": env["PATH"], "LC_ALL": "C.UTF-8",
                    "DBUS_SESSION_BUS_ADDRESS": self.address}

    def call(self, path, method, *args):
        done = subprocess.run(["gdbus", "call", "--session", "--dest", BUS_NAME,
                               "--object-path", path, "--method", method] + list(args),
                              capture_output=True, text=True, env=self.env, timeout=60)
        if done.returncode != 0:
            fail("%s %r: %s" % (method, args, done.stderr.strip()))
        return done.stdout

    def has_owner(self):
        done = subprocess.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                               "--object-path", "/org/freedesktop/DBus", "--method",
                               "org.freedesktop.DBus.NameHasOwner", BUS_NAME],
                              capture_output=True, text=True, env=self.env, timeout=60)
        return "true" in done.stdout

    def close(self):
        self.daemon.terminate()
        self.daemon.wait(timeout=30)


def cli(*args):
    done = subprocess.run([CLI] + list(args), capture_output=True, text=True, timeout=60,
                          env={"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": POLISH})
    return done.returncode, done.stdout


def gnome(bus, query):
    terms = [t for t in query.split(" ") if t]
    literal = "[" + ", ".join(gvariant_string(t) for t in terms) + "]" if terms else "@as []"
    ids = strings_in(bus.call(GNOME_PATH, GNOME + ".GetInitialResultSet", literal))
    sub = strings_in(bus.call(GNOME_PATH, GNOME + ".GetSubsearchResultSet", "@as []", literal))
    if sub != ids:
        fail("subsearch %r: %r, initial %r" % (query, sub, ids))
    if not ids:
        return None
    out = bus.call(GNOME_PATH, GNOME + ".GetResultMetas",
                   "[" + ", ".join(gvariant_string(i) for i in ids) + "]")
    metas = dict((k, re.sub(r"\\(.)", r"\1", v))
                 for k, v in re.findall(r"'(\w+)': <'((?:[^'\\]|\\.)*)'>", out))
    return metas


def krunner(bus, query):
    found = strings_in(bus.call(KRUNNER_PATH, KRUNNER + ".Match", query))
    # (id, text, icon, {'subtext': description}) per match
    return found


CAPTIONS = {}  # unit -> the caption of its page, from welmiar-cli --list


def main():
    for line in cli("--list")[1].splitlines():
        caption, units = line.split(": ", 1)
        for unit in units.split(", "):
            CAPTIONS[unit] = caption
    with tempfile.TemporaryDirectory() as folder:
        opened = os.path.join(folder, "opened")
        window = os.path.join(folder, "window")
        with open(window, "w") as f:
            f.write("#!/bin/sh\necho opened >> '%s'\n" % opened)
        os.chmod(window, 0o755)
        bus = Bus(folder, window)
        try:
            if bus.has_owner():
                fail("the service runs before the first call")
            for query, expected in QUERIES:
                metas = gnome(bus, query)
                matches = krunner(bus, query)
                status, out = cli(query)
                if expected is None:
                    if metas is not None:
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
                name = "%s %s = %s %s" % (value, first, result, second)
                if (status, out) != (0, exact):
                    fail("welmiar-cli %r gave %r, exact names %r" % (query, out, exact))
                description = CAPTIONS[first]
                if value != query.split()[0]:
                    description += "; wartość %s odczytana jako %s" % (query.split()[0], value)
                want = {"id": query, "name": name, "description": description, "gicon": "welmiar",
                        "clipboardText": result}
                if metas != want:
                    fail("GNOME metas %r: %r, want %r" % (query, metas, want))
                if matches != [query, name, "welmiar", "subtext", description]:
                    fail("KRunner match %r: %r" % (query, matches))

            # Activation opens the window: a result, the search, a KRunner match.
            bus.call(GNOME_PATH, GNOME + ".ActivateResult", "2,5 cal na cm",
                     "['2,5', 'cal', 'na', 'cm']", "0")
            bus.call(GNOME_PATH, GNOME + ".LaunchSearch", "['2,5', 'cal']", "0")
            bus.call(KRUNNER_PATH, KRUNNER + ".Run", "2,5 cal na cm", "")
            if strings_in(bus.call(KRUNNER_PATH, KRUNNER + ".Actions")):
                fail("KRunner actions offered")
            deadline = time.time() + 20
            lines = 0
            while time.time() < deadline:
                if os.path.exists(opened):
                    with open(opened) as f:
                        lines = len(f.readlines())
                if lines >= 3:
                    break
                time.sleep(0.1)
            if lines != 3:
                fail("the window was opened %d times for 3 activations" % lines)

            # Metas of ids that give nothing are left out.
            out = bus.call(GNOME_PATH, GNOME + ".GetResultMetas", "['firefox', '1 x y']")
            if strings_in(out):
                fail("metas for ids without results: %r" % out)

            # Without calls the service leaves the bus.
            deadline = time.time() + IDLE_MS / 1000 + 20
            while bus.has_owner() and time.time() < deadline:
                time.sleep(0.2)
            if bus.has_owner():
                fail("the service still runs %d ms after the last call" % IDLE_MS)
        finally:
            bus.close()
    if failures:
        print("%d failure(s)" % len(failures))
        sys.exit(1)
    print("%d queries answered alike through both interfaces and welmiar-cli" % len(QUERIES))


if __name__ == "__main__":
    main()
