#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test: first the
# whole program, then once more built with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, where the monkey drives the window for two
# minutes and every fuzz target runs for a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
werror=OFF
[ -n "${CI:-}" ] && werror=ON
jobs="$(nproc)"

# Debug information is what makes the compiler slowest here: the plain build
# goes without (its programs keep their symbols, so backtraces and valgrind
# name functions), the sanitizer build keeps line tables only (-g1), so that
# its reports give file and line.  The plain build also builds the benchmarks
# (off by default), so that the bench tests can start each of them once on
# tiny sizes.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
  -DWELMIAR_WERROR=$werror -DWELMIAR_BENCHMARKS=ON
cmake --build build -j"$jobs"
# The monkey draws a new seed in each build; both are printed here so that a
# failing run can be repeated with WELMIAR_MONKEY_SEED=<seed>.
new_seed() { od -An -N6 -tu8 /dev/urandom | tr -d ' '; }
seed=$(new_seed)
echo "test: monkey seed $seed for build/"
WELMIAR_MONKEY_SEED=$seed ctest --test-dir build --output-on-failure -j"$jobs" --timeout 600

# The sanitizer build at -O1, as the sanitizers advise, made with clang: so
# everything is also built with the other compiler (warnings are errors in
# both), the benchmarks too, though only the plain build runs them, and the
# fuzz targets come with it; its tests run each one briefly
# (fuzz/CMakeLists.txt).
cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DWELMIAR_WERROR=$werror -DWELMIAR_SANITIZE=ON -DWELMIAR_WINDOW=ON -DWELMIAR_BENCHMARKS=ON \
  -DWELMIAR_MONKEY_SECONDS=120
cmake --build build-asan -j"$jobs"
seed=$(new_seed)
echo "test: monkey seed $seed for build-asan/"
# The sanitizers' settings go with the tests (tests/CMakeLists.txt).
WELMIAR_MONKEY_SEED=$seed ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 600
