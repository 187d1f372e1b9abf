#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the core (engine, tables, query and their tests) and the
# command line for 64-bit Windows with mingw-w64, without Qt, and proves them
# under Wine:
#   1. the core's tests run under Wine;
#   2. the table of reading and writing cases equals the native build's, byte
#      for byte apart from line ends;
#   3. the command line's tests run against welmiar-cli.exe (the ones that do
#      not need POSIX), under Polish and C regional settings;
#   4. on a terminal, where Wine gives the program a console, --list shows
#      its Polish letters intact;
#   5. a large generated batch, every page's unit pairs with awkward values,
#      gives the native command line's output and messages byte for byte
#      apart from line ends, under Polish and C settings;
#   6. the window, welmiar.exe, driven from outside by a driver program of
#      the project's own under Xvfb and a Wine virtual desktop: start state,
#      every page, the keys, the spinner, both boxes, the link, the
#      argument, a second start; its conversions equal the native command
#      line's; screenshots at 96 and 144 pixels per inch;
#   7. the ZIP for Windows users holds both programs, the licence and both
#      read-mes, and the programs need no DLL beyond those of Windows; the
#      installer installs and uninstalls silently, per user.
#
#   scripts/windows-check.sh [--build-dir DIR] [--native-table PROGRAM]
#                            [--native-cli PROGRAM] [--icon-renderer PROGRAM]
#                            [--drawn N] [--startup-runs N]
#
# DIR (default build-windows) holds the cross build, a GoogleTest built with
# the cross compiler, the Wine prefixes and the Polish and American English
# glibc locales for Wine.
# PROGRAM: number_table and welmiar-cli of a native build; without them they
# are built in DIR/native (welmiar-cli needs Qt), and so is render_icon
# (app/tools), which draws the window's icon, when --icon-renderer does not
# name one.  N: drawn values for each unit pair in the large batch; starts of
# the window and of its floor for the start-up figures (3).
# Wine runs headless in prefixes of its own: no display (but the window's
# own Xvfb), no prompts, no messages.
# Exits 77 with "skipped: ..." when the cross compiler or Wine is missing;
# fails loudly when Wine is there but does not start.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build-windows"
native_table=""
native_cli=""
icon_renderer=""
drawn=30
startup_runs=3
while (($#)); do
  case "$1" in
    --build-dir) dir="$2"; shift 2 ;;
    --native-table) native_table="$2"; shift 2 ;;
    --native-cli) native_cli="$2"; shift 2 ;;
    --icon-renderer) icon_renderer="$2"; shift 2 ;;
    --drawn) drawn="$2"; shift 2 ;;
    --startup-runs) startup_runs="$2"; shift 2 ;;
    *) echo "usage: $0 [--build-dir DIR] [--native-table PROGRAM] [--native-cli PROGRAM]" \
            "[--icon-renderer PROGRAM] [--drawn N] [--startup-runs N]" >&2
       exit 2 ;;
  esac
done

skip() {
  echo "skipped: $*"
  exit 77
}
command -v x86_64-w64-mingw32-g++-posix >/dev/null ||
  skip "no mingw-w64 cross compiler (package g++-mingw-w64-x86-64-posix)"
command -v wine >/dev/null || skip "no Wine (packages wine and wine64)"
gtest_src=/usr/src/googletest
[ -f "$gtest_src/CMakeLists.txt" ] || skip "no GoogleTest sources in $gtest_src (package googletest)"
[ -f /usr/share/i18n/locales/pl_PL ] || skip "no glibc locale sources (package locales)"

toolchain="$root/cmake/mingw-w64-toolchain.cmake"
jobs=2
mkdir -p "$dir"
dir="$(cd "$dir" && pwd)"
start_all=$(date +%s)

# Wine in prefixes of its own, without a display and without the prompts to
# install its browser and .NET engines; its own messages are silenced.
# Wine keeps the Windows user's regional settings in the prefix and sets them
# anew whenever a program starts under another locale; programs started in
# quick succession under Polish and C settings can then see each other's.  So
# there is one prefix for each: every program under Polish settings runs in
# the one, everything else, under C settings, in the other.
prefix_pl="$dir/wine-prefix-pl"
prefix_c="$dir/wine-prefix-c"
export WINEPREFIX="$prefix_c"
export LC_ALL=C
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY
# Wine takes the Windows user's regional settings from the glibc locale, which
# must exist: Polish is built here rather than asked of the system (no root
# needed, nothing changed outside DIR).
# American English serves the window's check of a new start under other
# settings.
export LOCPATH="$dir/locales"
for locale in pl_PL en_US; do
  if [ ! -d "$LOCPATH/$locale.UTF-8" ]; then
    echo "== the $locale locale for Wine"
    mkdir -p "$LOCPATH"
    localedef -i $locale -f UTF-8 "$LOCPATH/$locale.UTF-8"
  fi
