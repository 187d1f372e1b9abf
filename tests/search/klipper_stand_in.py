#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A stand-in for Klipper on the session bus: owns org.kde.klipper, serves
org.kde.klipper.klipper.setClipboardContents on /klipper and appends each
text it is given to RECORD, one JSON string a line.  Prints "ready" once it
owns the name; runs until terminated.

Usage: klipper_stand_in.py RECORD   (DBUS_SESSION_BUS_ADDRESS names the bus)"""

import json
import signal
import sys

from gi.repository import Gio, GLib

RECORD = sys.argv[1]
INTERFACE = Gio.DBusNodeInfo.new_for_xml("""
<node>
  <interface name="org.kde.klipper.klipper">
    <method name="setClipboardContents">
      <arg type="s" name="s" direction="in"/>
    </method>
  </interface>
</node>""").interfaces[0]


def on_call(connection, sender, path, interface, method, parameters, invocation):
    (text,) = parameters.unpack()
    with open(RECORD, "a", encoding="utf-8") as f:
        f.write(json.dumps(text) + "\n")
    invocation.return_value(None)


def on_bus(connection, name):
    connection.register_object("/klipper", INTERFACE, on_call, None, None)


def on_name(connection, name):
    print("ready", flush=True)


loop = GLib.MainLoop()
Gio.bus_own_name(Gio.BusType.SESSION, "org.kde.klipper", Gio.BusNameOwnerFlags.NONE, on_bus,
                 on_name, lambda connection, name: loop.quit())
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
loop.run()
