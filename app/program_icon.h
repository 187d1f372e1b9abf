// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon: the calculator picture that the title bar and the About
// tab show.
#pragma once

#include <QIcon>
#include <QImage>

namespace welmiar {

// The picture at every size it comes in, from pixels rendered when the
// program was built: no image file is read or decoded.
QIcon ProgramIcon();

// One size of it: the smallest picture of at least `pixels` pixels square,
// or the largest there is.  The image points at the program's own pixels,
// so nothing is copied (the whole icon is about 360 KiB).
QImage ProgramIconPicture(int pixels);

}  // namespace welmiar
