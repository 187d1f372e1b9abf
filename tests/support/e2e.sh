# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced first by the end-to-end scripts.  Strict mode; a private work folder
# in $work; fail MESSAGE, which ends the script with the message on standard
# error under the script's name; and a clean-up on exit that ends what the
# script started (it sets app_pid, xvfb_pid, weston_pid and bus_pid as it
# starts things) and removes the work folder.  Each script then states its
# language and regional settings with use_settings.
set -euo pipefail
e2e_name=$(basename "$0" .sh)
work=$(mktemp -d)
chmod 700 "$work"
app_pid=
xvfb_pid=
weston_pid=
bus_pid=
cleanup() {
  local pid
  for pid in "$app_pid" "$weston_pid" "$bus_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "$e2e_name: $*" >&2
  exit 1
}

# use_settings LOCALE: the language and regional settings of the script and of
# everything it starts: LC_ALL=LOCALE, and none of the caller's LANGUAGE, LANG
# or LC_*, so that a shell with LANG=pl_PL.UTF-8 or LANGUAGE=pl changes
# nothing.  LOCPATH, where compiled locales are, stays (as program_env keeps
# it for the Python tests, tests/support/sandbox.py).
# (bash itself warns of a locale the machine lacks; the programs decide.)
use_settings() {
  {
    local variable
    for variable in LANGUAGE LANG $(compgen -v LC_); do
      unset "$variable"
    done
    export LC_ALL=$1
  } 2>/dev/null
}

# sandbox_home DIR: HOME, TMPDIR and every per-user XDG folder (configuration,
# data, state, cache and the session's runtime folder) pointed at fresh empty
# folders under DIR, so that a test can see afterwards what a program wrote.
sandbox_home() {
  local dir=$1
  mkdir -p "$dir"/{home,config,data,state,cache,runtime,tmp}
  chmod 700 "$dir/runtime"
  export HOME=$dir/home XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data \
    XDG_STATE_HOME=$dir/state XDG_CACHE_HOME=$dir/cache XDG_RUNTIME_DIR=$dir/runtime \
    TMPDIR=$dir/tmp
}

# wait_ended PID TENTHS: waits up to TENTHS tenths of a second for PID, a
# program the script started, to end; sets ended_status to its exit status,
# or to nothing when it is still running.
# shellcheck disable=SC2034  # the caller reads ended_status
wait_ended() {
  ended_status=
  for _ in $(seq "$2"); do
    if ! kill -0 "$1" 2>/dev/null; then
      wait "$1" && ended_status=0 || ended_status=$?
      return 0
    fi
    sleep 0.1
  done
}
