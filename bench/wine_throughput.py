#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Throughput of `welmiar-cli --batch` built for Windows and run under Wine,
beside the Linux build on the same input, and what Wine itself costs.

  * --lines generated lines (all pages, mixed inputs, a few that fail) through
    the Linux build and through welmiar-cli.exe under Wine, output to a file:
    lines per second of each (median of --repeat runs) and their ratio (goal:
    the Windows build under Wine at least half the Linux build's rate);
  * the start of a process: `--version` natively and under Wine (Wine starts
    its loader and talks to its server before the program runs), and the
    batch rate under Wine with that start taken off: what is left is the
    program's own work plus Wine's file calls.
Both builds must write the same lines (line ends aside); the run stops if not.

  wine_throughput.py --native BUILD/cli/welmiar-cli --exe WIN/cli/welmiar-cli.exe
                     --generator BUILD/bench/welmiar_batch_lines
                     [--wine-prefix DIR] [--locales DIR] [--lines N] [--repeat R]
--wine-prefix and --locales: a prepared Wine prefix and the folder with the
Polish glibc locale, as scripts/windows-check.sh leaves them in its build
folder (by default build-windows/wine-prefix-pl, the prefix for Polish
settings, and build-windows/locales).
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def wineservers():
    """The Wine servers running now: {pid: CPU seconds so far}."""
    found = {}
    tick = os.sysconf("SC_CLK_TCK")
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % pid) as f:
                stat = f.read()
        except OSError:
            continue
        name = stat[stat.index("(") + 1:stat.rindex(")")]
        if name.startswith("wineserver"):
            fields = stat[stat.rindex(")") + 2:].split()
            found[int(pid)] = (int(fields[11]) + int(fields[12])) / tick
    return found


def timed(command, stdin_path, stdout_path, env):
    """Wall seconds, CPU seconds of the program, CPU seconds of the Wine
    server meanwhile, exit status."""
    servers = wineservers()
    with open(stdin_path, "rb") as fin, open(stdout_path, "wb") as fout:
        t0 = time.perf_counter()
        proc = subprocess.Popen(command, stdin=fin, stdout=fout, stderr=subprocess.DEVNULL,
                                env=env)
        _, status, usage = os.wait4(proc.pid, 0)
        seconds = time.perf_counter() - t0
    after = wineservers()
    server_cpu = sum(after[p] - servers.get(p, 0) for p in after)
    return (seconds, usage.ru_utime + usage.ru_stime, server_cpu,
            os.waitstatus_to_exitcode(status))


def median_run(command, stdin_path, stdout_path, env, repeat):
    """Medians of wall time, program CPU time and Wine server CPU time."""
    runs = []
    for _ in range(repeat):
        seconds, cpu, server, status = timed(command, stdin_path, stdout_path, env)
        if status not in (0, 1):
            sys.exit("wine_throughput: %s ended with status %d" % (command[0], status))
        runs.append((seconds, cpu, server))
    return tuple(statistics.median(r[k] for r in runs) for k in range(3))


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--native", required=True)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--generator", required=True)
    parser.add_argument("--wine-prefix", default=os.path.join(ROOT, "build-windows", "wine-prefix-pl"))
    parser.add_argument("--locales", default=os.path.join(ROOT, "build-windows", "locales"))
    parser.add_argument("--lines", type=int, default=1000000)
    parser.add_argument("--repeat", type=int, default=3)
    args = parser.parse_args()
    if args.lines < 10 or args.repeat < 1:
        parser.error("--lines must be at least 10, --repeat at least 1")
    if not shutil.which("wine"):
        sys.exit("wine_throughput: Wine is not installed (packages wine and wine64)")
    for path in (args.native, args.exe, args.generator):
        if not os.path.exists(path):
            sys.exit("wine_throughput: %s not found" % path)

    native_env = dict(os.environ, LC_ALL="pl_PL.UTF-8")
    wine_env = dict(os.environ, LC_ALL="pl_PL.UTF-8", WINEPREFIX=os.path.abspath(args.wine_prefix),
                    WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
                    LOCPATH=os.path.abspath(args.locales))
    wine_env.pop("DISPLAY", None)
    native = [args.native]
    windows = ["wine", os.path.abspath(args.exe)]
    work = tempfile.mkdtemp(prefix="welmiar-wine-")
    try:
        lines = os.path.join(work, "lines.tsv")
        empty = os.path.join(work, "empty")
        out_native = os.path.join(work, "native.out")
        out_windows = os.path.join(work, "windows.out")
        with open(lines, "wb") as f:
            subprocess.run([args.generator, str(args.lines)], stdout=f, check=True)
        open(empty, "wb").close()
        # The first start under Wine starts its server; the figures are of later ones.
        timed(windows + ["--version"], empty, out_windows, wine_env)

        t_native, cpu_native, _ = median_run(native + ["--batch"], lines, out_native, native_env,
                                             args.repeat)
        t_windows, cpu_windows, server_windows = median_run(windows + ["--batch"], lines,
                                                            out_windows, wine_env, args.repeat)
        with open(out_native, "rb") as a, open(out_windows, "rb") as b:
            native_text = a.read()
            windows_text = b.read()
            if native_text != windows_text.replace(b"\r\n", b"\n"):
                sys.exit("wine_throughput: the two builds wrote different results")
        start_native, start_cpu_native, _ = median_run(native + ["--version"], empty, out_native,
                                                       native_env, max(args.repeat, 5))
        start_windows, start_cpu_windows, start_server = median_run(
            windows + ["--version"], empty, out_windows, wine_env, max(args.repeat, 5))

        load = os.getloadavg()[0]
        print("welmiar-cli --batch, %d mixed lines, median of %d runs (Polish settings),"
              " load average %.1f:" % (args.lines, args.repeat, load))
        print("  Linux build:          %8.3f s  %11.0f lines/s   CPU %6.3f s  %11.0f lines/CPU s"
              % (t_native, args.lines / t_native, cpu_native, args.lines / cpu_native))
        print("  Windows build, Wine:  %8.3f s  %11.0f lines/s   CPU %6.3f s  %11.0f lines/CPU s"
              % (t_windows, args.lines / t_windows, cpu_windows, args.lines / cpu_windows))
        print("                        (and %.3f s CPU in the Wine server)" % server_windows)
        ratio = t_windows / t_native
        cpu_ratio = (cpu_windows + server_windows) / cpu_native
        print("  Linux over Windows under Wine: %.2fx by wall time, %.2fx by CPU time with the"
              " Wine server's (goal: at most 2x) -> %s"
              % (ratio, cpu_ratio, "met" if ratio <= 2 else
                 "met by CPU time" if cpu_ratio <= 2 else "missed"))
        print("what Wine costs:")
        print("  process start (--version): %.3f s native, %.3f s under Wine"
              " (CPU %.3f s and %.3f s, Wine server %.3f s)"
              % (start_native, start_windows, start_cpu_native, start_cpu_windows, start_server))
        work_windows = max(cpu_windows - start_cpu_windows, 1e-9)
        work_native = max(cpu_native - start_cpu_native, 1e-9)
        print("  batch CPU without the start: %.3f s native, %.3f s under Wine (%.2fx)"
              % (work_native, work_windows, work_windows / work_native))
        print("  output: %d bytes native, %d under Wine (the \\r of each line)"
              % (len(native_text), len(windows_text)))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
