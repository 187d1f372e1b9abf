#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one libFuzzer target: first every input of SEED_DIR... (its seeds and
# the inputs it once failed on), then new inputs for SECONDS seconds.  The
# corpus it grows is kept in WORK/corpus, which later runs start from; an
# input that fails a check, crashes, leaks or hangs is saved in
# WORK/findings/, the fuzzer's log is shown and the exit status is 1.
# Prints the number of inputs run and the coverage reached.
#   fuzz/run.sh FUZZER SECONDS WORK SEED_DIR...
set -uo pipefail
fuzzer=$1
seconds=$2
work=$3
shift 3
# A target that never failed has no folder of regressions.
seeds=()
for folder in "$@"; do
  [ -d "$folder" ] && seeds+=("$folder")
done
name=$(basename "$fuzzer")
mkdir -p "$work/corpus" "$work/findings"
log="$work/last.log"
# The corpus of earlier runs comes first: new inputs are written there, never
# into the seed folders.
"$fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$work/findings/" "$work/corpus" "${seeds[@]}" >"$log" 2>&1
status=$?
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n1)
echo "$name: ${runs:-?} inputs in $seconds s, corpus $(ls "$work/corpus" | wc -l), ${coverage:-cov: ?}, exit $status"
if [ "$status" -ne 0 ]; then
  cat "$log"
  echo "$name: findings in $work/findings/ (log: $log)"
  exit 1
fi