done
stop_wine() {
  WINEPREFIX="$prefix_pl" wineserver -k 2>/dev/null || true
  WINEPREFIX="$prefix_c" wineserver -k 2>/dev/null || true
}
trap stop_wine EXIT

# One Wine server for each prefix and the whole check, started first: the
# background programs Wine starts with the prefix (services, the hidden
# desktop) then stay for every later program.  Were they started by a test
# program, they would hold its output pipe open, and whoever reads it would
# wait for ever.
start_prefix() {
  local prefix="$1" locale="$2" log="$1.log"
  mkdir -p "$prefix"
  WINEPREFIX="$prefix" wineserver -p &&
    LC_ALL=$locale WINEPREFIX="$prefix" timeout 300 wineboot -i >"$log" 2>&1 &&
    LC_ALL=$locale WINEPREFIX="$prefix" timeout 60 wine cmd /c exit >>"$log" 2>&1
}
# Wine's first start takes a while, mostly waiting: it goes on while the
# program is built.
echo "== Wine's first start, beside the build"
start=$(date +%s)
start_prefix "$prefix_pl" pl_PL.UTF-8 &
pl_started=$!
start_prefix "$prefix_c" C &
c_started=$!

native_build() {
  cmake -S "$root" -B "$dir/native" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DWELMIAR_WINDOW=ON -DWELMIAR_BENCHMARKS=OFF -DBUILD_TESTING=ON >/dev/null
  cmake --build "$dir/native" -j"$jobs" --target "$@"
}
if [ -z "$icon_renderer" ]; then
  echo "== the icon renderer, natively"
  native_build welmiar_render_icon
  icon_renderer="$dir/native/app/welmiar_render_icon"
fi

# GoogleTest is built from its sources with the tests.
echo "== the core, the command line and the window for Windows"
cmake -S "$root" -B "$dir/core" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DWELMIAR_WITH_QT=OFF -DWELMIAR_BENCHMARKS=OFF \
  -DBUILD_TESTING=ON -DWELMIAR_GTEST_SOURCE="$gtest_src" \
  -DWELMIAR_ICON_RENDERER="$icon_renderer" >/dev/null
built=0
cmake --build "$dir/core" -j"$jobs" || built=$?
exe="$dir/core/cli/welmiar-cli.exe"

for started in "$pl_started:$prefix_pl" "$c_started:$prefix_c"; do
  if ! wait "${started%%:*}"; then
    echo "FAILED: Wine does not start (prefix ${started#*:}); its output:" >&2
    cat "${started#*:}.log" >&2
    exit 1
  fi
done
echo "Wine and the build ready in $(($(date +%s) - start)) s"
[ "$built" = 0 ] || exit "$built"

# Each test program runs once, all its tests in one start, rather than once
# for each test as CTest would: a start under Wine costs most of a second.
echo "== the core's tests under Wine"
failed=0
while IFS= read -r program; do
  name="$(basename "$program" .exe)"
  start=$(date +%s)
  if (cd "$(dirname "$program")" && wine "$program" --gtest_brief=1 >"$dir/$name.log" 2>&1); then
    echo "$name: $(grep -o '[0-9]* tests\? from [0-9]* test suites\? ran' "$dir/$name.log"), passed ($(($(date +%s) - start)) s)"
  else
    echo "FAILED: $name under Wine:" >&2
    cat "$dir/$name.log" >&2
    failed=1
  fi
done < <(find "$dir/core/tests" -name '*_test.exe' -not -path '*/winapp/*' | sort)

if [ -z "$native_table" ] || [ -z "$native_cli" ]; then
  echo "== the native number table and command line"
  native_build number_table welmiar-cli
  [ -n "$native_table" ] || native_table="$dir/native/tests/portable/number_table"
  [ -n "$native_cli" ] || native_cli="$dir/native/cli/welmiar-cli"
fi

