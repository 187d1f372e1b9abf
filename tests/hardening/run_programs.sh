#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the command line or the window program with HOME, TMPDIR and every XDG
# folder pointing at fresh empty folders, does a few conversions, and checks
# the exit status and that nothing was written into those folders.
#
#   run_programs.sh cli    WELMIAR_CLI                 [WRAPPER...]
#   run_programs.sh window WELMIAR X11_CLOSE           [WRAPPER...]
#
# WRAPPER runs in front of the program (e.g. valgrind with its options); its
# exit status counts.  The window runs on a virtual X display of its own and
# is closed as a window manager closes it (WM_DELETE_WINDOW).
# shellcheck source=../support/e2e.sh
source "$(dirname "$0")/../support/e2e.sh"
# The checks below read the programs' exit statuses themselves.
set +e

mode=$1
shift
root=$work
sandbox_home "$root/sandbox"
mkdir "$root/work"
# Polish regional settings, the messages (read below) in English.
use_settings pl_PL.UTF-8
export LANGUAGE=en
cd "$root/work"

# Everything written into the sandbox or the working folder.  Files that a
# library (not the program) keeps are listed by the caller in
# HARDENING_ALLOWED (an extended regular expression on the relative path).
check_no_files() {
  local written
  written=$(cd "$root" && find sandbox work -mindepth 1 ! -type d | sort)
  if [ -n "$written" ] && [ -n "${HARDENING_ALLOWED:-}" ]; then
    echo "written by libraries:"; echo "$written" | grep -E "$HARDENING_ALLOWED" | sed 's/^/  /'
    written=$(echo "$written" | grep -vE "$HARDENING_ALLOWED" || true)
  fi
  [ -z "$written" ] || fail "files written: $(echo "$written" | tr '\n' ' ')"
  local dirs
  dirs=$(cd "$root" && find sandbox work -mindepth 2 -type d | sort)
  [ -z "$dirs" ] || echo "folders created (empty): $(echo "$dirs" | tr '\n' ' ')"
}

run_cli() {
  local cli=$1
  shift
  local out status
  out=$("$@" "$cli" 2,5 cal centymetr) || fail "single conversion exited with $?"
  [ "$out" = "6,35" ] || fail "single conversion gave '$out'"
  out=$(printf '2,5\tcal\tcentymetr\n1\tmetr\tmetr\nabc\tmetr\tmetr\n1E305\tkilometr\tmilimetr\n2.5\tcal\tstopa\n1\tmila lądowa\tmetr\n' |
    "$@" "$cli" --batch 2>"$root/batch.err")
  status=$?
  [ "$status" -eq 1 ] || { cat "$root/batch.err" >&2; fail "batch exited with $status, expected 1"; }
  local expected
  expected=$(printf '6,35\n1\n\n\n\n1609,344')
  [ "$out" = "$expected" ] || fail "batch output: $(echo "$out" | tr '\n' '|')"
  grep -q '^welmiar-cli: line 3: Could not convert variant of type (String) into type (Double)$' \
    "$root/batch.err" || fail "batch reasons: $(cat "$root/batch.err")"
  "$@" "$cli" --list >/dev/null || fail "--list exited with $?"
  echo "command line: conversions and batch as expected"
}

run_window() {
  local app=$1 closer=$2
  shift 2
  # shellcheck source=../app/xvfb.sh
  source "$(dirname "$0")/../app/xvfb.sh"
  start_xvfb "$root"
  export QT_QPA_PLATFORM=xcb
  local started=$SECONDS
  "$@" "$app" >"$root/app.log" 2>&1 &
  app_pid=$!
  local win
  win=$(timeout 120 xdotool search --sync --onlyvisible --name '^Welmiar$' | head -n1)
  [ -n "$win" ] || { cat "$root/app.log" >&2; fail "the window did not show up"; }
  echo "window shown after $((SECONDS - started)) s"
  # Length page; first list "cal", second "centymetr", input "2,5", Enter.
  xdotool key --delay 150 ctrl+Tab Tab c Tab c e Tab ctrl+a
  xdotool type --delay 50 '2,5'
  xdotool key Return
  # Both lists back on the same unit ("metr") and a number to echo.
  xdotool key --delay 150 shift+Tab shift+Tab m e t Tab m e t Tab ctrl+a
  xdotool type --delay 50 '12,50'
  xdotool key Return
  sleep 1
  [ -n "${HARDENING_SCREENSHOT:-}" ] && import -window root "$HARDENING_SCREENSHOT"
  "$closer" "$win" || fail "could not ask the window to close"
  wait_ended "$app_pid" 600
  local status=$ended_status
  [ -n "$status" ] || fail "the program did not end after its window was closed"
  app_pid=
  echo "window program ended with $status after $((SECONDS - started)) s"
  [ "$status" -eq 0 ] || { cat "$root/app.log" >&2; fail "exit status $status"; }
  grep -q 'ERROR SUMMARY: [1-9]' "$root/app.log" && { cat "$root/app.log" >&2; fail "memory errors"; }
  sed -n '/LEAK SUMMARY/,/suppressed/p;/ERROR SUMMARY/p' "$root/app.log"
}

case $mode in
  cli) run_cli "$@" ;;
  window) run_window "$@" ;;
  *) fail "unknown mode $mode" ;;
esac
check_no_files
echo "no files written"
