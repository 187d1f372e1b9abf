# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Facts about the project that the programs, the manual pages, the metadata
# and the package share.  The version itself is set by project().

# The maker's web site: the About tab shows and opens it, and every address
# the metadata, the help texts and the package name is built from it.
set(WELMIAR_WEB_ADDRESS "welmiar.example.org" CACHE STRING
    "Host name that the About tab shows and opens in the browser")
set(WELMIAR_HOMEPAGE "https://${WELMIAR_WEB_ADDRESS}")
set(WELMIAR_BUG_URL "${WELMIAR_HOMEPAGE}/bugs")

# The holder of the rights, as the version texts and the copyright file name it.
set(WELMIAR_COPYRIGHT "2026 Welmiar developers")
