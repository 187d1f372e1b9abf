#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every fuzz target (clang, libFuzzer, ASan, UBSan) and runs each for
# SECONDS seconds, one after the other, on a copy of its seed corpus.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# Environment: FUZZ_BUILD (build folder, default build-fuzz), FUZZ_JOBS
# (parallel build jobs, default 2).  Findings are kept in
# $FUZZ_BUILD/findings/<target>/; the exit status is 1 when any were made.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build=${FUZZ_BUILD:-build-fuzz}
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(read_number write_number read_locale convert cli_batch query)

cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j"${FUZZ_JOBS:-2}" --target "${targets[@]/%/_fuzzer}"

found=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  findings="$build/findings/$t"
  mkdir -p "$corpus" "$findings"
  cp -n fuzz/corpus/"$t"/* "$corpus"/ 2>/dev/null || true
  log="$build/$t.log"
  set +e
  "$build/${t}_fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=5 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" >"$log" 2>&1
  rc=$?
  set -e
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n1 || true)
  echo "$t: ${runs:-?} executions, corpus $(ls "$corpus" | wc -l) inputs, ${cov:-cov: ?}, exit $rc"
  if [ $rc -ne 0 ] || [ -n "$(ls -A "$findings")" ]; then
    found=1
    echo "$t: findings in $findings (log: $log)"
  fi
done
exit $found
