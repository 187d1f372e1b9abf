// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon: the calculator picture that the title bar and the About
// tab show.
#pragma once

#include <QIcon>

namespace welmiar {

// The picture at every size it comes in, from pixels rendered when the
// program was built: no image file is read or decoded.
QIcon ProgramIcon();

}  // namespace welmiar
