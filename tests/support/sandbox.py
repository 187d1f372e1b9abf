# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Python tests' sandbox for the programs they start, the same as the
end-to-end scripts' sandbox_home (tests/support/e2e.sh)."""

import os

FOLDERS = {"HOME": "home", "XDG_CONFIG_HOME": "config", "XDG_DATA_HOME": "data",
           "XDG_STATE_HOME": "state", "XDG_CACHE_HOME": "cache", "XDG_RUNTIME_DIR": "runtime",
           "TMPDIR": "tmp"}


def sandbox_env(folder):
    """Makes fresh empty folders under `folder` for HOME, TMPDIR and every
    per-user XDG folder (the runtime folder private, as a session's is) and
    returns those variables, to be merged into a program's environment."""
    env = {}
    for variable, name in FOLDERS.items():
        path = os.path.join(folder, name)
        os.mkdir(path, 0o700)
        env[variable] = path
    return env


BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%s</listen>
  <servicedir>%s</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


def write_bus_config(folder, services):
    """Writes the configuration of a private session bus listening on
    `folder`/bus and starting the services of the folder `services`; returns
    its path, for dbus-daemon --config-file."""
    config = os.path.join(folder, "bus.conf")
    with open(config, "w") as f:
        f.write(BUS_CONFIG % (os.path.join(folder, "bus"), services))
    return config
