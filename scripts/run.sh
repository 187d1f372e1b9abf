#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# The benchmarks stay off even where the test command turned them on in build/.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DWELMIAR_BENCHMARKS=OFF
cmake --build build -j"$(nproc)"
if [ -x build/app/welmiar ]; then
  exec build/app/welmiar
else
  exec build/cli/welmiar-cli --help
fi
