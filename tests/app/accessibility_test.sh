#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the window program on a virtual X display of its own with the
# accessibility bus on a private session bus, and walks its accessibility
# tree with accessibility_test.py.  Qt must not warn about accessibility.
#   accessibility_test.sh <welmiar> <test-script> <web-address>
# shellcheck source=../support/e2e.sh
source "$(dirname "$0")/../support/e2e.sh"
# Polish regional settings: decimal comma, no-break space between groups.
use_settings pl_PL.UTF-8
program=$1
script=$2
host=$3

# shellcheck source=xvfb.sh
source "$(dirname "$0")/xvfb.sh"
start_xvfb "$work"
sandbox_home "$work/sandbox"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_MESSAGE_PATTERN='%{category}: %{message}'
unset QT_QPA_PLATFORM

# Inside the private session bus: the program, then the walk.  The bus
# starts the accessibility bus and its registry on demand.
cat >"$work/inner.sh" <<INNER
set -u
"$program" >"$work/app.log" 2>&1 &
app=\$!
window=\$(timeout 20 xdotool search --sync --onlyvisible --name '^Welmiar\$' | head -n1)
xdotool windowfocus --sync "\$window"
status=0
timeout 120 /usr/bin/python3 "$script" welmiar "$host" || status=\$?
kill "\$app" 2>/dev/null
wait "\$app" 2>/dev/null
exit \$status
INNER
status=0
dbus-run-session -- bash "$work/inner.sh" || status=$?
if grep -q '^qt\.accessibility' "$work/app.log"; then
  echo "accessibility: Qt warned:" >&2
  grep '^qt\.accessibility' "$work/app.log" >&2
  status=1
fi
[ "$status" = 0 ] || { echo "accessibility: program output:" >&2; cat "$work/app.log" >&2; }
exit "$status"
