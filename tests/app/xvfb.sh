# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts.
# start_xvfb WORK-DIR: a virtual X display of the script's own, its number
# chosen by the server; sets DISPLAY and xvfb_pid (the caller's clean-up
# ends it), or ends the script when the server does not start.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$1/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$1/display" ]; then
    echo "Xvfb did not start: $(cat "$1/xvfb.log")" >&2
    exit 1
  fi
  export DISPLAY=":$(head -n1 "$1/display")"
}
