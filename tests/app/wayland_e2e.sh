#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window on a headless Wayland compositor started here with a runtime
# directory of its own.  First the real program, left to choose its platform
# in a Wayland session: it must run natively with the desktop entry's app id,
# the title "Welmiar" and a fixed size (minimum = maximum); a platform the
# user names stays the user's.  Then the window driven from inside
# (wayland_window): maximised and full screen it takes the size given, with
# the client area at the top left on the window colour, and is fixed again in
# the normal state.  Last, a compositor that holds every window full screen:
# the window takes the screen, asks for nothing and lives on.  A close ends
# it with exit code 0.  Then one window per session on a private session bus:
# a second start hands its conversion to the first over the bus, opens no
# window of its own and ends with exit code 0; the first passes on the
# launcher's activation token where the compositor offers xdg-activation.
#   wayland_e2e.sh <welmiar> <wayland_window> <app id>
# shellcheck source=../support/e2e.sh
source "$(dirname "$0")/../support/e2e.sh"
# Polish regional settings: decimal comma, no-break space between groups.
use_settings pl_PL.UTF-8
program=$1
driver=$2
app_id=$3

# start_weston SOCKET [WESTON OPTION...]: a headless compositor on SOCKET in
# the runtime directory, its log in SOCKET.log there.
start_weston() {
  local socket=$1
  shift
  weston --backend=headless-backend.so --socket="$socket" --idle-time=0 "$@" \
    --log="$work/$socket.log" >/dev/null 2>&1 &
  weston_pid=$!
  for _ in $(seq 100); do
    [ -S "$work/$socket" ] && return 0
    sleep 0.1
  done
  fail "weston did not start: $(cat "$work/$socket.log")"
}

# start_program LOG PATTERN: the real program on $WAYLAND_DISPLAY, its
# protocol traffic in LOG; returns once PATTERN shows there or it has ended.
start_program() {
  WAYLAND_DEBUG=client "$program" >"$1" 2>&1 &
  app_pid=$!
  for _ in $(seq 100); do
    grep -q "$2" "$1" && return 0
    kill -0 "$app_pid" 2>/dev/null || return 0
    sleep 0.1
  done
}

# stop_program LOG: ends the program, which must still be running.
stop_program() {
  kill "$app_pid" 2>/dev/null || fail "the program ended by itself: $(grep -v '^\[' "$1")"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}

export XDG_RUNTIME_DIR=$work
unset DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
start_weston welmiar-test
export WAYLAND_DISPLAY=welmiar-test

# 1. The real program.
start_program "$work/app.log" 'set_window_geometry'
stop_program "$work/app.log"
requests() { grep -o "xdg_toplevel@[0-9]*\.$1([^)]*)" "$work/app.log" | tail -n1 | sed 's/.*(\(.*\))/\1/'; }
[ "$(requests set_app_id)" = "\"$app_id\"" ] || fail "app id is $(requests set_app_id)"
[ "$(requests set_title)" = '"Welmiar"' ] || fail "title is $(requests set_title)"
min=$(requests set_min_size)
max=$(requests set_max_size)
[ -n "$min" ] && [ "$min" = "$max" ] || fail "size not fixed: minimum ($min), maximum ($max)"
echo "wayland_e2e: native window, app id $app_id, title Welmiar, fixed size ($min)"

# 2. A platform the user names is the user's: no Wayland connection at all.
for how in environment option; do
  if [ "$how" = environment ]; then
    QT_QPA_PLATFORM=offscreen WAYLAND_DEBUG=client "$program" >"$work/app-$how.log" 2>&1 &
  else
    WAYLAND_DEBUG=client "$program" -platform offscreen >"$work/app-$how.log" 2>&1 &
  fi
  app_pid=$!
  sleep 1
  stop_program "$work/app-$how.log"
  if grep -q 'wl_display' "$work/app-$how.log"; then
    fail "offscreen named by $how, yet the program spoke Wayland"
  fi
done
echo "wayland_e2e: a platform named in the environment or as an option is kept"

