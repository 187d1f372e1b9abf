#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Throughput and memory of `welmiar-cli --batch`, beside GNU units.

  * --lines generated lines (all pages, mixed inputs, a few that fail) through
    `welmiar-cli --batch`: lines per second (median of --repeat runs) and
    peak RSS; the same for a tenth of the lines, to show whether memory grows
    with the input or stays constant.
  * --lines lines that all convert and as many that all fail, on the same
    pages and units: how much more a line that gives no result costs;
  * --units-count conversions that all succeed, through `welmiar-cli --batch`
    and, when GNU units is installed, through `units -t` reading the same
    conversions from standard input: conversions per second of each.
The lines come from welmiar_batch_lines, so every run converts the same input.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from proc_status import peak_rss_kib

HERE = os.path.dirname(os.path.abspath(__file__))



def run(command, stdin_path, stdout_path, env):
    """Runs a command on a file; returns (wall seconds, CPU seconds, peak RSS KiB,
    exit status).

    The peak RSS is VmHWM of the running program, sampled every few
    milliseconds: the rusage figure would also count the memory of this
    script, which the child held before it started the program."""
    with open(stdin_path, "rb") as fin, open(stdout_path, "wb") as fout:
        t0 = time.perf_counter()
        proc = subprocess.Popen(command, stdin=fin, stdout=fout, stderr=subprocess.DEVNULL,
                                env=env)
        peak = 0
        while True:
            pid, status, usage = os.wait4(proc.pid, os.WNOHANG)
            if pid:
                break
            peak = max(peak, peak_rss_kib(proc.pid) or 0)
            time.sleep(0.003)
        seconds = time.perf_counter() - t0
    proc.returncode = os.waitstatus_to_exitcode(status)
    return seconds, usage.ru_utime + usage.ru_stime, peak, proc.returncode


def count_lines(path):
    with open(path, "rb") as f:
        return sum(chunk.count(b"\n") for chunk in iter(lambda: f.read(1 << 20), b""))


