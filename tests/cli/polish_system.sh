#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line's tests once more as on a Polish user's machine: the glibc
# locale pl_PL.UTF-8 installed, and the tests started from a Polish shell
# (LANG, LC_ALL and LANGUAGE all Polish).  Each test must still get what it
# states it expects: a test that lets the caller's settings or the machine's
# locales through fails here.
#
# The locale is compiled here and put where the C library looks for the
# installed ones, /usr/lib/locale, in a mount namespace of this test's own:
# nothing changes outside it, and a program started with an environment
# made from nothing (no LOCPATH) finds the locale as on a real machine.
# Where no mount namespace can be had, the locale is given through LOCPATH
# instead, which the tests' helpers pass on, and the test says so.  A machine
# that has the Polish locale already is used as it is.
#
#   polish_system.sh SOURCE_DIR WELMIAR_CLI GROUP...
#   polish_system.sh --inside WORK SOURCE_DIR WELMIAR_CLI GROUP...   (in the namespace)
# GROUP names a command-line test, tests/cli/test_GROUP.py.

# run_tests SOURCE_DIR WELMIAR_CLI GROUP...: the command-line tests of the
# groups and the command line's side-effect check, one after the other; the
# status counts the failures.
run_tests() {
  local source_dir=$1 cli=$2 failed=0 test output
  shift 2
  { export LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 LANGUAGE=pl; } 2>/dev/null
  for test in "$@"; do
    if output=$(python3 "$source_dir/tests/cli/test_$test.py" "$cli" 2>&1); then
      echo "cli.$test: passed"
    else
      echo "cli.$test: FAILED on a Polish system:"
      echo "$output"
      failed=$((failed + 1))
    fi
  done
  if output=$(bash "$source_dir/tests/hardening/run_programs.sh" cli "$cli" 2>&1); then
    echo "hardening.cli_no_files: passed"
  else
    echo "hardening.cli_no_files: FAILED on a Polish system:"
    echo "$output"
    failed=$((failed + 1))
  fi
  return "$failed"
}

if [ "${1:-}" = --inside ]; then
  set -euo pipefail
  work=$2
  # The machine's own locales stay in view beside the Polish one.
  mkdir "$work/system" "$work/installed"
  mount --bind /usr/lib/locale "$work/system"
  mount -o remount,bind,ro "$work/system"
  for entry in "$work/system"/*; do
    [ -e "$entry" ] && ln -s "$entry" "$work/installed/"
  done
  mv "$work/pl_PL.UTF-8" "$work/installed/"
  mount --bind "$work/installed" /usr/lib/locale
  unset LOCPATH
  shift 2
  set +e
  run_tests "$@"
  exit
fi

# shellcheck source=../support/e2e.sh
source "$(dirname "$0")/../support/e2e.sh"
source_dir=$(cd "$1" && pwd)
cli=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
shift 2
if env -u LOCPATH locale -a 2>/dev/null | grep -qix 'pl_PL\.utf-\?8'; then
  echo "pl_PL.UTF-8 is installed on this machine"
  set +e
  run_tests "$source_dir" "$cli" "$@"
  exit
fi
localedef -i pl_PL -f UTF-8 "$work/pl_PL.UTF-8" >"$work/localedef.log" 2>&1 || true
[ -d "$work/pl_PL.UTF-8" ] ||
  fail "the Polish locale cannot be compiled (package locales): $(cat "$work/localedef.log")"

# As root a mount namespace is had directly, otherwise in a user namespace of
# its own.
namespace=(unshare --mount --propagation private)
[ "$(id -u)" -eq 0 ] || namespace+=(--map-root-user)
if "${namespace[@]}" mount --bind "$work" "$work" 2>/dev/null; then
  echo "pl_PL.UTF-8 installed in a mount namespace of the test's own"
  "${namespace[@]}" bash "$0" --inside "$work" "$source_dir" "$cli" "$@"
else
  echo "no mount namespace to be had here: pl_PL.UTF-8 through LOCPATH"
  mkdir "$work/locpath"
  mv "$work/pl_PL.UTF-8" "$work/locpath/"
  export LOCPATH=$work/locpath
  set +e
  run_tests "$source_dir" "$cli" "$@"
fi
