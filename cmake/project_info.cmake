# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Facts about the project that the programs, the manual pages, the metadata
# and the package share.  The version itself is set by project().

# The maker's web site: the About tab shows it and opens the homepage, and
# every address the metadata, the help texts and the package name is built
# from it.
set(WELMIAR_WEB_ADDRESS "welmiar.example.org" CACHE STRING
    "Host name that the About tab shows and opens in the browser")
set(WELMIAR_HOMEPAGE "https://${WELMIAR_WEB_ADDRESS}")
set(WELMIAR_BUG_URL "${WELMIAR_HOMEPAGE}/bugs")

# The line with the notice of rights on the About tab: this build's own text.
set(WELMIAR_RIGHTS_NOTICE "© 2026 Autorzy programu Welmiar" CACHE STRING
    "One line with the notice of rights on the About tab")

# The holder of the rights, as the version texts and the copyright file name it.
set(WELMIAR_COPYRIGHT "2026 Welmiar developers")

# ---- the program's identity -------------------------------------------------
# Every name by which the desktop knows the program is set or derived here:
# the install rules (packaging/), the templates of the installed files and the
# programs (as compile definitions) all take them from these variables.

# The AppStream component id.  "example.org" is a domain reserved for
# examples, so the id names no real organisation; it stays lower case because
# some software centres mishandle capitals in ids.
set(WELMIAR_APP_ID "org.example.welmiar")
if(NOT WELMIAR_APP_ID MATCHES "^[A-Za-z_][A-Za-z0-9_-]*(\\.[A-Za-z_][A-Za-z0-9_-]*)+$")
  message(FATAL_ERROR "WELMIAR_APP_ID '${WELMIAR_APP_ID}' is not a reverse domain name "
                      "that can serve as a bus name")
endif()
set(WELMIAR_METAINFO_FILE "${WELMIAR_APP_ID}.metainfo.xml")

# The window program is D-Bus activatable: it owns the application id on the
# session bus, and its desktop entry is named by it (DBusActivatable=true), as
# is the bus service file that starts it.  The id without ".desktop" is what
# the window hands to Qt (the Wayland app id and the X11 class); the metadata
# names the entry through <launchable>.
set(WELMIAR_DESKTOP_ID "${WELMIAR_APP_ID}")
set(WELMIAR_DESKTOP_FILE "${WELMIAR_DESKTOP_ID}.desktop")
set(WELMIAR_WINDOW_SERVICE_FILE "${WELMIAR_APP_ID}.service")
# The icon's name in the icon theme: the desktop entry, the metadata and the
# search results name it.
set(WELMIAR_ICON_NAME "welmiar")

# The search service (welmiar-search): its bus name, the object paths of its
# two interfaces (the bus name's elements as a path; a path element allows no
# "-") and the files that tell GNOME Shell and KRunner about it.
set(WELMIAR_SEARCH_BUS_NAME "${WELMIAR_APP_ID}.SearchProvider")
string(REPLACE "." "/" _welmiar_path "${WELMIAR_APP_ID}")
string(REPLACE "-" "_" _welmiar_path "/${_welmiar_path}")
# The window's org.freedesktop.Application object, at the path that D-Bus
# activation derives from the id.
set(WELMIAR_APP_PATH "${_welmiar_path}")
set(WELMIAR_SEARCH_GNOME_PATH "${_welmiar_path}/SearchProvider")
set(WELMIAR_SEARCH_KRUNNER_PATH "${_welmiar_path}/KRunner")
unset(_welmiar_path)
set(WELMIAR_SEARCH_SERVICE_FILE "${WELMIAR_SEARCH_BUS_NAME}.service")
set(WELMIAR_SEARCH_PROVIDER_FILE "${WELMIAR_APP_ID}.search-provider.ini")
set(WELMIAR_KRUNNER_FILE "${WELMIAR_APP_ID}.desktop")
