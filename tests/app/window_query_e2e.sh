#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window program started with an argument, on a virtual X display
# of its own, in a folder of its own that is also its home.  Every start must
# show the window (620 x 220, titled "Welmiar") and end with exit code 0 when
# it is closed:
#   - a query ("2,5 cal na cm") opens a picture other than the plain one
#     (what the page shows is the widget test's business), and one with a
#     tab for a blank ("2,5<tab>cal na cm") the picture of the same with a space;
#   - a query with another argument after it, and hostile arguments (the
#     longest one argument Linux passes, 128 KiB; 1 MiB over eight
#     arguments; control characters and bytes that are no UTF-8; a value
#     that is no number; shell commands), open exactly the plain picture and
#     print what the plain start prints;
#   - nothing is written into the folder, and no command in an argument runs.
#   window_query_e2e.sh <welmiar> <x11-close-helper>
# shellcheck source=../support/e2e.sh
source "$(dirname "$0")/../support/e2e.sh"
program=$1
close_helper=$2

# shellcheck source=xvfb.sh
source "$(dirname "$0")/xvfb.sh"
start_xvfb "$work"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# The program's home, per-user folders and working folder; nothing may
# appear in them but what the session's runtime folder holds.
sandbox="$work/sandbox"
sandbox_home "$sandbox"

# start NAME [ARGUMENT...]: the program with these arguments, from the
# folder; its window saved as NAME.png, its output as NAME.log; closed as a
# window manager's close button would, it must end with exit code 0.
start() {
  local name=$1
  shift
  (cd "$sandbox" && exec "$program" "$@") >"$work/$name.log" 2>&1 &
  app_pid=$!
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Welmiar$' | head -n1) ||
    fail "$name: no window titled Welmiar appeared: $(head -c 2000 "$work/$name.log")"
  local info width height
  info=$(xwininfo -id "$window")
  width=$(awk '/^  Width:/ {print $2}' <<<"$info")
  height=$(awk '/^  Height:/ {print $2}' <<<"$info")
  [ "$width" = 620 ] && [ "$height" = 220 ] || fail "$name: client area is ${width}x${height}"
  sleep 0.5  # the first picture and the result computed after it
  import -window "$window" "$work/$name.png"
  "$close_helper" "$window" || fail "$name: could not send the close request"
  wait_ended "$app_pid" 100
  local status=$ended_status
  [ -n "$status" ] || fail "$name: still running 10 s after the close request"
  app_pid=
  [ "$status" = 0 ] || fail "$name: ended with exit code $status: $(head -c 2000 "$work/$name.log")"
}

# same_picture A B: the two windows drawn alike, pixel for pixel.
same_picture() {
  compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>/dev/null
}

start plain
start query '2,5 cal na cm'
same_picture plain query && fail "started with '2,5 cal na cm', the window shows the plain picture"
echo "window_query_e2e: '2,5 cal na cm' opens a page of its own; closed with exit code 0"
# A tab is a blank, as the query reader takes it.
start tab $'2,5\tcal na cm'
same_picture query tab || fail "started with '2,5<tab>cal na cm', the window is not that of '2,5 cal na cm'"
echo "window_query_e2e: '2,5<tab>cal na cm' opens as '2,5 cal na cm' does"

long=$(head -c $((128 * 1024 - 1)) /dev/zero | tr '\0' 'x')
touched="$sandbox/touched"
start extra '2,5 cal na cm' 'w'
start long "$long"
start megabyte "$long" "$long" "$long" "$long" "$long" "$long" "$long" "$long"
start control $'2,5\x01 cal\x1b[2J na\x7f cm\r\n\x07\xff\xfe\xc3'
start escape $'1\x01\x1b[31m m na cm'
start nonumber 'abc cal na cm'
start shell "\$(touch $touched); rm -rf ~"
start backquotes "\`touch $touched\`; rm -rf ~ & 2,5 cal na cm"
for name in extra long megabyte control escape nonumber shell backquotes; do
  same_picture plain "$name" || fail "$name: the window is not the plain one"
  cmp -s "$work/plain.log" "$work/$name.log" ||
    fail "$name: printed $(head -c 2000 "$work/$name.log")"
done
[ ! -e "$touched" ] || fail "a command in an argument was run"
[ -d "$HOME" ] || fail "the home folder is gone"
written=$(cd "$sandbox" && find . -mindepth 1 ! -path './runtime/*' |
  grep -vxE '\./(home|config|data|state|cache|runtime|tmp)' || true)
[ -z "$written" ] || fail "files were written: $written"
echo "window_query_e2e: extra and hostile arguments open the plain window, print nothing of"
echo "window_query_e2e: their own, run nothing and write nothing; closed with exit code 0"
