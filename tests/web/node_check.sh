#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The core compiled to WebAssembly, run under node, against the native build:
#   1. the table of reading and writing cases, byte for byte;
#   2. a large generated batch (every page's unit pairs with awkward and drawn
#      values) through welmiar-cli --batch, results, messages and exit
#      status byte for byte, under Polish and C settings.
#
#   tests/web/node_check.sh --wasm-build DIR --native-table PROGRAM
#                           --native-cli PROGRAM [--drawn N]
#
# DIR is the emscripten build the `web` target configured; the number table
# and the command line are built there, beside the page's module.  N: drawn
# values for each unit pair (the batch has about 316 × (55 + N) lines for
# each setting).
set -euo pipefail
source "$(dirname "$0")/../support/e2e.sh"

wasm=""
native_table=""
native_cli=""
drawn=250
while (($#)); do
  case "$1" in
    --wasm-build) wasm="$2"; shift 2 ;;
    --native-table) native_table="$2"; shift 2 ;;
    --native-cli) native_cli="$2"; shift 2 ;;
    --drawn) drawn="$2"; shift 2 ;;
    *) fail "usage: $0 --wasm-build DIR --native-table PROGRAM --native-cli PROGRAM [--drawn N]" ;;
  esac
done
[ -n "$wasm" ] && [ -n "$native_table" ] && [ -n "$native_cli" ] || fail "missing arguments"
command -v node >/dev/null || { echo "skipped: no node (package nodejs)"; exit 77; }

start=$(date +%s)
cmake --build "$wasm" --target number_table welmiar-cli >"$work/build.log" 2>&1 ||
  { cat "$work/build.log" >&2; fail "the WebAssembly number table and command line do not build"; }
echo "built in $(($(date +%s) - start)) s"

same() {
  local native="$1" wasm="$2" what="$3"
  if ! cmp -s "$native" "$wasm"; then
    echo "first differences (native, then WebAssembly):" >&2
    diff "$native" "$wasm" | head -20 >&2 || true
    fail "$what: the WebAssembly build gives other texts"
  fi
  echo "identical: $what, $(wc -l <"$native") lines"
}

lines=200000
"$native_table" "$lines" >"$work/table.native"
start=$(date +%s)
node "$wasm/tests/portable/number_table.js" "$lines" >"$work/table.wasm"
echo "number table under node: $(($(date +%s) - start)) s"
same "$work/table.native" "$work/table.wasm" "the number table"

# The WebAssembly build speaks English (it has no message catalogue), so the
# native one is kept from its catalogue: with no glibc locales to be found,
# gettext stays English, while Qt still takes the separators from LC_ALL.
mkdir -p "$work/no-locales"
LC_ALL=C "$native_cli" --list >"$work/pages.txt"
for setting in pl_PL.UTF-8:, C:.; do
  locale="${setting%:*}"
  separator="${setting#*:}"
  input="$work/batch-$locale.txt"
  python3 "$(dirname "$0")/../cli/batch_cases.py" "$work/pages.txt" "$separator" \
    --drawn "$drawn" >"$input"
  status_native=0
  LOCPATH="$work/no-locales" LC_ALL=$locale "$native_cli" --batch <"$input" \
    >"$work/batch-$locale.native.out" 2>"$work/batch-$locale.native.err" || status_native=$?
  status_wasm=0
  start=$(date +%s)
  env -i PATH="$PATH" LC_ALL=$locale node "$wasm/cli/welmiar-cli.js" --batch <"$input" \
    >"$work/batch-$locale.wasm.out" 2>"$work/batch-$locale.wasm.err" || status_wasm=$?
  echo "$locale: $(wc -l <"$input") lines under node in $(($(date +%s) - start)) s"
  [ "$status_native" = "$status_wasm" ] ||
    fail "$locale batch: exit status $status_wasm under node, $status_native native"
  same "$work/batch-$locale.native.out" "$work/batch-$locale.wasm.out" "$locale batch results"
  same "$work/batch-$locale.native.err" "$work/batch-$locale.wasm.err" "$locale batch messages"
done
echo "passed"