# Compares a native output file with the Windows one: the Windows one must end
# every line with "\r\n" and be the same without the "\r".
same_apart_from_line_ends() {
  local native="$1" windows="$2" what="$3"
  if [ "$(grep -c $'[^\r]$' "$windows" || true)" != 0 ] || grep -q $'^$' "$windows"; then
    echo "FAILED: $what: a line of the Windows output does not end with CR LF" >&2
    return 1
  fi
  if ! tr -d '\r' <"$windows" | cmp -s "$native" -; then
    echo "FAILED: $what: the Windows build gives other texts; first differences:" >&2
    tr -d '\r' <"$windows" | diff "$native" - | head -20 >&2 || true
    return 1
  fi
  echo "identical: $what, $(wc -l <"$native") lines"
}

echo "== reading and writing cases: native against Windows"
lines=200000
"$native_table" "$lines" >"$dir/number-table-native.txt"
start=$(date +%s)
wine "$dir/core/tests/portable/number_table.exe" "$lines" >"$dir/number-table-windows.txt"
echo "run under Wine: $(($(date +%s) - start)) s"
# number_table writes "\n" through the C library's text stream: "\r\n" there.
same_apart_from_line_ends "$dir/number-table-native.txt" "$dir/number-table-windows.txt" \
  "the number table"

# The command line's tests take a program to run: here a wrapper that starts
# the .exe under Wine with this prefix and locales, whatever the tests put
# into the environment.
wrapper="$dir/welmiar-cli-under-wine"
cat >"$wrapper" <<WRAPPER
#!/bin/sh
case "\$LC_ALL" in
  pl_PL*) WINEPREFIX='$prefix_pl' ;;
  *) WINEPREFIX='$prefix_c' ;;
esac
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' LOCPATH='$LOCPATH'
exec wine '$exe' "\$@"
WRAPPER
chmod +x "$wrapper"

# One group after the other: Wine keeps the user's regional settings for the
# whole prefix and sets them anew from the locale of each program it starts,
# so programs started side by side under Polish and C settings can see each
# other's.
echo "== the command line's tests against welmiar-cli.exe"
for group in convert query failures info batch; do
  start=$(date +%s)
  if WELMIAR_CLI_CRLF=1 python3 "$root/tests/cli/test_$group.py" "$wrapper" >"$dir/cli.$group.log" 2>&1; then
    echo "cli.$group: $(tail -1 "$dir/cli.$group.log") ($(($(date +%s) - start)) s)"
  else
    echo "FAILED: cli.$group against welmiar-cli.exe:" >&2
    cat "$dir/cli.$group.log" >&2
    failed=1
  fi
done

# On a terminal Wine gives the program a console: the output goes through
# WriteConsoleW, and Wine's console draws it on the terminal in UTF-8, 80
# columns wide, with escape sequences of its own and "\r\n" made "\r\r\n"
# by the terminal.  The Polish letters must come through intact.
echo "== a console: --list on a terminal"
if command -v script >/dev/null; then
  LC_ALL=pl_PL.UTF-8 "$native_cli" --list >"$dir/console-native.txt"
  if ! timeout 120 script -qec "env LC_ALL=pl_PL.UTF-8 WINEPREFIX='$prefix_pl' wine '$exe' --list" /dev/null \
       </dev/null >"$dir/console-windows.txt"; then
    echo "FAILED: welmiar-cli.exe --list on a terminal" >&2
    failed=1
  fi
  python3 - "$dir/console-native.txt" "$dir/console-windows.txt" <<'PY' || failed=1
import re, sys
native = open(sys.argv[1], encoding="utf-8").read().splitlines()
shown = open(sys.argv[2], "rb").read().decode("utf-8", "replace")
shown = re.sub(r"\x1b\[[0-9;?]*[A-Za-z]", "", shown).replace("\r", "").splitlines()
want = [line[i:i + 80] for line in native for i in range(0, len(line), 80)]
if shown != want:
    sys.exit("FAILED: the console shows other text:\n%r\nwant\n%r" % (shown[:5], want[:5]))
print("console: %d lines, Polish letters intact" % len(native))
PY
else
  echo "no 'script' (package bsdutils): console output not checked"
fi

