// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The regional settings of the core compiled to WebAssembly, handed to the
// engine: in a browser the language of the browser (navigator.language),
// under node the POSIX locale of the environment (LC_ALL, then LC_NUMERIC,
// then LANG), each read through the JavaScript engine's Intl.NumberFormat.
#pragma once

namespace welmiar {

// Loads the decimal and thousands separators of that language and installs
// a SeparatorLocaleReader for them as the locale conversion.  Call it before
// the first conversion and again when the browser's language changes.
void UseSystemRegionalSettings();

}  // namespace welmiar
