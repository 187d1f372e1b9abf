# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Python tests' environment for the programs they start: the language
and regional settings (program_env, as use_settings in tests/support/e2e.sh),
the HOME and XDG sandbox (sandbox_env, as the end-to-end scripts'
sandbox_home) and a private session bus."""

import os

# What a test takes from its caller: where things are on this machine, not
# which language or regional settings to use.  The programs (PATH), compiled
# locales (LOCPATH) and, in the sanitizer build, the sanitizers' settings,
# which ctest gives every test there (tests/CMakeLists.txt).
KEPT = ("PATH", "LOCPATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS")


def program_env(locale, language=None, **more):
    """The whole environment of a program a test starts: LC_ALL=`locale`
    (None sets none), LANGUAGE=`language` where given, the variables of KEPT
    and then `more`.  Nothing else of the caller's comes in, so that a shell
    with LANG=pl_PL.UTF-8, LANGUAGE=pl or any LC_* changes nothing.  The
    messages of welmiar-cli follow LANGUAGE first, then LC_ALL, where the
    machine has that locale: a test that expects English says
    language="en"."""
    env = {name: os.environ[name] for name in KEPT if name in os.environ}
    env.setdefault("PATH", "/usr/bin:/bin")
    if locale is not None:
        env["LC_ALL"] = locale
    if language is not None:
        env["LANGUAGE"] = language
    env.update(more)
    return env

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
