// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The identifiers of the window's controls: what a test tool or a screen
// reader's scripts find them by.  None is IDOK or IDCANCEL, which the dialog
// keys send to the window.
#pragma once

namespace welmiar::win {

inline constexpr wchar_t kWindowClass[] = L"Welmiar.MainForm";
inline constexpr wchar_t kPanelClass[] = L"Welmiar.Panel";

inline constexpr int kTabId = 100;
inline constexpr int kLinkId = 101;

// A converter page's controls: ControlId(page, role), page counted from 0 in
// tab order after the About tab.
enum Role { kFirstList = 1, kSecondList, kInput, kSpinner, kResult, kButton, kLabel };
inline constexpr int ControlId(int page, Role role) {
  return 200 + 16 * page + role;
}

// WM_COPYDATA from a second start: a conversion to open, UTF-8, or nothing.
inline constexpr unsigned long long kHandOverData = 0x574C4D52;

}  // namespace welmiar::win
