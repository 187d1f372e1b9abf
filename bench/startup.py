#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up of the window program beside its floors, under a private Xvfb.

The floors: a bare Qt window with the converter's eleven tabs of controls
("floor"), a Qt window that paints the eleven-tab row and one page of text
("text"), and an empty Qt window of the same size ("empty").

For every run it measures, from the moment the program is started:
  mapped    - the first top-level window is mapped (an X MapNotify event);
  complete  - the window is visually complete: the time of the first screen
              grab that already shows the final picture, the picture being
              final once it has not changed for --settle-ms;
  peak RSS  - VmHWM of the process once it is visually complete;
  CPU       - CPU time of all its threads by then (load on a shared machine
              stretches the times above, much less this one).
Then it closes the program.  The programs take turns (round-robin, with the
order rotated every round) so that drifting load hits them alike.  It prints
min / median / max per program and the ratios of the medians to the floor.

Only the Python standard library and libX11 (through ctypes) are used.
"""

import argparse
import ctypes
import ctypes.util
import os
import shutil
import signal
import select
import statistics
import subprocess
import sys
import tempfile
import time
import zlib

from proc_status import peak_rss_kib

HERE = os.path.dirname(os.path.abspath(__file__))

# Peers from Debian, measured with --peers when they are installed.
PEERS = ["galculator", "qalculate-gtk", "kcalc", "convertall"]

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFFFFFFFFFF


class Xlib:
    """The few Xlib calls needed: events on the root window and screen grabs."""

    def __init__(self, display_name):
        path = ctypes.util.find_library("X11") or "libX11.so.6"
        x = ctypes.CDLL(path)
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
        x.XGetImage.restype = ctypes.c_void_p
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.c_void_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        # A grab of a window that is going away is an X error; the default
        # handler would end this script, so errors are ignored instead.
        handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
        self._handler = handler_type(lambda d, e: 0)
        x.XSetErrorHandler.argtypes = [handler_type]
        x.XSetErrorHandler(self._handler)
        self.x = x
        self.dpy = x.XOpenDisplay(display_name.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + display_name)
        self.root = x.XDefaultRootWindow(self.dpy)
        x.XSelectInput(self.dpy, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        x.XSync(self.dpy, 0)
        self.fd = x.XConnectionNumber(self.dpy)
        self._event = ctypes.create_string_buffer(256)
        self._attrs = ctypes.create_string_buffer(512)

    def drain(self):
        while self.x.XPending(self.dpy):
            self.x.XNextEvent(self.dpy, self._event)

    def wait_for_map(self, deadline, proc):
        """The first top-level window mapped (not override-redirect), or None."""
        while True:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, self._event)
                raw = self._event.raw
                etype = int.from_bytes(raw[0:4], "little")
                override_redirect = int.from_bytes(raw[48:52], "little")
                if etype == MAP_NOTIFY and not override_redirect:
                    return int.from_bytes(raw[40:48], "little")
            remaining = deadline - time.perf_counter()
            if remaining <= 0 or proc.poll() is not None:
                return None
            select.select([self.fd], [], [], min(remaining, 0.05))

    def grab(self, window):
        """(width, height, checksum, one colour only) of the window's pixels as
        they are on the screen, or None."""
        if not self.x.XGetWindowAttributes(self.dpy, window, self._attrs):
            return None
        raw = self._attrs.raw
        width = int.from_bytes(raw[8:12], "little", signed=True)
        height = int.from_bytes(raw[12:16], "little", signed=True)
        if width <= 0 or height <= 0:
            return None
        image = self.x.XGetImage(self.dpy, window, 0, 0, width, height, ALL_PLANES, Z_PIXMAP)
        if not image:
            return None
        try:
            head = ctypes.string_at(image, 64)
            data = int.from_bytes(head[16:24], "little")
            bytes_per_line = int.from_bytes(head[44:48], "little", signed=True)
            pixels = ctypes.string_at(data, bytes_per_line * height)
            pixel = len(pixels) // max(1, width * height)
            uniform = pixel > 0 and pixels.count(pixels[:pixel]) * pixel == len(pixels)
            return (width, height, zlib.crc32(pixels), uniform)
        finally:
            self.x.XDestroyImage(image)

    def close(self):
        self.x.XCloseDisplay(self.dpy)


def start_xvfb(size):
    """A private Xvfb on a free display; returns (process, display name)."""
    read_fd, write_fd = os.pipe()
    proc = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", size, "-nolisten", "tcp",
         "-noreset"],
        pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    deadline = time.monotonic() + 15
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        ready, _, _ = select.select([read_fd], [], [], 0.5)
        if ready:
            chunk = os.read(read_fd, 16)
            if not chunk:
                break
            number += chunk
    os.close(read_fd)
    if not number.strip():
        proc.kill()
        raise RuntimeError("Xvfb did not start")
    return proc, ":" + number.decode().strip()



def cpu_ms(pid):
    """CPU time of the process's threads so far, from the scheduler's counters."""
    total = 0
    try:
        for task in os.listdir("/proc/%d/task" % pid):
            with open("/proc/%d/task/%s/schedstat" % (pid, task)) as f:
                total += int(f.read().split()[0])
    except (OSError, ValueError, IndexError):
        return None
    return total / 1e6


def stop(proc):
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def measure_once(x, command, env, args, uniform_final=False):
    """One start: (mapped ms, complete ms, peak RSS KiB, CPU ms) or None on failure.
    With uniform_final the final picture may be one colour (the empty window)."""
    x.drain()
    t0 = time.perf_counter()
    proc = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = x.wait_for_map(t0 + args.timeout, proc)
        if window is None:
            return None
        t_map = time.perf_counter()
        last = None
        last_change = t_map
        deadline = t_map + args.timeout
        while True:
            now = time.perf_counter()
            shot = x.grab(window)
            if shot is not None and shot != last:
                last = shot
                last_change = now
            elif (last is not None and (uniform_final or not last[3])
                  and now - last_change >= args.settle_ms / 1000.0):
                # Final: unchanged long enough, and not a bare one-colour
                # background waiting for its first paint.
                break
            if now > deadline or proc.poll() is not None:
                return None
            x.drain()
            time.sleep(args.poll_ms / 1000.0)
        rss = peak_rss_kib(proc.pid)
        cpu = cpu_ms(proc.pid)
        if rss is None or cpu is None:
            return None
        return ((t_map - t0) * 1000.0, (last_change - t0) * 1000.0, rss, cpu)
    finally:
        stop(proc)


def summary(values):
    return min(values), statistics.median(values), max(values)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(HERE), "build-bench"),
                        help="build directory with app/welmiar and bench/welmiar_floor_window")
    parser.add_argument("--runs", type=int, default=10, help="measured starts per program")
    parser.add_argument("--warmup", type=int, default=1, help="starts per program not counted")
    parser.add_argument("--settle-ms", type=float, default=700,
                        help="a picture unchanged this long is final")
    parser.add_argument("--poll-ms", type=float, default=2, help="pause between screen grabs")
    parser.add_argument("--timeout", type=float, default=30, help="seconds allowed per start")
    parser.add_argument("--screen", default="1280x1024x24", help="Xvfb screen WxHxDEPTH")
    parser.add_argument("--peers", action="store_true",
                        help="also measure " + ", ".join(PEERS) + " where installed")
    parser.add_argument("--also", action="append", default=[], metavar="NAME=PROGRAM",
                        help="also measure this Qt program (e.g. another build of the window); "
                             "may be given more than once")
    parser.add_argument("--verbose", action="store_true", help="print every start")
    args = parser.parse_args()
    if args.runs < 1 or args.warmup < 0:
        parser.error("--runs must be at least 1 and --warmup at least 0")

    floor_program = os.path.join(args.build, "bench", "welmiar_floor_window")
    programs = [
        ("floor", [floor_program], "qt"),
        ("text", [floor_program, "--text"], "qt"),
        ("empty", [floor_program, "--empty"], "qt"),
        ("welmiar", [os.path.join(args.build, "app", "welmiar")], "qt"),
    ]
    for also in args.also:
        name, sep, path = also.partition("=")
        if not sep or not name or not path:
            parser.error("--also takes NAME=PROGRAM")
        programs.append((name, [os.path.abspath(path)], "qt"))
    for name, command, _ in programs:
        if not os.access(command[0], os.X_OK):
            sys.exit("startup: %s not found at %s (build the welmiar_benchmarks target)"
                     % (name, command[0]))
    if args.peers:
        for peer in PEERS:
            path = shutil.which(peer)
            if path:
                programs.append((peer, [path], "peer"))
            else:
                print("startup: %s is not installed, left out" % peer)
    if not shutil.which("Xvfb"):
        sys.exit("startup: Xvfb is not installed")

    xvfb, display = start_xvfb(args.screen)
    runtime = tempfile.mkdtemp(prefix="welmiar-startup-")
    os.chmod(runtime, 0o700)
    base = {k: v for k, v in os.environ.items()
            if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SESSION_MANAGER")}
    base.update(DISPLAY=display, XDG_RUNTIME_DIR=runtime, NO_AT_BRIDGE="1")
    # Both Qt programs run with Polish regional settings, as the converter is used.
    envs = {"qt": dict(base, QT_QPA_PLATFORM="xcb", LC_ALL="pl_PL.UTF-8"),
            "peer": dict(base, LC_ALL="C.UTF-8")}

    results = {name: [] for name, _, _ in programs}
    failures = {name: 0 for name, _, _ in programs}
    x = Xlib(display)
    try:
        for round_no in range(args.warmup + args.runs):
            shift = round_no % len(programs)
            for name, command, kind in programs[shift:] + programs[:shift]:
                r = measure_once(x, command, envs[kind], args, uniform_final=name == "empty")
                counted = round_no >= args.warmup
                if args.verbose:
                    print("  %-14s %s %s" % (name, "run" if counted else "warm-up",
                                             "failed" if r is None else
                                             "mapped %.1f ms, complete %.1f ms, %.1f MiB, "
                                             "CPU %.1f ms" % (r[0], r[1], r[2] / 1024.0, r[3])),
                      flush=True)
                if r is None:
                    failures[name] += 1
                elif counted:
                    results[name].append(r)
    finally:
        x.close()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(runtime, ignore_errors=True)

    print("Start-up under Xvfb %s (%s): %d runs per program after %d warm-up, "
          "round-robin; final picture = unchanged for %g ms"
          % (display, args.screen, args.runs, args.warmup, args.settle_ms))
    print("%-14s %-26s %-26s %-23s %s" % ("program", "mapped ms min/med/max",
                                            "complete ms min/med/max",
                                            "peak RSS MiB min/med/max", "CPU ms min/med/max"))
    medians = {}
    for name, _, _ in programs:
        runs = results[name]
        note = "" if not failures[name] else "  (%d starts failed)" % failures[name]
        if not runs:
            print("%-14s no successful start%s" % (name, note))
            continue
        m = summary([r[0] for r in runs])
        c = summary([r[1] for r in runs])
        s = summary([r[2] / 1024.0 for r in runs])
        u = summary([r[3] for r in runs])
        medians[name] = (m[1], c[1], s[1], u[1])
        print("%-14s %7.1f %7.1f %8.1f   %7.1f %7.1f %8.1f   %6.1f %6.1f %6.1f   "
              "%6.1f %6.1f %6.1f%s" % (name, *m, *c, *s, *u, note))

    if "floor" not in medians:
        print("no figures for the floor: no ratios")
        return 1
    floor = medians["floor"]
    print("ratio of medians to the floor (mapped, complete, peak RSS, CPU):")
    for name, _, _ in programs:
        if name == "floor" or name not in medians:
            continue
        ratio = [medians[name][i] / floor[i] for i in range(4)]
        line = "  %-13s %.2fx  %.2fx  %.2fx  %.2fx" % (name, *ratio)
        if name == "welmiar":
            line += "   goal peak RSS <= 1.10x: %s" % ("met" if ratio[2] <= 1.10 else "missed")
        print(line)
    if "text" in medians:
        text = medians["text"]
        print("ratio of medians to the text-only window (mapped, complete, peak RSS, CPU):")
        for name, _, kind in programs:
            if name in ("floor", "text", "empty") or name not in medians or kind != "qt":
                continue
            ratio = [medians[name][i] / text[i] for i in range(4)]
            line = "  %-13s %.2fx  %.2fx  %.2fx  %.2fx" % (name, *ratio)
            if name == "welmiar":
                line += "   goal complete <= 1.05x: %s" % ("met" if ratio[1] <= 1.05 else "missed")
            print(line)
    return 0 if all(results[name] for name, _, _ in programs
                    if name in ("floor", "text", "empty", "welmiar")) \
        else 1


if __name__ == "__main__":
    sys.exit(main())
