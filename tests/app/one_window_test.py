#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""One window per session: the real window program on a virtual X display of
its own with a window manager (openbox, which minimises and activates), on a
private session bus whose service files start the window program and the
search service.  What a window shows is compared, picture against picture,
with the window a start with that argument opens without a bus: the page,
the units, the value and the result.

  - no bus: the program starts alone and prints nothing;
  - first start: it owns the application id;
  - second start with a conversion: exit code 0, no second window, the first
    shows the conversion (a tab in it a blank, as on a first start) and is
    the active window;
  - a start without one while the window is minimised: it is restored and
    active, and still shows what it showed;
  - org.freedesktop.Application: every method with good and bad parameters;
    refused calls and hostile queries leave the window as it was, nothing
    runs and nothing is written;
  - a search activation goes to the open window; once the window has been
    killed the bus frees its name and the next activation starts a new one;
  - starts racing each other end with one window.

Usage: one_window_test.py WELMIAR WELMIAR_SEARCH X11_CLOSE APP_ID APP_PATH
                          SEARCH_BUS_NAME GNOME_PATH
(run with a Python that has GLib's bindings, python3-gi)"""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from gi.repository import Gio, GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sandbox import sandbox_env, write_bus_config  # noqa: E402

WELMIAR, SEARCH, X11_CLOSE, APP_ID, APP_PATH, SEARCH_BUS_NAME, GNOME_PATH = sys.argv[1:8]
APPLICATION = "org.freedesktop.Application"
# A caret that blinks and a focus frame may tell two pictures of the same
# window apart; a different page, value or result changes far more.
SAME_PICTURE_PIXELS = 120

failures = []


def fail(message):
    failures.append(message)
    print("FAIL " + message, flush=True)


def wait_until(predicate, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if predicate():
            return True
        time.sleep(0.1)
    return predicate()


class Session:
    """Xvfb, openbox and a private session bus, in a folder that is also the
    programs' home."""

    def __init__(self, folder):
        self.folder = folder
        self.processes = []
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                                 "1024x768x24", "-nolisten", "tcp"], pass_fds=[write_fd],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(xvfb)
        os.close(write_fd)
        number = b""
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_fd], [], [], 15)
            chunk = os.read(read_fd, 16) if ready else b""
            if not chunk:
                sys.exit("Xvfb did not start")
            number += chunk
        os.close(read_fd)
        # No bus socket in the runtime folder: without the address in the
        # environment the programs find no bus.
        self.sandbox = os.path.join(folder, "sandbox")
        os.mkdir(self.sandbox)
        self.env = dict(sandbox_env(self.sandbox), PATH=os.environ.get("PATH", "/usr/bin:/bin"))
        # The sanitizer build's settings (its suppressions of the libraries'
        # own leaks) go to the programs too, without the list of suppressions
        # used, since a start must print nothing.
        self.env.update({k: v for k, v in os.environ.items()
                         if k in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS")})
        if "LSAN_OPTIONS" in self.env:
            self.env["LSAN_OPTIONS"] += ":print_suppressions=0"
        self.home = self.env["HOME"]
        self.env.update({"DISPLAY": ":" + number.decode().strip(), "LC_ALL": "pl_PL.UTF-8",
                         "QT_QPA_PLATFORM": "xcb", "NO_AT_BRIDGE": "1"})
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(wm)
        if not wait_until(lambda: "window id" in self.x(["xprop", "-root",
                                                           "_NET_SUPPORTING_WM_CHECK"])):
            sys.exit("openbox did not start")

        services = os.path.join(folder, "services")
        os.mkdir(services)
        with open(os.path.join(services, APP_ID + ".service"), "w") as f:
            f.write("[D-BUS Service]\nName=%s\nExec=%s\n" % (APP_ID, WELMIAR))
        with open(os.path.join(services, SEARCH_BUS_NAME + ".service"), "w") as f:
            f.write("[D-BUS Service]\nName=%s\nExec=%s --idle-timeout 60000\n"
                    % (SEARCH_BUS_NAME, SEARCH))
        config = write_bus_config(folder, services)
        # The bus hands its environment to the programs it starts.
        daemon = subprocess.Popen(["dbus-daemon", "--config-file=" + config, "--nofork",
                                   "--print-address"], stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, env=self.env, text=True)
        self.processes.append(daemon)
        self.address = daemon.stdout.readline().strip()
        if not self.address:
            sys.exit("dbus-daemon gave no address")
        self.bus_env = dict(self.env, DBUS_SESSION_BUS_ADDRESS=self.address)
        self.bus = Gio.DBusConnection.new_for_address_sync(
            self.address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def close(self):
        for window in self.windows():
            self.close_window(window)
        for proc in reversed(self.processes):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()

    def written(self):
        """What is in the programs' home and per-user folders (not in the
        runtime folder, which holds the session's own sockets)."""
        found = set()
        for top, folders, files in os.walk(self.sandbox):
            if top == self.sandbox:
                folders.remove("runtime")
            found.update(os.path.relpath(os.path.join(top, name), self.sandbox)
                         for name in folders + files)
        return found

    def x(self, command):
        done = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=30)
        return done.stdout

    # ---- windows --------------------------------------------------------
    def windows(self, visible=False):
        """The program's main windows on the display, mapped or not (the
        search is blind to case, and Qt's hidden leader window is named
        "welmiar")."""
        command = ["xdotool", "search"] + (["--onlyvisible"] if visible else []) + \
            ["--name", "^Welmiar$"]
        return [w for w in self.x(command).split()
                if self.x(["xprop", "-id", w, "WM_NAME"]).strip().endswith('= "Welmiar"')]

    def viewable(self, window):
        return "IsViewable" in self.x(["xwininfo", "-id", window])

    def active(self):
        return self.x(["xdotool", "getactivewindow"]).strip()

    def one_window(self, what):
        """The one main window, once it is shown; None (and a failure) otherwise."""
        wait_until(lambda: self.windows(visible=True))
        time.sleep(0.3)
        windows = self.windows()
        if len(windows) != 1:
            fail("%s: %d windows, want one" % (what, len(windows)))
            return None
        return windows[0]

    def picture(self, window, name):
        """The window's client area as a PNG, once its result is in."""
        time.sleep(0.7)
        path = os.path.join(self.folder, name + ".png")
        subprocess.run(["import", "-window", window, path], env=self.env, check=True,
                       timeout=30)
        return path

    def close_window(self, window):
        subprocess.run([X11_CLOSE, window], env=self.env, timeout=30)
        wait_until(lambda: window not in self.windows(), 10)

    # ---- programs -------------------------------------------------------
    def start(self, args, bus=True, extra_env=None):
        env = dict(self.bus_env if bus else self.env, **(extra_env or {}))
        proc = subprocess.Popen([WELMIAR] + args, env=env, cwd=self.home,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.processes.append(proc)
        return proc

    def call(self, bus_name, path, interface, method, signature, args, want_error=False):
        """The call's reply; with want_error, the D-Bus error's name (and a
        failure for a reply)."""
        try:
            result = self.bus.call_sync(bus_name, path, interface, method,
                                        GLib.Variant(signature, args) if signature else None,
                                        None, Gio.DBusCallFlags.NONE, 20000, None)
        except GLib.Error as e:
            if not want_error:
                fail("%s%r: %s" % (method, args, e.message))
            return Gio.DBusError.get_remote_error(e)
        if want_error:
            fail("%s%r was answered, want an error" % (method, args))
        return result

    def app(self, method, signature, *args, want_error=False):
        return self.call(APP_ID, APP_PATH, APPLICATION, method, signature, args, want_error)

    def owner_pid(self):
        try:
            reply = self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                       "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                       GLib.Variant("(s)", (APP_ID,)), None,
                                       Gio.DBusCallFlags.NONE, 5000, None)
        except GLib.Error:
            return None
        return reply.unpack()[0]


def pixels_apart(a, b):
    done = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True,
                          text=True, timeout=30)
    try:
        return int(float(done.stderr.split()[0]))
    except (ValueError, IndexError):
        return 1 << 30


def expect_picture(session, window, name, want, what):
    got = session.picture(window, name)
    apart = pixels_apart(got, want)
    if apart > SAME_PICTURE_PIXELS:
        fail("%s: the window differs from %s by %d pixels"
             % (what, os.path.basename(want), apart))


def ends_at_once(proc, what):
    """A start that hands over ends with exit code 0 and prints nothing."""
    try:
        output, _ = proc.communicate(timeout=20)
    except subprocess.TimeoutExpired:
        proc.kill()
        fail("%s: still running after 20 s" % what)
        return
    if proc.returncode != 0 or output:
        fail("%s: exit code %d, printed %r" % (what, proc.returncode, output[:2000]))


def references(session):
    """Pictures of windows started alone, without a bus, and what that start
    prints: nothing."""
    pictures = {}
    for name, args in [("plain", []), ("inches", ["2,5 cal na cm"]),
                       ("day", ["1 doba na h"])]:
        proc = session.start(args, bus=False)
        window = session.one_window("alone " + name)
        if window is None:
            sys.exit("no window without a bus")
        pictures[name] = session.picture(window, name)
        session.close_window(window)
        ends_at_once(proc, "alone " + name)
    if pixels_apart(pictures["plain"], pictures["inches"]) <= SAME_PICTURE_PIXELS or \
            pixels_apart(pictures["inches"], pictures["day"]) <= SAME_PICTURE_PIXELS:
        sys.exit("the reference pictures cannot be told apart")
    # Two starts without a bus know nothing of each other.
    first, second = session.start([], bus=False), session.start([], bus=False)
    if not wait_until(lambda: len(session.windows(visible=True)) == 2):
        fail("without a bus, two starts do not give two windows")
    for window in session.windows():
        session.close_window(window)
    ends_at_once(first, "alone, first of two")
    ends_at_once(second, "alone, second of two")
    print("no bus: the window starts alone and prints nothing", flush=True)
    return pictures


def check_hand_over(session, pictures):
    first = session.start([])
    window = session.one_window("first start")
    if window is None:
        return None
    if not wait_until(lambda: session.owner_pid() == first.pid):
        fail("the first start does not own %s" % APP_ID)

    # A tab is a blank, as on a first start.
    tab = session.start(["1\tdoba na h"])
    ends_at_once(tab, "second start with a tab in its conversion")
    expect_picture(session, window, "tab", pictures["day"], "second start with a tab")

    second = session.start(["2,5 cal na cm"],
                           extra_env={"DESKTOP_STARTUP_ID": "test-launcher_TIME0"})
    ends_at_once(second, "second start with a conversion")
    if session.windows() != [window]:
        fail("second start: windows %r, want only %s" % (session.windows(), window))
    expect_picture(session, window, "handed", pictures["inches"], "second start")
    if not wait_until(lambda: session.active() == window, 5):
        fail("second start: the window is not the active one")

    subprocess.run(["xdotool", "windowminimize", window], env=session.env, timeout=30)
    if not wait_until(lambda: not session.viewable(window), 10):
        fail("the window manager did not minimise the window")
    third = session.start([], extra_env={"XDG_ACTIVATION_TOKEN": "not-on-x11"})
    ends_at_once(third, "start while minimised")
    if not wait_until(lambda: session.viewable(window), 10):
        fail("start while minimised: the window stays minimised")
    elif not wait_until(lambda: session.active() == window, 5):
        fail("start while minimised: the window is not the active one")
    expect_picture(session, window, "restored", pictures["inches"], "start while minimised")
    if session.windows() != [window]:
        fail("start while minimised: a second window")
    print("second starts hand over, exit 0 and bring the window forward", flush=True)
    return first, window


def check_methods(session, window, pictures):
    touched = os.path.join(session.folder, "touched")
    before = session.written()
    # Calls refused with an error, and hostile queries that only bring the
    # window forward: the window keeps showing "2,5 cal na cm".
    refused = [
        ("Open", "(asa{sv})", (["file:///etc/passwd"], {}), "NotSupported"),
        ("Open", "(asa{sv})", ([], {}), "NotSupported"),
        ("ActivateAction", "(sava{sv})", ("no-such-action", [], {}), "InvalidArgs"),
        ("ActivateAction", "(sava{sv})", ("", [GLib.Variant("s", "1 doba na h")], {}),
         "InvalidArgs"),
        ("ActivateAction", "(sava{sv})",
         ("convert", [GLib.Variant("s", "1 doba na h"), GLib.Variant("s", "h")], {}),
         "InvalidArgs"),
        ("ActivateAction", "(sava{sv})", ("convert", [GLib.Variant("i", 5)], {}), "InvalidArgs"),
        ("ActivateAction", "(sava{sv})",
         ("convert", [GLib.Variant("as", ["1 doba na h"])], {}), "InvalidArgs"),
        # Wrong signatures: no such method.
        ("ActivateAction", "(sasa{sv})", ("convert", ["1 doba na h"], {}), "UnknownMethod"),
        ("ActivateAction", "(s)", ("convert",), "UnknownMethod"),
        ("Activate", "(s)", ("1 doba na h",), "UnknownMethod"),
        ("Activate", None, (), "UnknownMethod"),
        ("Quit", None, (), "UnknownMethod"),
    ]
    for method, signature, args, error in refused:
        got = session.app(method, signature, *args, want_error=True)
        if got is not None and not got.endswith("." + error):
            fail("%s%r: error %s, want %s" % (method, args, got, error))
    padded = "1 doba na h" + " " * 246
    hostile = [
        GLib.Variant("s", padded),  # 257 characters
        GLib.Variant("s", "1 doba na h" * 100000),
        GLib.Variant("s", "1\x01 doba na h"),
        GLib.Variant("s", "1 doba na h\n"),
        GLib.Variant("s", "1 doba\x1b[2J na h"),
        GLib.Variant("ay", b"1 doba na h\xff"),
        GLib.Variant("ay", b"\xc3"),
        GLib.Variant("s", "$(touch %s); 1 doba na h" % touched),
        GLib.Variant("s", "`touch %s`" % touched),
    ]
    for query in hostile:
        session.app("ActivateAction", "(sava{sv})", "convert", [query],
                    {"desktop-startup-id": GLib.Variant("i", 1),
                     "activation-token": GLib.Variant("s", "\x01" * 100000)})
    session.app("Activate", "(a{sv})", {"x": GLib.Variant("ay", b"\xff" * 1000)})
    session.app("ActivateAction", "(sava{sv})", "convert", [], {})
    expect_picture(session, window, "refused", pictures["inches"],
                   "after refused calls and hostile queries")
    # A query of 256 characters converts; so do its UTF-8 bytes.
    session.app("ActivateAction", "(sava{sv})", "convert", [GLib.Variant("s", padded[:-1])], {})
    expect_picture(session, window, "longest", pictures["day"], "a query of 256 characters")
    session.app("ActivateAction", "(sava{sv})", "convert",
                [GLib.Variant("ay", "2,5 cal na cm".encode())],
                {"desktop-startup-id": GLib.Variant("s", "test_TIME0")})
    expect_picture(session, window, "bytes", pictures["inches"], "a query as UTF-8 bytes")
    if session.windows() != [window]:
        fail("method calls: windows %r" % session.windows())
    if os.path.exists(touched):
        fail("a command in a query was run")
    written = session.written() - before
    if written:
        fail("files were written: %r" % sorted(written))
    print("org.freedesktop.Application: good calls convert, bad ones are errors, hostile "
          "queries only bring the window forward", flush=True)


def check_search(session, first, window, pictures):
    session.call(SEARCH_BUS_NAME, GNOME_PATH, "org.gnome.Shell.SearchProvider2",
                 "ActivateResult", "(sasu)", ("1 doba na h", ["1", "doba", "na", "h"], 0))
    expect_picture(session, window, "searched", pictures["day"], "search activation")
    if session.windows() != [window]:
        fail("search activation: windows %r, want only %s" % (session.windows(), window))

    # A window that crashed frees its name; the next activation starts one.
    first.kill()
    first.wait()
    if not wait_until(lambda: session.owner_pid() is None, 10):
        fail("the killed window's name is still owned")
    session.call(SEARCH_BUS_NAME, GNOME_PATH, "org.gnome.Shell.SearchProvider2",
                 "ActivateResult", "(sasu)", ("2,5 cal na cm", ["2,5", "cal", "na", "cm"], 0))
    started = session.one_window("search activation without a window")
    if started is not None:
        expect_picture(session, started, "activated", pictures["inches"],
                       "search activation that starts the window")
        if session.owner_pid() is None:
            fail("the window the bus started does not own %s" % APP_ID)
        session.close_window(started)
        if not wait_until(lambda: session.owner_pid() is None, 10):
            fail("the closed window's name is still owned")
    print("search activations go to the window; the bus starts one when none is open",
          flush=True)


def check_race(session):
    starts = [session.start([]) for _ in range(4)]
    time.sleep(3)
    wait_until(lambda: sum(p.poll() is None for p in starts) <= 1)
    window = session.one_window("four racing starts")
    running = [p for p in starts if p.poll() is None]
    if len(running) != 1:
        fail("racing starts: %d still running, want one" % len(running))
    for proc in starts:
        if proc not in running and proc.returncode != 0:
            fail("racing starts: one ended with exit code %d" % proc.returncode)
    if running and session.owner_pid() != running[0].pid:
        fail("racing starts: the window left does not own %s" % APP_ID)
    if window is not None:
        session.close_window(window)
    if running:
        ends_at_once(running[0], "the racing start that won")
    print("four racing starts end with one window", flush=True)


def main():
    for tool in ["Xvfb", "openbox", "dbus-daemon", "xdotool", "xwininfo", "xprop", "import",
                 "compare"]:
        if not shutil.which(tool):
            sys.exit("one_window_test: %s is missing" % tool)
    folder = tempfile.mkdtemp(prefix="welmiar-one-window-")
    session = Session(folder)
    try:
        pictures = references(session)
        owner = check_hand_over(session, pictures)
        if owner:
            first, window = owner
            check_methods(session, window, pictures)
            check_search(session, first, window, pictures)
        check_race(session)
    finally:
        session.close()
        shutil.rmtree(folder, ignore_errors=True)
    if failures:
        print("%d failure(s)" % len(failures))
        sys.exit(1)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    main()
