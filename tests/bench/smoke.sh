#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs bench/run.sh on tiny sizes against an existing build and checks that
# each benchmark printed its figures.
# Usage: smoke.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir="$1"
build_dir="$2"

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
bash "$source_dir/bench/run.sh" --build "$build_dir" --no-build --smoke >"$log" 2>&1
status=$?
if ((status != 0)); then
  cat "$log"
  echo "smoke: bench/run.sh ended with status $status"
  exit 1
fi

# One pattern for each figure the run must print (a number where it matters).
expected=(
  'Convert/"2,5" +[0-9.]+ [nu]s'
  'FloorStrtodSnprintf/"2,5" +[0-9.]+ [nu]s'
  'FloorFromCharsToChars/"2,5" +[0-9.]+ [nu]s'
  'geometric mean ratio: [0-9.]+x'
  'ReadQuery/plain +[0-9.]+ [nu]s'
  '2000 mixed lines: +[0-9.]+ s +[0-9]+ lines/s +peak RSS +[0-9.]+ MiB'
  'peak RSS for 10x the lines: [0-9.]+x'
  'click -> text +median +[0-9.]+ us +p99 +[0-9.]+ us'
  'query -> metas +median +[0-9.]+ us +p99 +[0-9.]+ us'
  'InProcess/Metas100000Ids[^ ]* +[0-9.]+ [mun]s .*metas=64'
  'InProcess/Query1MB[^ ]* +[0-9.]+ [mun]s'
  'InProcess/OrdinaryQuery[^ ]* +[0-9.]+ [mun]s'
  'OverTheBus/Metas100000Ids[^ ]* +[0-9.]+ [mun]s .*metas=64'
  'OverTheBus/Query1MB[^ ]* +[0-9.]+ [mun]s'
  'OverTheBus/OrdinaryQuery[^ ]* +[0-9.]+ [mun]s'
  '^floor +[0-9.]+ +[0-9.]+ +[0-9.]+ +[0-9.]+'
  '^text +[0-9.]+ +[0-9.]+ +[0-9.]+ +[0-9.]+'
  '^welmiar +[0-9.]+ +[0-9.]+ +[0-9.]+ +[0-9.]+'
  'welmiar +[0-9.]+x +[0-9.]+x +[0-9.]+x'
  'goal complete <= 1.05x: (met|missed)'
  'hand-over and exit ms min/med/max: [0-9.]+ [0-9.]+ [0-9.]+'
)
# The web page's figures, where the build has the page.
if [ -f "$build_dir/web/index.html" ]; then
  expected+=(
    'window painted +[0-9.]+ +[0-9.]+x +goal <= 1.20x: (met|missed)'
    'core ready +[0-9.]+'
    'click -> result +median [0-9.]+ ms'
    'first visit: [0-9]+ requests, [0-9.]+ KiB gzipped'
  )
fi
missing=0
for pattern in "${expected[@]}"; do
  if ! grep -Eq -- "$pattern" "$log"; then
    echo "smoke: no figure matching: $pattern"
    missing=1
  fi
done
if ((missing)); then
  cat "$log"
  exit 1
fi
echo "smoke: every benchmark printed its figures"
