#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the core (engine, tables and their tests, without Qt) for
# aarch64, runs the tests under qemu-aarch64, and compares the table of
# reading and writing cases printed by the aarch64 build with the one printed
# by the x86-64 build, byte for byte.
#
#   scripts/aarch64-check.sh [--build-dir DIR] [--native-table PROGRAM] [--lines N]
#
# DIR (default build-aarch64) holds the cross build and a GoogleTest built
# from Debian's sources with the cross compiler.  PROGRAM is the number_table
# program of a native build; without it one is built in DIR/native.
# Exits 77 with "skipped: ..." when the cross compiler or qemu is missing.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build-aarch64"
native_table=""
lines=200000
while (($#)); do
  case "$1" in
    --build-dir) dir="$2"; shift 2 ;;
    --native-table) native_table="$2"; shift 2 ;;
    --lines) lines="$2"; shift 2 ;;
    *) echo "usage: $0 [--build-dir DIR] [--native-table PROGRAM] [--lines N]" >&2; exit 2 ;;
  esac
done

skip() {
  echo "skipped: $*"
  exit 77
}
command -v aarch64-linux-gnu-g++ >/dev/null || skip "no aarch64 cross compiler (package g++-aarch64-linux-gnu)"
command -v qemu-aarch64 >/dev/null || skip "no qemu-aarch64 (package qemu-user)"
[ -d /usr/aarch64-linux-gnu/lib ] || skip "no aarch64 C library in /usr/aarch64-linux-gnu"
gtest_src=/usr/src/googletest
[ -f "$gtest_src/CMakeLists.txt" ] || skip "no GoogleTest sources in $gtest_src (package googletest)"

toolchain="$root/cmake/aarch64-toolchain.cmake"
jobs=2
mkdir -p "$dir"

# GoogleTest is built from its sources with the tests.
echo "== the core for aarch64"
cmake -S "$root" -B "$dir/core" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DWELMIAR_WITH_QT=OFF -DWELMIAR_BENCHMARKS=OFF \
  -DBUILD_TESTING=ON -DWELMIAR_GTEST_SOURCE="$gtest_src" >/dev/null
cmake --build "$dir/core" -j"$jobs"

echo "== the core's tests under qemu-aarch64"
(cd "$dir/core" && ctest --output-on-failure -j"$jobs" --timeout 600)

if [ -z "$native_table" ]; then
  echo "== the number table for x86-64"
  cmake -S "$root" -B "$dir/native" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DWELMIAR_WITH_QT=OFF -DWELMIAR_BENCHMARKS=OFF -DBUILD_TESTING=ON >/dev/null
  cmake --build "$dir/native" -j"$jobs" --target number_table
  native_table="$dir/native/tests/portable/number_table"
fi

echo "== $lines reading and writing cases: x86-64 against aarch64"
"$native_table" "$lines" >"$dir/number-table-native.txt"
start=$(date +%s)
qemu-aarch64 -L /usr/aarch64-linux-gnu "$dir/core/tests/portable/number_table" "$lines" \
  >"$dir/number-table-aarch64.txt"
echo "emulated run: $(($(date +%s) - start)) s"
wc -l "$dir/number-table-native.txt" "$dir/number-table-aarch64.txt"
sha256sum "$dir/number-table-native.txt" "$dir/number-table-aarch64.txt"
if ! cmp "$dir/number-table-native.txt" "$dir/number-table-aarch64.txt"; then
  echo "FAILED: the aarch64 build gives other texts; first differences:"
  diff "$dir/number-table-native.txt" "$dir/number-table-aarch64.txt" | head -20 || true
  exit 1
fi
echo "identical: $lines lines"
