// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What other programs find the window by: the class names of the window
// and its panels, the identifiers of its controls, which a test tool or a
// screen reader's scripts find them by, from the control's role in the
// layout (none is IDOK or IDCANCEL, which the dialog keys send to the
// window), and the mark of a second start's hand-over.
#pragma once

#include "layout/layout.h"

namespace welmiar::win {

inline constexpr wchar_t kWindowClass[] = L"Welmiar.MainForm";
inline constexpr wchar_t kPanelClass[] = L"Welmiar.Panel";

inline constexpr int kTabId = 100;

// A control of the About tab.
inline constexpr int AboutId(layout::Role role) {
  return 120 + static_cast<int>(role);
}
inline constexpr int kLinkId = AboutId(layout::Role::WebLink);

// A control of converter page `page`, counted from 0 in tab order after the
// About tab.
inline constexpr int ControlId(int page, layout::Role role) {
  return 200 + 32 * page + static_cast<int>(role);
}

// WM_COPYDATA from a second start: a conversion to open, UTF-8, or nothing.
inline constexpr unsigned long long kHandOverData = 0x574C4D52;

}  // namespace welmiar::win
