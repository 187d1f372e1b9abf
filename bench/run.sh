#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark beside its floor and prints the figures:
#   engine (Google Benchmark), command-line batch (and GNU units when
#   installed), compute-click latency, desktop search query to result metas
#   (and oversized calls), start-up under a private Xvfb, the web page in
#   headless Chromium (where the target web is built).
#
# Usage: bash bench/run.sh [--build DIR] [--no-build] [--smoke] [--peers]
#   --build DIR  build directory (default: build-bench next to this folder);
#                unless --no-build, it is configured as a Release build with
#                -DWELMIAR_BENCHMARKS=ON when needed (the benchmarks are off
#                by default) and the benchmark targets are built first
#   --smoke      tiny sizes: checks that everything starts and prints figures
#   --peers      also time the Debian peers of the start-up that are installed
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="$root/build-bench"
do_build=1
smoke=0
peers=()
while (($#)); do
  case "$1" in
    --build) build="$(realpath -m "$2")"; shift ;;
    --no-build) do_build=0 ;;
    --smoke) smoke=1 ;;
    --peers) peers=(--peers) ;;
    -h|--help) sed -n '2,13p' "${BASH_SOURCE[0]}"; exit 0 ;;
    *) echo "run.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

fail() {
  echo "run.sh: $*" >&2
  exit 1
}
# Google Benchmark is found (or not) when the build is configured.
benchmark_missing() {
  grep -q '^benchmark_DIR:PATH=.*NOTFOUND' "$build/CMakeCache.txt" 2>/dev/null
}
missing_message="Google Benchmark is not installed (package libbenchmark-dev); $build has no benchmarks"

if ((do_build)); then
  log="$(mktemp)"
  # The benchmarks are off by default: a new folder is configured with them
  # on, and an existing one where they are still off is switched on.
  if [ ! -f "$build/CMakeCache.txt" ]; then
    configure=(cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWELMIAR_BENCHMARKS=ON)
  elif ! grep -q '^WELMIAR_BENCHMARKS:BOOL=ON$' "$build/CMakeCache.txt"; then
    configure=(cmake -DWELMIAR_BENCHMARKS=ON "$build")
  else
    configure=(true)
  fi
  if ! "${configure[@]}" >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    fail "configuring $build failed"
  fi
  benchmark_missing && fail "$missing_message"
  if ! cmake --build "$build" -j2 --target welmiar_benchmarks >>"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    fail "building the benchmarks in $build failed"
  fi
  rm -f "$log"
fi
if [ ! -x "$build/bench/welmiar_engine_bench" ]; then
  benchmark_missing && fail "$missing_message"
  fail "$build has no benchmarks; configure it with -DWELMIAR_BENCHMARKS=ON and build the welmiar_benchmarks target"
fi

section() { printf '\n=== %s ===\n' "$1"; }

echo "Welmiar benchmarks$( ((smoke)) && echo ' (smoke sizes)')"
echo "date:    $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo "load:    $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min)"
echo "build:   $(grep -m1 '^CMAKE_BUILD_TYPE' "$build/CMakeCache.txt" 2>/dev/null | cut -d= -f2 || echo '?')"
echo "commit:  $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo '?')"

section "Engine: ReadNumber, WriteNumber, Convert beside strtod/snprintf and charconv"
if ((smoke)); then
  "$build/bench/welmiar_engine_bench" --benchmark_min_time=0.001 --benchmark_color=false
else
  "$build/bench/welmiar_engine_bench" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_color=false
fi
section "Query reading: typed queries to their units and value"
if ((smoke)); then
  "$build/bench/welmiar_query_reading" --benchmark_min_time=0.001 --benchmark_color=false
else
  "$build/bench/welmiar_query_reading" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_color=false
fi
if [ -x "$build/bench/welmiar_extended_bench" ]; then
  section "Extended arithmetic: portable beside long double"
  # Its reporter colours the table whatever the options say; plain text here.
  if ((smoke)); then
    "$build/bench/welmiar_extended_bench" --benchmark_min_time=0.001 | sed 's/\x1b\[[0-9;]*m//g'
  else
    "$build/bench/welmiar_extended_bench" | sed 's/\x1b\[[0-9;]*m//g'
  fi
fi

section "Command line: welmiar-cli --batch beside GNU units"
if ((smoke)); then
  python3 "$here/cli_throughput.py" --build "$build" --lines 2000 --units-count 100 --repeat 1
else
  python3 "$here/cli_throughput.py" --build "$build"
fi

section "Latency: compute click to result text (offscreen)"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
if ((smoke)); then
  QT_QPA_PLATFORM=offscreen "$build/bench/welmiar_click_latency" 50
else
  QT_QPA_PLATFORM=offscreen "$build/bench/welmiar_click_latency" 10000
fi

section "Desktop search: query to result metas (in-process, then over a private session bus)"
queries=10000
search_options=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true
                --benchmark_color=false)
if ((smoke)); then
  queries=200
  search_options=(--benchmark_min_time=0.001 --benchmark_color=false)
fi
"$build/bench/welmiar_query_metas" "${search_options[@]}" "$queries"
dbus-run-session -- "$build/bench/welmiar_query_metas" "${search_options[@]}" \
  --bus "$build/search/welmiar-search" "$queries" 2>/dev/null

section "Start-up: window program beside the bare Qt window (on a private session bus)"
# A desktop starts the window with a session bus, which Qt's accessibility
# asks for at start; every program here gets one of its own, alike.
if ((smoke)); then
  dbus-run-session -- python3 "$here/startup.py" --build "$build" --runs 1 --warmup 0 \
    --settle-ms 200 "${peers[@]}"
else
  dbus-run-session -- python3 "$here/startup.py" --build "$build" "${peers[@]}"
fi

section "Second start: hand-over to the open window over a private session bus"
if ((smoke)); then
  python3 "$here/hand_over.py" --build "$build" --runs 2 --warmup 0
else
  python3 "$here/hand_over.py" --build "$build"
fi

if [ -f "$build/web/index.html" ]; then
  section "Web page: start-up against the text alone, click to result, first visit (headless Chromium)"
  if ((smoke)); then
    /usr/bin/python3 "$here/web_page.py" --build "$build" --runs 2 --clicks 20
  else
    /usr/bin/python3 "$here/web_page.py" --build "$build"
  fi
fi
