#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real window program on a virtual X display of its own, checks the
# window (title "Welmiar", client area 620 x 220), saves a screenshot, closes
# the window as a window manager's close button would and expects exit code 0.
#   window_e2e.sh <welmiar> <x11-close-helper> <screenshot-dir>
# shellcheck source=../support/e2e.sh
source "$(dirname "$0")/../support/e2e.sh"
# Polish regional settings: decimal comma, no-break space between groups.
use_settings pl_PL.UTF-8
program=$1
close_helper=$2
shots=$3
mkdir -p "$shots"

# shellcheck source=xvfb.sh
source "$(dirname "$0")/xvfb.sh"
start_xvfb "$work"
unset QT_QPA_PLATFORM

"$program" >"$work/app.log" 2>&1 &
app_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Welmiar$' | head -n1) ||
  fail "no window titled Welmiar appeared: $(cat "$work/app.log")"
[ -n "$window" ] || fail "no window titled Welmiar appeared"

info=$(xwininfo -id "$window")
width=$(awk '/^  Width:/ {print $2}' <<<"$info")
height=$(awk '/^  Height:/ {print $2}' <<<"$info")
[ "$width" = 620 ] && [ "$height" = 220 ] || fail "client area is ${width}x${height}, not 620x220"
state=$(awk '/Map State:/ {print $3}' <<<"$info")
[ "$state" = IsViewable ] || fail "window is not viewable ($state)"
title=$(xdotool getwindowname "$window")
[ "$title" = Welmiar ] || fail "title is '$title'"

sleep 0.5  # let the first paint land before the screenshot
import -window root "$shots/e2e-desktop.png"
import -window "$window" "$shots/e2e-window.png"
echo "window_e2e: screenshots $shots/e2e-desktop.png $shots/e2e-window.png"

"$close_helper" "$window" || fail "could not send the close request"
wait_ended "$app_pid" 100
status=$ended_status
[ -n "$status" ] || fail "program still running 10 s after the close request"
app_pid=
[ "$status" = 0 ] || fail "program ended with exit code $status: $(cat "$work/app.log")"
echo "window_e2e: window mapped 620x220 titled Welmiar; closed with exit code 0"