echo "== a large batch: native against Windows"
LC_ALL=C "$native_cli" --list >"$dir/pages.txt"
# The Windows build speaks English (it has no message catalogue), so the
# native one is kept from its catalogue too, here and for the window's
# conversions below: a copy of it looks for its catalogue beside itself
# (../share/locale) and finds an empty folder, so gettext stays English even
# where the machine has the Polish locale, while the separators, which Qt
# takes from LC_ALL alone, stay Polish.  (LANGUAGE=en would not do: it
# changes which group separators Qt's system locale reads.)
english_cli="$dir/native-without-catalogue/bin/welmiar-cli"
mkdir -p "$(dirname "$english_cli")" "$dir/native-without-catalogue/share/locale"
cp "$native_cli" "$english_cli"
for setting in pl_PL.UTF-8:, C:.; do
  locale="${setting%:*}"
  separator="${setting#*:}"
  input="$dir/batch-$locale.txt"
  python3 "$root/tests/cli/batch_cases.py" "$dir/pages.txt" "$separator" --drawn "$drawn" >"$input"
  status_native=0
  LC_ALL=$locale "$english_cli" --batch <"$input" \
    >"$dir/batch-$locale.native.out" \
    2>"$dir/batch-$locale.native.err" || status_native=$?
  status_windows=0
  start=$(date +%s)
  env -i PATH="$PATH" LC_ALL=$locale "$wrapper" --batch <"$input" \
    >"$dir/batch-$locale.windows.out" 2>"$dir/batch-$locale.windows.err" || status_windows=$?
  echo "$locale: $(wc -l <"$input") lines under Wine in $(($(date +%s) - start)) s"
  if [ "$status_native" != "$status_windows" ]; then
    echo "FAILED: $locale batch: exit status $status_windows under Wine, $status_native native" >&2
    failed=1
  fi
  same_apart_from_line_ends "$dir/batch-$locale.native.out" "$dir/batch-$locale.windows.out" \
    "$locale batch results" || failed=1
  same_apart_from_line_ends "$dir/batch-$locale.native.err" "$dir/batch-$locale.windows.err" \
    "$locale batch messages" || failed=1
done

# The window runs on an X display of its own, in a Wine virtual desktop (no
# window manager, nothing else on the display), in the Polish prefix, whose
# Wine server is started anew with the display: the programs take the
# display from the desktop the server's first program made.  Wine's own
# fonts go into the prefix ("MS Shell Dlg", the caption buttons), which
# Debian's Wine does not do by itself.
echo "== the window under Wine"
start=$(date +%s)
window_exe="$dir/core/winapp/welmiar.exe"
driver="$dir/core/tests/winapp/welmiar_driver.exe"
report="$dir/window"
rm -rf "$report"
mkdir -p "$report/screenshots"
windows_path() {
  local path="$1"
  echo "Z:${path//\//\\}"
}
# -k only asks the server to go; -w waits until it has, so that the new one
# does not meet the old one's last programs.
WINEPREFIX="$prefix_pl" wineserver -k 2>/dev/null || true
WINEPREFIX="$prefix_pl" wineserver -w 2>/dev/null || true
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$report/display" 2>"$report/xvfb.log" &
xvfb=$!
stop_all() {
  stop_wine
  kill "$xvfb" 2>/dev/null || true
}
trap stop_all EXIT
for _ in $(seq 100); do
  [ -s "$report/display" ] && break
  sleep 0.1
