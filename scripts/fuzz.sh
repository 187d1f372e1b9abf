#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every fuzz target (clang, libFuzzer, ASan, UBSan) and runs each for
# SECONDS seconds, one after the other, after its seeds and the inputs it once
# failed on (fuzz/run.sh).
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# Environment: FUZZ_BUILD (build folder, default build-fuzz), FUZZ_JOBS
# (parallel build jobs, default 2).  Each target's growing corpus is kept in
# $FUZZ_BUILD/fuzz/<target>/corpus/, its findings in
# $FUZZ_BUILD/fuzz/<target>/findings/; the exit status is 1 when any target
# failed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build=${FUZZ_BUILD:-build-fuzz}
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(read_number write_number read_locale convert cli_batch query)

# The program's own build with the sanitizers, made with clang: the fuzz
# targets come with it (fuzz/CMakeLists.txt); the window is left out.  A
# folder of the fuzz targets' former project of their own is made anew.
if grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD/fuzz" "$build/CMakeCache.txt" 2>/dev/null; then
  rm -rf "$build"
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWELMIAR_SANITIZE=ON -DWELMIAR_WINDOW=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"${FUZZ_JOBS:-2}" --target "${targets[@]/%/_fuzzer}"

failed=0
for t in "${targets[@]}"; do
  bash fuzz/run.sh "$build/fuzz/${t}_fuzzer" "$seconds" "$build/fuzz/$t" \
    "fuzz/corpus/$t" "fuzz/regressions/$t" || failed=1
done
exit $failed
