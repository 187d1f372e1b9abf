#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A second start of the window program beside an open window: from the
moment it is started until it has handed its conversion to the open window
over the session bus and ended.  Under a private Xvfb, on a private session
bus (dbus-daemon), with Polish regional settings.

The open window is started once; then the second starts take turns with a
conversion ("2,5 cal na cm", "1 doba na h") and without one.  Every one must
end with exit code 0 and leave the open window running.  Prints min / median /
max and judges the median against the goal (100 ms).

Only the Python standard library, Xvfb and dbus-daemon are used.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from startup import start_xvfb

HERE = os.path.dirname(os.path.abspath(__file__))
QUERIES = [["2,5 cal na cm"], ["1 doba na h"], []]
GOAL_MS = 100.0


def name_owned(env, app_id):
    done = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                           "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                           "string:" + app_id], env=env, capture_output=True, text=True,
                          timeout=10)
    return "boolean true" in done.stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(HERE), "build-bench"),
                        help="build directory with app/welmiar")
    parser.add_argument("--runs", type=int, default=30, help="measured second starts")
    parser.add_argument("--warmup", type=int, default=3, help="second starts not counted")
    parser.add_argument("--app-id", default="org.example.welmiar",
                        help="the application id the window owns on the bus")
    parser.add_argument("--screen", default="1280x1024x24", help="Xvfb screen WxHxDEPTH")
    args = parser.parse_args()
    if args.runs < 1 or args.warmup < 0:
        parser.error("--runs must be at least 1 and --warmup at least 0")
    program = os.path.join(args.build, "app", "welmiar")
    if not os.access(program, os.X_OK):
        sys.exit("hand_over: welmiar not found at %s" % program)
    for tool in ("Xvfb", "dbus-daemon", "dbus-send"):
        if not shutil.which(tool):
            sys.exit("hand_over: %s is not installed" % tool)

    xvfb, display = start_xvfb(args.screen)
    runtime = tempfile.mkdtemp(prefix="welmiar-hand-over-")
    os.chmod(runtime, 0o700)
    env = {k: v for k, v in os.environ.items()
           if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SESSION_MANAGER",
                        "DBUS_SESSION_BUS_ADDRESS", "DESKTOP_STARTUP_ID",
                        "XDG_ACTIVATION_TOKEN")}
    env.update(DISPLAY=display, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb",
               LC_ALL="pl_PL.UTF-8", NO_AT_BRIDGE="1")
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                           env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    owner = None
    times = []
    try:
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        owner = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 30
        while not name_owned(env, args.app_id):
            if time.monotonic() > deadline or owner.poll() is not None:
                sys.exit("hand_over: the first window did not take %s" % args.app_id)
            time.sleep(0.05)
        time.sleep(1)  # the first window is complete
        for run in range(args.warmup + args.runs):
            query = QUERIES[run % len(QUERIES)]
            t0 = time.perf_counter()
            second = subprocess.run([program] + query, env=env, stdin=subprocess.DEVNULL,
                                    capture_output=True, timeout=30)
            elapsed = (time.perf_counter() - t0) * 1000.0
            if second.returncode != 0 or second.stdout or second.stderr:
                sys.exit("hand_over: a second start ended with %d: %r"
                         % (second.returncode, (second.stdout + second.stderr)[:2000]))
            if owner.poll() is not None:
                sys.exit("hand_over: the open window ended")
            if run >= args.warmup:
                times.append(elapsed)
            time.sleep(0.1)  # the window draws what it was handed
    finally:
        if owner is not None and owner.poll() is None:
            owner.terminate()
            owner.wait()
        bus.terminate()
        bus.wait()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(runtime, ignore_errors=True)

    median = statistics.median(times)
    print("Second start beside an open window, under Xvfb %s, private session bus: "
          "%d runs after %d warm-up" % (display, args.runs, args.warmup))
    print("hand-over and exit ms min/med/max: %.1f %.1f %.1f   goal median <= %.0f ms: %s"
          % (min(times), median, max(times), GOAL_MS, "met" if median <= GOAL_MS else "missed"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
