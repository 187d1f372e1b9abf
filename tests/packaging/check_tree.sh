#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installed tree: exactly the expected files, working programs, and
# a desktop entry, metadata, icons, manual pages, copyright file and changelog
# that fit together.
# Usage: check_tree.sh PREFIX EXPECTED_FILES VERSION HOMEPAGE APP_ID
. "$(dirname "$0")/checks.sh"

prefix=$1
expected=$2
version=$3
homepage=$4
app_id=$5

# --- the file list: nothing missing, nothing extra ---------------------------
actual=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(grep -v -e '^#' -e '^$' "$expected" | LC_ALL=C sort)
if [ "$actual" != "$wanted" ]; then
  fail "installed files differ from $expected (< expected, > installed):"
  diff <(echo "$wanted") <(echo "$actual") | grep '^[<>]' >&2
fi

# --- programs ----------------------------------------------------------------
for program in welmiar welmiar-cli welmiar-search; do
  path=$prefix/bin/$program
  [ -x "$path" ] || { fail "$path is not executable"; continue; }
  file -b "$path" | grep -q '^ELF' || fail "$path is not an ELF program: $(file -b "$path")"
done
if [ -x "$prefix/bin/welmiar-cli" ]; then
  said=$("$prefix/bin/welmiar-cli" --version 2>&1 | head -n 1)
  [ "$said" = "welmiar-cli (Welmiar) $version" ] ||
    fail "installed welmiar-cli --version said '$said', expected 'welmiar-cli (Welmiar) $version'"
  # It finds its installed Polish catalogue, wherever the prefix is.
  said=$(env -i LANGUAGE=pl LC_ALL=C.UTF-8 "$prefix/bin/welmiar-cli" 1 metrz cm 2>&1 | head -n 1)
  [ "$said" = "welmiar-cli: nieznana jednostka „metrz” (czy chodziło o „metr”?)" ] ||
    fail "installed welmiar-cli under LANGUAGE=pl said '$said'"
fi

# --- desktop entry -----------------------------------------------------------
# Named by the application id and started by the session bus, through a
# service file of the same name that starts the installed window program.
desktop=$prefix/share/applications/$app_id.desktop
key() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
if [ -f "$desktop" ]; then
  [ "$(key DBusActivatable)" = true ] || fail "the desktop entry is not DBusActivatable=true"
  service=$prefix/share/dbus-1/services/$app_id.service
  [ "$(sed -n 's/^Name=//p' "$service")" = "$app_id" ] ||
    fail "$service does not name the bus name $app_id"
  [ "$(sed -n 's/^Exec=//p' "$service")" = "$prefix/bin/welmiar" ] ||
    fail "$service does not start $prefix/bin/welmiar: $(cat "$service")"
  exec_line=$(key Exec)
  # The menu starts the window without a query, so the command is the bare
  # program name.
  [[ "$exec_line" =~ ^[a-z-]+$ ]] || fail "Exec='$exec_line' is not a bare program name"
  [ -x "$prefix/bin/$exec_line" ] || fail "Exec='$exec_line' is not an installed program"
  [ "$(key Name)" = "Welmiar" ] || fail "Name='$(key Name)', expected 'Welmiar'"
  icon=$(key Icon)
  ls "$prefix"/share/icons/hicolor/*/apps/"$icon".* >/dev/null 2>&1 ||
    fail "Icon='$icon' has no installed hicolor icon"
  categories=$(key Categories)
  for category in Utility Calculator; do
    [[ ";$categories" == *";$category;"* ]] || fail "Categories='$categories' lacks $category"
  done
  # English by default, so that menus find it by English words; Polish beside it.
  for k in Name GenericName Comment Keywords; do
    [ -n "$(key "$k")" ] || fail "the desktop entry has no $k"
    [ -n "$(key "$k\\[pl\\]")" ] || fail "the desktop entry has no $k[pl]"
  done
  [[ "$(key GenericName)" == *[Cc]onverter* ]] || fail "GenericName='$(key GenericName)' is not English"
  for word in unit converter mile inch kilogram pound gallon horsepower byte; do
    [[ ";$(key Keywords)" == *";$word;"* ]] || fail "Keywords lack '$word'"
  done
  for word in przelicznik mila cal kilogram funt galon "koń mechaniczny" bajt; do
    [[ ";$(key 'Keywords\[pl\]')" == *";$word;"* ]] || fail "Keywords[pl] lack '$word'"
  done
fi

# --- icons: every PNG has the size its folder names --------------------------
for png in "$prefix"/share/icons/hicolor/*x*/apps/*.png; do
  [ -f "$png" ] || continue
  size=$(basename "$(dirname "$(dirname "$png")")")
  n=${size%x*}
  file -b "$png" | grep -q "^PNG image data, $n x $n," ||
    fail "$png is not a $n x $n PNG: $(file -b "$png")"
done
for svg in "$prefix"/share/icons/hicolor/scalable/apps/*.svg; do
  [ -f "$svg" ] || continue
  grep -q '<svg' "$svg" || fail "$svg holds no <svg> element"
done

# --- metadata: the release is the project's version --------------------------
for metainfo in "$prefix"/share/metainfo/*.metainfo.xml; do
  [ -f "$metainfo" ] || continue
  id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
  [ "$(basename "$metainfo")" = "$id.metainfo.xml" ] ||
    fail "$(basename "$metainfo") is not named after its component id '$id'"
  stock=$(sed -n 's:.*<icon type="stock">\(.*\)</icon>.*:\1:p' "$metainfo")
  ls "$prefix"/share/icons/hicolor/*/apps/"$stock".* >/dev/null 2>&1 ||
    fail "$(basename "$metainfo") names icon '$stock', which is not installed"
  grep -q "<release version=\"$version\"" "$metainfo" ||
    fail "$metainfo has no release $version"
  grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "$metainfo does not name the licence GPL-3.0-or-later"
  grep -q '<summary xml:lang="pl">' "$metainfo" || fail "$metainfo has no Polish summary"
  # Every address the metadata gives is on the build's web site.
  for url in 'url type="homepage"' 'url type="bugtracker"' 'image type="source"'; do
    address=$(sed -n "s:.*<$url>\(.*\)</.*:\1:p" "$metainfo")
    [[ "$address" == "$homepage"* ]] || fail "$metainfo: <$url> is '$address', not under $homepage"
  done
