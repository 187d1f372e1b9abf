#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line's messages, from the sources to the catalogues.
#
#   po/update-po.sh             every po/<language>.po brought up to date with
#                               the messages marked in the sources: new ones
#                               added untranslated, changed ones marked fuzzy,
#                               gone ones kept as obsolete (#~)
#   po/update-po.sh --pot FILE  only the template of the marked messages
#
# A message is marked where it is made, with Tr("..."), TrN("...", "...", n)
# or TrMark("...") (engine/messages.h), in engine/, tables/, query/ and cli/.
set -euo pipefail
po=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$po")

web=$(sed -n 's/^set(WELMIAR_WEB_ADDRESS "\([^"]*\)".*/\1/p' "$top/cmake/project_info.cmake")

extract() {
  (cd "$top" &&
    find engine tables query cli -name '*.cpp' -o -name '*.h' | LC_ALL=C sort |
    xgettext --files-from=- --output="$1" --language=C++ --from-code=UTF-8 \
      --keyword= --keyword=Tr --keyword=TrN:1,2 --keyword=TrMark \
      --add-comments=Translators: --sort-by-file --no-wrap \
      --package-name=welmiar --msgid-bugs-address="https://$web/bugs" \
      --copyright-holder="Welmiar developers")
}

if [ "${1-}" = --pot ]; then
  extract "$2"
  exit 0
fi
[ $# -eq 0 ] || { echo "usage: $0 [--pot FILE]" >&2; exit 2; }
pot=$(mktemp)
trap 'rm -f "$pot"' EXIT
extract "$pot"
grep -v '^#' "$po/LINGUAS" | while read -r lang; do
  [ -n "$lang" ] || continue
  msgmerge --quiet --update --backup=none --no-wrap --previous "$po/$lang.po" "$pot"
  msgfmt --check --statistics -o /dev/null "$po/$lang.po"
done