# 3. The window driven from inside.  The driver draws with the raster engine
# only; left to itself, Qt's Wayland plugin also loads Mesa's EGL, whose
# software driver leaks a block and is unloaded before LeakSanitizer looks,
# so that its report cannot be told from one of ours.  The driver does
# without the OpenGL buffers it never uses.
driver_env=(QT_QPA_PLATFORM=wayland QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none)
status=0
env "${driver_env[@]}" timeout 60 "$driver" >"$work/driver.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "wayland_window ended with $status: $(cat "$work/driver.log")"
if grep -q 'error in client communication' "$work/welmiar-test.log"; then
  fail "the compositor cut a client off: $(cat "$work/welmiar-test.log")"
fi
echo "wayland_e2e: maximised and full screen it took the size given, client area at the top left;"
echo "wayland_e2e: fixed at 620x220 again in the normal state; closed with exit code 0"

# 4. A compositor that holds every window full screen (weston's kiosk shell).
kill "$weston_pid" 2>/dev/null || true
wait "$weston_pid" 2>/dev/null || true
start_weston welmiar-kiosk --shell=kiosk-shell.so
export WAYLAND_DISPLAY=welmiar-kiosk
start_program "$work/app-kiosk.log" 'xdg_toplevel@[0-9]*\.configure([1-9]'
sleep 1
stop_program "$work/app-kiosk.log"
if grep -q 'xdg_toplevel@[0-9]*\.unset_fullscreen' "$work/app-kiosk.log"; then
  fail "the window asked to leave the full screen the compositor holds it in"
fi
configured=$(grep -o 'xdg_toplevel@[0-9]*\.configure([0-9]*, [0-9]*' "$work/app-kiosk.log" | tail -n1 |
  sed 's/.*(//')
drawn=$(grep -o 'xdg_surface@[0-9]*\.set_window_geometry(0, 0, [0-9]*, [0-9]*' "$work/app-kiosk.log" |
  tail -n1 | sed 's/.*(0, 0, //')
[ -n "$configured" ] && [ "$configured" = "$drawn" ] ||
  fail "held full screen at ($configured), the window is ($drawn)"
status=0
env "${driver_env[@]}" timeout 60 "$driver" --held >"$work/driver-kiosk.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "wayland_window --held ended with $status: $(cat "$work/driver-kiosk.log")"
if grep -q 'error in client communication' "$work/welmiar-kiosk.log"; then
  fail "the kiosk compositor cut a client off: $(cat "$work/welmiar-kiosk.log")"
fi
echo "wayland_e2e: held full screen, the window took the screen ($drawn), client area at the top left,"
echo "wayland_e2e: asked for nothing, and closed with exit code 0"

# 5. One window per session, on a private session bus.
kill "$weston_pid" 2>/dev/null || true
wait "$weston_pid" 2>/dev/null || true
start_weston welmiar-one
export WAYLAND_DISPLAY=welmiar-one
dbus-daemon --session --nofork --print-address=3 3>"$work/bus-address" 2>/dev/null &
bus_pid=$!
for _ in $(seq 100); do
  [ -s "$work/bus-address" ] && break
  sleep 0.1
done
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus-address")
[ -n "$DBUS_SESSION_BUS_ADDRESS" ] || fail "dbus-daemon gave no address"
export DBUS_SESSION_BUS_ADDRESS
start_program "$work/app-first.log" 'set_window_geometry'
kill -0 "$app_pid" 2>/dev/null || fail "the first start ended: $(grep -v '^\[' "$work/app-first.log")"
sleep 0.5
status=0
XDG_ACTIVATION_TOKEN=launcher-token WAYLAND_DEBUG=client timeout 20 "$program" '2,5 cal na cm' \
  >"$work/app-second.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "the second start ended with $status: $(grep -v '^\[' "$work/app-second.log")"
if grep -q 'xdg_wm_base@[0-9]*\.get_xdg_surface' "$work/app-second.log"; then
  fail "the second start opened a window of its own"
fi
sleep 0.5
kill -0 "$app_pid" 2>/dev/null || fail "the first window ended on the hand-over"
if grep -q 'interface: .xdg_activation_v1' "$work/app-first.log"; then
  grep -q 'xdg_activation_v1@[0-9]*\.activate("launcher-token"' "$work/app-first.log" ||
    fail "the first window did not activate itself with the launcher's token"
  echo "wayland_e2e: the window activated itself with the launcher's token"
else
  echo "wayland_e2e: this compositor offers no xdg-activation; the token is not used"
fi
stop_program "$work/app-first.log"
echo "wayland_e2e: a second start handed its conversion to the open window, opened none"
echo "wayland_e2e: of its own and ended with exit code 0"
