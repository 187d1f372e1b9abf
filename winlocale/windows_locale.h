// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's regional settings on Windows, handed to the engine: what
// qtlocale/ does on Linux, read from the Windows settings of the user
// (never from the environment).
#pragma once

namespace welmiar {

// Loads the decimal and thousands separators of the user's regional
// settings and installs a SeparatorLocaleReader for them as the locale
// conversion.  Call it before the first conversion.
void UseSystemRegionalSettings();

}  // namespace welmiar
