#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The message catalogues against the sources: every message marked in the
# sources (po/update-po.sh's template) is in each po/<language>.po of LINGUAS,
# translated and not fuzzy; no catalogue holds a message the sources no longer
# have; and msgfmt --check finds nothing wrong (header, plural forms, the same
# %s in translation and original).  After adding or changing a message, run
# po/update-po.sh and translate what it marks.
#   catalogue_test.sh <source folder>
set -euo pipefail
top=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
"$top/po/update-po.sh" --pot "$work/welmiar.pot"
grep -q '^msgid "unknown unit' "$work/welmiar.pot" ||
  { echo "catalogue_test: the template holds no messages"; exit 1; }
while read -r lang; do
  case $lang in '' | '#'*) continue ;; esac
  po="$top/po/$lang.po"
  msgfmt --check --statistics -o /dev/null "$po" || status=1
  # Every marked message, translated (fuzzy and untranslated ones count as
  # missing).
  msgcmp "$po" "$work/welmiar.pot" || { echo "catalogue_test: $lang.po lacks the messages above"; status=1; }
  # No message the sources do not have.
  msgcmp --use-untranslated "$work/welmiar.pot" "$po" ||
    { echo "catalogue_test: $lang.po holds messages the sources do not have"; status=1; }
done <"$top/po/LINGUAS"
[ "$status" = 0 ] && echo "catalogue_test: the catalogues hold every marked message, translated"
exit "$status"