def generate(generator, count, path, extra=()):
    with open(path, "wb") as f:
        subprocess.run([generator, str(count), *extra], stdout=f, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(HERE), "build-bench"))
    parser.add_argument("--lines", type=int, default=1000000, help="lines of the large batch")
    parser.add_argument("--units-count", type=int, default=10000,
                        help="conversions compared with GNU units")
    parser.add_argument("--repeat", type=int, default=3, help="runs of each measurement")
    args = parser.parse_args()
    if args.lines < 10 or args.units_count < 1 or args.repeat < 1:
        parser.error("--lines must be at least 10, --units-count and --repeat at least 1")

    cli = os.path.join(args.build, "cli", "welmiar-cli")
    generator = os.path.join(args.build, "bench", "welmiar_batch_lines")
    for path in (cli, generator):
        if not os.access(path, os.X_OK):
            sys.exit("cli_throughput: %s not found (build the welmiar_benchmarks target)" % path)
    units = shutil.which("units")

    # The converter is used with Polish regional settings: the comma.
    env = dict(os.environ, LC_ALL="pl_PL.UTF-8")
    work = tempfile.mkdtemp(prefix="welmiar-batch-")
    try:
        large = os.path.join(work, "large.tsv")
        small = os.path.join(work, "small.tsv")
        same = os.path.join(work, "same.tsv")
        same_units = os.path.join(work, "same.units")
        out = os.path.join(work, "out")
        small_count = max(1, args.lines // 10)
        generate(generator, args.lines, large)
        generate(generator, small_count, small)
        generate(generator, args.units_count, same, ("--valid-only", "--units", same_units))
        passing = os.path.join(work, "passing.tsv")
        failing = os.path.join(work, "failing.tsv")
        generate(generator, args.lines, passing, ("--valid-only",))
        generate(generator, args.lines, failing, ("--failing-only",))

        def batch(path, expected):
            times, cpus, rss = [], [], []
            for _ in range(args.repeat):
                seconds, cpu, kib, status = run([cli, "--batch"], path, out, env)
                if status not in (0, 1):
                    sys.exit("cli_throughput: welmiar-cli --batch ended with status %d" % status)
                lines = count_lines(out)
                if lines != expected:
                    sys.exit("cli_throughput: %d input lines gave %d output lines"
                             % (expected, lines))
                times.append(seconds)
                cpus.append(cpu)
                rss.append(kib)
            return statistics.median(times), statistics.median(cpus), max(rss), status

        t_large, cpu_large, rss_large, status_large = batch(large, args.lines)
        t_small, _, rss_small, _ = batch(small, small_count)
        t_same, cpu_same, _, status_same = batch(same, args.units_count)
        if status_same != 0:
            sys.exit("cli_throughput: a line meant to convert gave no result")
        t_passing, cpu_passing, _, status_passing = batch(passing, args.lines)
        t_failing, cpu_failing, _, status_failing = batch(failing, args.lines)
        if status_passing != 0 or status_failing != 1:
            sys.exit("cli_throughput: the passing or the failing lines did not do as generated")

        rate = args.lines / t_large
        print("welmiar-cli --batch, median of %d runs (LC_ALL=pl_PL.UTF-8):" % args.repeat)
        print("  %9d mixed lines: %8.3f s  %11.0f lines/s  peak RSS %6.1f MiB%s"
              % (args.lines, t_large, rate, rss_large / 1024.0,
                 "" if status_large == 0 else "  (some lines failed, as generated)"))
        print("  %9s              %8.3f s CPU %7.0f lines per CPU second"
              % ("", cpu_large, args.lines / cpu_large))
        print("  %9d mixed lines: %8.3f s  %11.0f lines/s  peak RSS %6.1f MiB"
              % (small_count, t_small, small_count / t_small, rss_small / 1024.0))
        growth = rss_large / rss_small
        print("  peak RSS for %dx the lines: %.2fx -> %s" % (
            args.lines // small_count, growth,
            "constant memory" if rss_large <= rss_small * 1.05 + 1024 else "memory GROWS"))
        print("  %9d valid lines: %8.3f s  %11.0f lines/s (process start included)"
              % (args.units_count, t_same, args.units_count / t_same))

        print("  %9d passing lines: %8.3f s  %11.0f lines/s  (%.3f s CPU)"
              % (args.lines, t_passing, args.lines / t_passing, cpu_passing))
        print("  %9d failing lines: %8.3f s  %11.0f lines/s  (%.3f s CPU)"
              % (args.lines, t_failing, args.lines / t_failing, cpu_failing))
        failing_ratio = t_failing / t_passing
        print("  failing over passing: %.2fx (goal: at most 2x) -> %s, by CPU time %.2fx"
              % (failing_ratio, "met" if failing_ratio <= 2 else "missed",
                 cpu_failing / cpu_passing))

        if not units:
            print("GNU units: not installed, no comparison (Debian package 'units')")
            return 0
        times, cpus = [], []
        for _ in range(args.repeat):
            seconds, cpu, _, status = run([units, "-t"], same_units, out,
                                          dict(os.environ, LC_ALL="C"))
            if status != 0:
                sys.exit("cli_throughput: units -t ended with status %d" % status)
            times.append(seconds)
            cpus.append(cpu)
        with open(out, encoding="utf-8", errors="replace") as f:
            answers = f.read().splitlines()
        bad = sum(1 for a in answers if "error" in a or "Unknown" in a)
        if len(answers) != args.units_count or bad:
            print("  note: units gave %d lines for %d conversions, %d errors"
                  % (len(answers), args.units_count, bad))
        t_units = statistics.median(times)
        units_rate = args.units_count / t_units
        cpu_units = statistics.median(cpus)
        print("GNU units -t, the same %d conversions: %8.3f s  %11.0f conversions/s"
              % (args.units_count, t_units, units_rate))
        print("  %8.3f s CPU %7.0f conversions per CPU second" % (cpu_units,
                                                             args.units_count / cpu_units))
        ratio = rate / units_rate
        print("welmiar-cli (%d-line batch) over GNU units: %.1fx (goal: at least 25x) -> %s"
              % (args.lines, ratio, "met" if ratio >= 25 else "missed"))
        print("  by CPU time: %.1fx" % ((args.lines / cpu_large) / (args.units_count / cpu_units)))
        print("welmiar-cli (same %d lines, process start included) over GNU units: %.1fx"
              % (args.units_count, (args.units_count / t_same) / units_rate))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
