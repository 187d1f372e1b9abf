# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced first by the packaging checks, which look at everything and count
# what is wrong rather than stop at the first problem: fail MESSAGE says one
# problem on standard error and goes on; finish WHAT DONE ends the script,
# with status 1 and the number of problems found in WHAT, or with DONE.
set -uo pipefail
errors=0
fail() {
  echo "FAIL: $*" >&2
  errors=$((errors + 1))
}
finish() {
  if [ "$errors" -ne 0 ]; then
    echo "$errors problem(s) in $1" >&2
    exit 1
  fi
  echo "$2"
}
