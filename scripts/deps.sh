#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing need.
# Safe to run again: packages already present are left alone.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # running under a display-less test machine, screenshots, fonts
  xvfb xauth x11-utils xdotool imagemagick fonts-dejavu-core
  # packaging checks
  desktop-file-utils appstream dpkg-dev file
  # hardening: fuzzers and sanitizers, memory checks
  clang libclang-rt-14-dev valgrind
  # the engine built for aarch64 and run under emulation
  g++-aarch64-linux-gnu qemu-user
  # the core, the command line and the window built for Windows and run
  # under Wine with its own fonts; the installer
  g++-mingw-w64-x86-64-posix wine wine64 locales fonts-wine nsis
  # the window on Wayland, its Polish Qt texts, the accessibility tree
  weston qt6-wayland qt6-translations-l10n
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi
  # the desktop search service on a private session bus
  dbus libglib2.0-bin
  # one window per session: a window manager that minimises and activates
  openbox
  # the Debian package and its manual pages, shell completion
  lintian help2man man-db groff-base bash-completion
  # the command line's message catalogues, and the Polish locale its tests
  # compile for themselves
  gettext locales
  # the web page: the core compiled to WebAssembly and run under node, the
  # page tested in headless Chromium through Selenium
  emscripten nodejs chromium chromium-driver python3-selenium
  # the Unicode conformance test that the query reader's NFC is checked on
  unicode-data
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  if [ "$(id -u)" -ne 0 ]; then
    echo "deps: these packages are missing: ${missing[*]}" >&2
    echo "deps: run this script as root (or install them) and try again" >&2
    exit 1
  fi
  echo "deps: installing ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
