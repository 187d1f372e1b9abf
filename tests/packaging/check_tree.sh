#!/usr/bin/env bash
# Checks an installed tree: exactly the expected files, working programs, and
# a desktop entry, metadata, icons and manual page that fit together.
# Usage: check_tree.sh PREFIX EXPECTED_FILES VERSION
set -uo pipefail

prefix=$1
expected=$2
version=$3
errors=0
fail() {
  echo "FAIL: $*" >&2
  errors=$((errors + 1))
}

# --- the file list: nothing missing, nothing extra ---------------------------
actual=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(grep -v -e '^#' -e '^$' "$expected" | LC_ALL=C sort)
if [ "$actual" != "$wanted" ]; then
  fail "installed files differ from $expected (< expected, > installed):"
  diff <(echo "$wanted") <(echo "$actual") | grep '^[<>]' >&2
fi

# --- programs ----------------------------------------------------------------
for program in welmiar welmiar-cli; do
  path=$prefix/bin/$program
  [ -x "$path" ] || { fail "$path is not executable"; continue; }
  file -b "$path" | grep -q '^ELF' || fail "$path is not an ELF program: $(file -b "$path")"
done
if [ -x "$prefix/bin/welmiar-cli" ]; then
  said=$("$prefix/bin/welmiar-cli" --version 2>&1)
  [ "$said" = "welmiar $version" ] ||
    fail "installed welmiar-cli --version said '$said', expected 'welmiar $version'"
fi

# --- desktop entry -----------------------------------------------------------
desktop=$prefix/share/applications/welmiar.desktop
key() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
if [ -f "$desktop" ]; then
  exec_line=$(key Exec)
  # The program takes no arguments, so the command is the bare program name.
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
done

# --- manual page -------------------------------------------------------------
manpage=$prefix/share/man/man1/welmiar-cli.1.gz
if [ -f "$manpage" ]; then
  if ! gzip -t "$manpage"; then
    fail "$manpage is not a valid gzip file"
  else
    th=$(zcat "$manpage" | grep -m 1 '^\.TH')
    [[ "${th,,}" =~ ^\.th\ \"?welmiar-cli\"?\ \"?1\"? ]] ||
      fail "$manpage has no .TH line for welmiar-cli in section 1: '$th'"
    [[ "$th" == *"welmiar $version"* ]] || fail "$manpage names another version: '$th'"
    # groff reports malformed requests as warnings on standard error.
    warnings=$(zcat "$manpage" | groff -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || fail "groff warns about $manpage: $warnings"
  fi
fi

if [ "$errors" -ne 0 ]; then
  echo "$errors problem(s) in the tree under $prefix" >&2
  exit 1
fi
echo "tree under $prefix is complete"
