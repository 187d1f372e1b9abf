// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window font of the layout (layout/layout.h): "MS Sans Serif" with a
// character height of 11 pixels.  Where it does not exist, a sans-serif of
// the same pixel height stands in, narrowed to the old font's average letter
// width so that every text fits where the layout puts it.  These are the
// pieces that the window and the build-time measurement share.
#pragma once

#include <QFont>
#include <QStringList>

namespace welmiar {

// The layout's family, "MS Sans Serif".
QString WindowFontFamily();

// The fonts that stand in for it, in the order they are tried.
QStringList WindowFontSubstitutes();

// The font as asked for, before any narrowing: "MS Sans Serif", 11 pixels,
// sans-serif style hint, with the substitutes above registered.
QFont RequestedWindowFont();

// The stretch (percent, 75 to 100) that narrows `font` to the old font's
// average letter width over A-Z and a-z; 100 when it is not wider.  It loads
// the font and shapes text, so the window takes the figure measured when the
// program was built wherever it can.
int NarrowingStretch(const QFont& font);

}  // namespace welmiar
