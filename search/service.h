// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start of welmiar-search: its options, the regional settings, both
// bus interfaces under the service's name, and the message loop until the
// service has been idle long enough.
#pragma once

namespace welmiar::search {

// Runs the search service with the program's arguments and returns its exit
// status: 0 once it has been idle for the idle timeout (--idle-timeout, 30
// seconds by default), 1 with a message on standard error when an option is
// wrong, there is no session bus or the service's name or objects cannot be
// had.  --help and a wrong option of Qt's parser end the program there.
int RunSearchService(int argc, char** argv);

}  // namespace welmiar::search
