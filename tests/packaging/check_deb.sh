#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack into a scratch folder and inspects it
# with dpkg-deb: its name, its control fields, its file list and its programs.
# Then runs lintian on it, and builds it a second time to compare the two
# byte for byte.
# Usage: check_deb.sh BUILD_DIR OUT_DIR EXPECTED_FILES VERSION
. "$(dirname "$0")/checks.sh"

build=$1
out=$2
expected=$3
version=$4

rm -rf "$out"
mkdir -p "$out"
# The package's time stamps come from the last commit, not from the clock.
unset SOURCE_DATE_EPOCH
if ! log=$(cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" 2>&1); then
  echo "$log" >&2
  echo "FAIL: cpack could not build the package" >&2
  exit 1
fi

arch=$(dpkg --print-architecture)
deb=$out/welmiar_${version}_${arch}.deb
if [ ! -f "$deb" ]; then
  echo "FAIL: no $(basename "$deb"); cpack made: $(cd "$out" && ls ./*.deb 2>/dev/null)" >&2
  exit 1
fi

# --- control fields ----------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "welmiar" ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', expected '$version'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = "utils" ] || fail "Section is '$(field Section)'"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] ||
  fail "Maintainer '$(field Maintainer)' is not 'Name <address>'"
description=$(field Description)
[ "$(echo "$description" | wc -l)" -ge 2 ] ||
  fail "Description has no extended part: '$description'"
# CPack writes quotes in the description file as XML entities, which dpkg shows as is.
[[ "$description" != *'&'*';'* ]] || fail "Description holds character entities: '$description'"
# Dependencies computed from the binaries carry minimum versions.
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6widgets6; do
  [[ ", $depends" =~ ,\ "$library"\ \(\>=\ [^\)]+\) ]] ||
    fail "Depends lacks a versioned $library: '$depends'"
done
[ "$(field Recommends)" = "qt6-wayland, qt6-translations-l10n" ] ||
  fail "Recommends is '$(field Recommends)'"

# --- contents ----------------------------------------------------------------
listing=$(dpkg-deb -c "$deb")
outside=$(echo "$listing" | awk '{print $6}' | grep -v -e '^\./$' -e '^\./usr/' || true)
[ -z "$outside" ] || fail "entries outside /usr: $outside"
owners=$(echo "$listing" | awk '$2 != "root/root" {print $6}')
[ -z "$owners" ] || fail "entries not owned by root/root: $owners"
files=$(echo "$listing" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | LC_ALL=C sort)
wanted=$(grep -v -e '^#' -e '^$' "$expected" | LC_ALL=C sort)
if [ "$files" != "$wanted" ]; then
  fail "package files differ from $expected (< expected, > in the package):"
  diff <(echo "$wanted") <(echo "$files") | grep '^[<>]' >&2
fi

# --- programs as packaged ----------------------------------------------------
root=$out/root
dpkg-deb -x "$deb" "$root"
for program in welmiar welmiar-cli welmiar-search; do
  path=$root/usr/bin/$program
  [ -f "$path" ] || continue
  # A search path into the build tree would make the installed program load
  # the wrong libraries or none at all.
  rpath=$(readelf -d "$path" | grep -E 'RPATH|RUNPATH')
  [ -z "$rpath" ] || fail "$program carries a library search path: $rpath"
  file -b "$path" | grep -q ', stripped' || fail "$program is not stripped: $(file -b "$path")"
  missing=$(ldd "$path" 2>&1 | grep 'not found')
  [ -z "$missing" ] || fail "$program needs libraries that are not found: $missing"
done

# The compiler's notes are gone, and the programs were linked for immediate
# binding (lintian looks at the rest of the hardening flags).
for program in welmiar welmiar-cli welmiar-search; do
  path=$root/usr/bin/$program
  [ -f "$path" ] || continue
  sections=$(readelf -S -W "$path" | grep -o -E ' \.(comment|note) ' | tr -d ' ')
  [ -z "$sections" ] || fail "$program keeps the sections $sections"
  readelf -d "$path" | grep -q 'FLAGS.*BIND_NOW' || fail "$program is not linked with -z now"
done

# --- lintian: no error and no warning ------------------------------------------
# Informational tags are printed for the record; each one left is explained in
# the notes of the change that leaves it.
if command -v lintian >/dev/null; then
  report=$(lintian --pedantic --display-info "$deb" 2>&1 | grep -v 'running with root privileges')
  [ -z "$report" ] || echo "$report"
  problems=$(echo "$report" | grep -E '^[EW]: ')
  [ -z "$problems" ] || fail "lintian reports: $problems"
else
  fail "lintian is not installed (scripts/deps.sh lists it)"
fi

# --- reproducible: a second build gives the same bytes -------------------------
# A second apart, so that a time stamp taken from the clock would differ.
sleep 1
again=$out/again
if ! log=$(cpack -G DEB -B "$again" --config "$build/CPackConfig.cmake" 2>&1); then
  echo "$log" >&2
  fail "cpack could not build the package a second time"
elif ! cmp "$deb" "$again/$(basename "$deb")"; then
  fail "two builds of the package differ"
fi
# Every time stamp in the package is the last commit's.
if epoch=$(git -C "$(dirname "$0")" log -1 --format=%ct 2>/dev/null); then
  stamp=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M')
  other=$(TZ=UTC dpkg-deb -c "$deb" | awk -v s="$stamp" '$4 " " $5 != s {print $6}')
  [ -z "$other" ] || fail "entries not stamped with the last commit ($stamp): $other"
fi

finish "$deb" "$(basename "$deb") is well formed"
