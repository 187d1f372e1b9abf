#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The search service's files in an installed tree fit together: the bus
service file starts the installed program, the GNOME Shell file names an
installed desktop entry, and both desktop files name the bus name and object
paths the program serves.

Usage: installed_files.py PREFIX BUS_NAME GNOME_PATH KRUNNER_PATH
                          SEARCH_PROVIDER_FILE KRUNNER_FILE ICON_NAME
(the names as cmake/project_info.cmake sets them; the packaging tests check
the installed file names themselves against a fixed list)"""

import configparser
import os
import sys

prefix, bus_name, gnome_path, krunner_path, provider_file, runner_file, icon = sys.argv[1:8]
failures = []


def read(path, section):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    if not parser.read(path, encoding="utf-8"):
        failures.append("missing " + path)
        return {}
    if section not in parser:
        failures.append("%s has no [%s]" % (path, section))
        return {}
    return dict(parser[section])


def expect(what, got, want):
    if got != want:
        failures.append("%s: %r, expected %r" % (what, got, want))


share = os.path.join(prefix, "share")
service = read(os.path.join(share, "dbus-1", "services", bus_name + ".service"), "D-BUS Service")
program = os.path.join(prefix, "bin", "welmiar-search")
expect("service Name", service.get("Name"), bus_name)
expect("service Exec", service.get("Exec"), program)
if not os.access(program, os.X_OK):
    failures.append(program + " is not executable")

gnome = read(os.path.join(share, "gnome-shell", "search-providers", provider_file),
             "Shell Search Provider")
expect("search provider BusName", gnome.get("BusName"), bus_name)
expect("search provider ObjectPath", gnome.get("ObjectPath"), gnome_path)
expect("search provider Version", gnome.get("Version"), "2")
desktop_id = gnome.get("DesktopId", "")
if not os.path.isfile(os.path.join(share, "applications", desktop_id)):
    failures.append("the search provider names %r, which is not installed" % desktop_id)

runner = read(os.path.join(share, "krunner", "dbusplugins", runner_file), "Desktop Entry")
expect("runner service", runner.get("X-Plasma-DBusRunner-Service"), bus_name)
expect("runner path", runner.get("X-Plasma-DBusRunner-Path"), krunner_path)
expect("runner icon", runner.get("Icon"), icon)
if not os.path.isfile(os.path.join(share, "icons", "hicolor", "scalable", "apps", icon + ".svg")):
    failures.append("the icon %s is not installed" % icon)

for f in failures:
    print("FAIL " + f)
sys.exit(1 if failures else 0)