done
[ -s "$report/display" ] || { echo "FAILED: Xvfb does not start:" >&2; cat "$report/xvfb.log" >&2; exit 1; }
mkdir -p "$prefix_pl/drive_c/windows/Fonts"
cp -u /usr/share/wine/fonts/* "$prefix_pl/drive_c/windows/Fonts/" 2>/dev/null || true
desktop_settings() {
  printf 'Windows Registry Editor Version 5.00\r\n\r\n'
  printf '[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]\r\n"Desktop"="Default"\r\n\r\n'
  printf '[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]\r\n"Default"="1024x768"\r\n\r\n'
  printf '[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"LogPixels"=dword:%08x\r\n' "$1"
}
in_window_prefix() {
  env DISPLAY=":$(cat "$report/display")" WINEPREFIX="$prefix_pl" LC_ALL=pl_PL.UTF-8 "$@"
}
# The desktop's settings go in with regedit.  Now and then Wine fails to
# start a program at all ("ShellExecuteEx failed"), seen with the first
# program of the server started anew: regedit is tried up to three times,
# the later tries on a server started anew again and with Wine's error
# messages on, and every failed try is shown.
desktop_settings_in() {
  local try log="$report/regedit.log"
  for try in 1 2 3; do
    if in_window_prefix env WINEDEBUG="$([ "$try" = 1 ] && echo -all || echo err+all)" \
         timeout 60 wine regedit /S "$(windows_path "$1")" >"$log" 2>&1; then
      return 0
    fi
    echo "Wine: regedit of $(basename "$1") failed (try $try of 3):" >&2
    tail -20 "$log" >&2
    in_window_prefix wineserver -k 2>/dev/null || true
    in_window_prefix wineserver -w 2>/dev/null || true
    in_window_prefix wineserver -p
  done
  return 1
}
desktop_settings 96 >"$report/desktop.reg"
in_window_prefix wineserver -p
desktop_settings_in "$report/desktop.reg" ||
  { echo "FAILED: the desktop's settings do not go into the Wine prefix" >&2; exit 1; }
# The window in a test program's own process first, then from outside.
if in_window_prefix timeout 120 wine "$dir/core/tests/winapp/window_test.exe" --gtest_brief=1 \
     >"$report/window_test.log" 2>&1; then
  echo "window_test: $(grep -o '[0-9]* tests\? from [0-9]* test suites\? ran' "$report/window_test.log"), passed"
else
  echo "FAILED: window_test under Wine:" >&2
  cat "$report/window_test.log" >&2
  failed=1
fi
if in_window_prefix timeout 300 wine "$driver" "$(windows_path "$window_exe")" "$(windows_path "$report")" \
     >"$report/driver.log" 2>&1; then
  echo "window: $(tail -1 "$report/driver.log") ($(($(date +%s) - start)) s)"
else
  echo "FAILED: the window under Wine:" >&2
  grep -v '^ok:' "$report/driver.log" >&2
  failed=1
fi
# Its conversions are the native command line's, digit for digit.
cut -f1-3 "$report/conversions.txt" >"$report/conversions.in"
LC_ALL=pl_PL.UTF-8 "$english_cli" --batch <"$report/conversions.in" \
  >"$report/conversions.native" || true
if cut -f4 "$report/conversions.txt" | cmp -s "$report/conversions.native" -; then
  echo "identical: the window's conversions, $(wc -l <"$report/conversions.in") of them"
else
  echo "FAILED: the window's conversions differ from the native command line's:" >&2
  cut -f4 "$report/conversions.txt" | diff "$report/conversions.native" - | head -20 >&2 || true
  failed=1
fi
# A new start reads the settings again: here American English ones.
if ! env DISPLAY=":$(cat "$report/display")" WINEPREFIX="$prefix_pl" LC_ALL=en_US.UTF-8 \
     timeout 120 wine "$driver" --argument "$(windows_path "$window_exe")" 2.5 6.35 \
     >"$report/settings.log" 2>&1; then
  echo "FAILED: a new start under other settings:" >&2
  cat "$report/settings.log" >&2
  failed=1
fi
# Start-up against the floor, a bare Win32 window with the same tab row and
# the About tab's text (--startup-runs starts of each, taking turns; the
# figures are printed, not judged), and what Wine itself costs: a program
# that does nothing, started from Linux.
in_window_prefix timeout 300 wine "$driver" --startup "$startup_runs" "$(windows_path "$window_exe")" \
  "$(windows_path "$dir/core/winapp/welmiar_floor_window.exe")" ||
  { echo "FAILED: the start-up figures" >&2; failed=1; }
begin=$(date +%s%N)
in_window_prefix wine "$driver" --record NUL nothing ||
  { echo "FAILED: a program that does nothing, under Wine" >&2; failed=1; }
echo "start-up: a program that does nothing, from Linux through Wine: $((($(date +%s%N) - begin) / 1000000)) ms"

# The window at 144 pixels per inch.
desktop_settings 144 >"$report/desktop.reg"
desktop_settings_in "$report/desktop.reg" ||
  { echo "FAILED: the desktop's settings do not go into the Wine prefix" >&2; exit 1; }
in_window_prefix timeout 120 wine "$driver" --screenshots "$(windows_path "$window_exe")" \
  "$(windows_path "$report")" -144dpi >"$report/screenshots.log" 2>&1 ||
  { echo "FAILED: screenshots at 144 pixels per inch:" >&2; cat "$report/screenshots.log" >&2; failed=1; }
for bmp in "$report"/*.bmp; do
  [ -f "$bmp" ] && convert "$bmp" "$report/screenshots/$(basename "$bmp" .bmp).png" && rm "$bmp"
done
echo "window screenshots: $(cd "$report/screenshots" && echo *.png) in $report/screenshots"
echo "the window's check: $(($(date +%s) - start)) s"

echo "== the ZIP for Windows"
(cd "$dir/core" && cpack -G ZIP >/dev/null)
zip="$(ls "$dir/core"/welmiar-[0-9]*-windows-x86_64.zip)"
python3 - "$zip" <<'PY' || failed=1
import sys, zipfile
names = sorted(n.split("/", 1)[1] for n in zipfile.ZipFile(sys.argv[1]).namelist()
               if not n.endswith("/"))
want = ["CZYTAJ.txt", "LICENSE.txt", "README.txt", "welmiar-cli.exe", "welmiar.exe"]
if names != want:
    sys.exit("FAILED: the ZIP holds %s, not %s" % (names, want))
print("ZIP: " + ", ".join(names))
PY
# A statically linked program imports from Windows' own DLLs only.
for program in "$exe" "$window_exe"; do
  dlls="$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)"
  echo "$(basename "$program") imports: $(echo $dlls)"
  for dll in $dlls; do
    case "$dll" in
      kernel32.dll | msvcrt.dll | shell32.dll | user32.dll | advapi32.dll | gdi32.dll | comctl32.dll | api-ms-win-*) ;;
      *) echo "FAILED: $(basename "$program") needs $dll, which a clean Windows lacks" >&2; failed=1 ;;
    esac
  done
done
echo "size of welmiar.exe: $(stat -c %s "$window_exe") bytes"

# The installer, judged by what it leaves: installed silently for the user,
# then uninstalled.  The uninstaller copies itself away and returns at once,
# so its effect is waited for.
echo "== the installer"
start=$(date +%s)
(cd "$dir/core" && cpack -G NSIS >/dev/null)
setup="$(ls "$dir/core"/Welmiar-*-win64-setup.exe)"
user_folder="$(ls -d "$prefix_c"/drive_c/users/*/ | grep -v /Public/ | head -1)"
installed="${user_folder}AppData/Local/Programs/Welmiar"
shortcut="${user_folder}AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Welmiar.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Welmiar'
timeout 120 wine "$setup" /S || true
entry="$(timeout 60 wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r' || true)"
python3 - "$installed" "$shortcut" "$entry" <<'PY' || failed=1
import os, sys
folder, shortcut, entry = sys.argv[1:]
want = ["CZYTAJ.txt", "LICENSE.txt", "README.txt", "Uninstall.exe", "welmiar-cli.exe", "welmiar.exe"]
problems = []
if not os.path.isdir(folder) or sorted(os.listdir(folder)) != want:
    problems.append("the folder holds %s" % (sorted(os.listdir(folder)) if os.path.isdir(folder) else "nothing"))
