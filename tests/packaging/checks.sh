# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced first by the packaging checks, which look at everything and count
# what is wrong rather than stop at the first problem: fail MESSAGE says one
# problem on standard error and goes on; finish WHAT DONE ends the script,
# with status 1 and the number of problems found in WHAT, or with DONE.
# The checks run under C.UTF-8, none of the caller's language settings
# (use_settings of the end-to-end scripts' prologue), in its strict mode
# without -e and with the fail below instead of its own: they go on after a
# failure.
# shellcheck source=../support/e2e.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"
use_settings C.UTF-8
set +e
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