done

# --- manual pages ------------------------------------------------------------
# The English pages, and welmiar-cli's Polish one with its Polish headings.
english=(NAME SYNOPSIS DESCRIPTION "EXIT STATUS" ENVIRONMENT COPYRIGHT '"SEE ALSO"')
polish=(NAZWA SKŁADNIA OPIS '"KOD WYJŚCIA"' ŚRODOWISKO '"PRAWA AUTORSKIE"' '"ZOBACZ TAKŻE"')
for page in welmiar welmiar-cli welmiar-search pl/welmiar-cli; do
  program=${page#pl/}
  headings=("${english[@]}")
  manpage=$prefix/share/man/man1/$program.1.gz
  if [ "$page" != "$program" ]; then
    headings=("${polish[@]}")
    manpage=$prefix/share/man/pl/man1/$program.1.gz
  fi
  [ -f "$manpage" ] || continue
  if ! gzip -t "$manpage"; then
    fail "$manpage is not a valid gzip file"
    continue
  fi
  th=$(zcat "$manpage" | grep -m 1 '^\.TH')
  [[ "$th" =~ ^\.TH\ ${program^^}\ 1\ \"[0-9]{4}-[0-9]{2}-[0-9]{2}\"\ \"Welmiar\ $version\" ]] ||
    fail "$manpage: the .TH line '$th' lacks the name, section 1, a date or version $version"
  for heading in "${headings[@]}"; do
    zcat "$manpage" | grep -qx "\.SH $heading" || fail "$manpage has no section $heading"
  done
  # man reports malformed requests and lines it cannot fill when asked for warnings.
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manpage" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns about $manpage: $warnings"
done

# --- copyright file and changelog -------------------------------------------
copyright=$prefix/share/doc/welmiar/copyright
if [ -f "$copyright" ]; then
  head -n 1 "$copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "$copyright is not in the machine-readable format"
  grep -qx 'Files: \*' "$copyright" || fail "$copyright has no paragraph for all files"
  grep -qx 'License: GPL-3+' "$copyright" || fail "$copyright does not name GPL-3+"
  grep -q '/usr/share/common-licenses/GPL-3' "$copyright" ||
    fail "$copyright does not point to the licence text on the system"
  unfilled=$(grep -n '@' "$copyright" | grep -v '<[^>]*@[^>]*>')
  [ -z "$unfilled" ] || fail "$copyright holds unfilled fields: $unfilled"
fi
changelog=$prefix/share/doc/welmiar/changelog.gz
if [ -f "$changelog" ]; then
  first=$(zcat "$changelog" | head -n 1)
  [[ "$first" == "welmiar ($version) "* ]] || fail "$changelog starts with '$first'"
fi

# --- shell completion ---------------------------------------------------------
completion=$prefix/share/bash-completion/completions/welmiar-cli
if [ -f "$completion" ]; then
  bash -n "$completion" || fail "$completion is not valid bash"
  [ ! -x "$completion" ] || fail "$completion is executable; bash only sources it"
fi

finish "the tree under $prefix" "tree under $prefix is complete"