if not os.path.isfile(shortcut):
    problems.append("no Start-menu entry Welmiar")
values = dict(line.split(None, 2)[0:3:2] for line in entry.splitlines()
              if len(line.split(None, 2)) == 3)
for name, value in [("DisplayName", "Welmiar"), ("DisplayVersion", "0.9.5"),
                    ("Publisher", "Welmiar developers")]:
    if values.get(name) != value:
        problems.append("%s is %r" % (name, values.get(name)))
if not values.get("DisplayIcon", "").endswith("welmiar.exe,0"):
    problems.append("DisplayIcon is %r" % values.get("DisplayIcon"))
if int(values.get("EstimatedSize", "0"), 0) < 100:
    problems.append("EstimatedSize is %r" % values.get("EstimatedSize"))
if problems:
    sys.exit("FAILED: the installer: " + "; ".join(problems))
print("installed: %s, the Start-menu entry, the uninstall entry" % ", ".join(want))
PY
timeout 120 wine "$(windows_path "$installed")\\Uninstall.exe" /S || true
for _ in $(seq 300); do
  [ ! -e "$installed" ] && [ ! -e "$shortcut" ] && break
  sleep 0.1
done
entry=""
timeout 60 wine reg query "$uninstall_key" >/dev/null 2>&1 && entry="the uninstall entry"
if [ -e "$installed" ] || [ -e "$shortcut" ] || [ -n "$entry" ]; then
  echo "FAILED: the uninstaller leaves $(ls "$installed" 2>/dev/null | tr '\n' ' ')" \
       "$([ -e "$shortcut" ] && echo 'the Start-menu entry')" "$entry" >&2
  failed=1
else
  echo "uninstalled: nothing left ($(($(date +%s) - start)) s)"
fi

echo "windows check: $(($(date +%s) - start_all)) s in all"
exit "$failed"
