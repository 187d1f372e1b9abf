#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window program on a virtual X display of its own, in a session
# without a session bus (no DBUS_SESSION_BUS_ADDRESS, no bus in the runtime
# folder).  Accessibility looks for the bus at start:
#   1. where dbus-launch is installed (here a stand-in that notes it was run
#      and finds no bus), it is still run, as libdbus would;
#   2. where it is not installed, the program does not try to run it (traced
#      with strace).  Skipped on a machine that has dbus-launch.
#   session_bus_e2e.sh <welmiar>
set -euo pipefail
program=$1
work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "session_bus_e2e: $*" >&2
  exit 1
}

# shellcheck source=xvfb.sh
source "$(dirname "$0")/xvfb.sh"
start_xvfb "$work"
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run"
unset DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM WAYLAND_DISPLAY

# Starts the given command, waits until the window shows, then ends the
# program that owns the window (under strace, the command is strace).
run_until_window() {
  "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
  local window_pid
  window_pid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Welmiar$' getwindowpid) ||
    fail "no window titled Welmiar appeared: $(cat "$work/app.log")"
  kill "$window_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}

# 1. dbus-launch installed: libdbus still gets to run it.
mkdir "$work/bin"
cat >"$work/bin/dbus-launch" <<EOF
#!/bin/sh
touch "$work/asked"
exit 1
EOF
chmod +x "$work/bin/dbus-launch"
PATH="$work/bin:$PATH" run_until_window "$program"
[ -e "$work/asked" ] || fail "dbus-launch is installed but was not run to look for the session bus"
echo "session_bus_e2e: with dbus-launch installed, it is run to look for the bus"

# 2. dbus-launch not installed: not tried at all.
if [ -e /usr/bin/dbus-launch ] || command -v dbus-launch >/dev/null; then
  echo "session_bus_e2e: this machine has dbus-launch; the case without it is left out"
  exit 0
fi
run_until_window strace -f -qq -e trace=execve -o "$work/trace" "$program"
grep -q "execve(\"$program\"" "$work/trace" || fail "strace did not trace the program: $(head -n3 "$work/trace")"
if grep -q 'dbus-launch' "$work/trace"; then
  fail "dbus-launch is not installed, yet the program tried to run it: $(grep dbus-launch "$work/trace" | head -n2)"
fi
echo "session_bus_e2e: without dbus-launch, the program does not try to run it"
