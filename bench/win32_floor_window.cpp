// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for welmiar.exe's start-up under Wine: a bare Win32 window of the
// same size that shows the same eleven-tab row and the About tab's text, and
// nothing else (no converter pages, no conversion core, no icon).
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "layout/layout.h"
#include "winlocale/windows_text.h"

namespace {

using namespace welmiar;

// Created in wWinMain before the page window exists, because PageProc selects it on each paint.
HFONT g_font = nullptr;

// The page: white, with the About tab's texts.
LRESULT CALLBACK PageProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      RECT page{};
      GetClientRect(window, &page);
      // The page class copies the button-face brush of the main window's class, so the white has
      // to be painted here, over the whole client area and before the labels.
      FillRect(dc, &page, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      SelectObject(dc, g_font);
      SetBkMode(dc, TRANSPARENT);
      for (const layout::Control& control : layout::kAboutPage) {
        if (control.kind != layout::Kind::Label) continue;
        RECT box{control.box.left, control.box.top, control.box.right(), control.box.bottom()};
        const std::wstring text = WideFromUtf8(control.text);
        // DT_NOPREFIX shows an ampersand as written instead of underlining the next letter;
        // DT_WORDBREAK wraps a long text at the right edge of its box.
        DrawTextW(dc, text.c_str(), -1, &box, DT_NOPREFIX | DT_WORDBREAK);
      }
      EndPaint(window, &paint);
      return 0;
    }
    default:
      return DefWindowProcW(window, message, w, l);
  }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    // Ends the message loop in wWinMain; without it the process would run on after its window is
    // closed.
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, w, l);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  // The tab control's window class has to be registered before CreateWindowW can use it.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"Welmiar.FloorWindow";
  RegisterClassW(&windowClass);
  WNDCLASSW pageClass = windowClass;
  pageClass.lpfnWndProc = PageProc;
  pageClass.lpszClassName = L"Welmiar.FloorPage";
  RegisterClassW(&pageClass);
  constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT outer{0, 0, layout::kClientArea.width, layout::kClientArea.height};
  AdjustWindowRect(&outer, style, FALSE);
  // AdjustWindowRect moves left and top below zero: a client width of 400 with borders of 3 gives
  // -3 to 403, so the outer width is the difference, 406. The window stays hidden until
  // ShowWindow, when its children are in place.
  HWND window = CreateWindowW(windowClass.lpszClassName, L"Welmiar", style, CW_USEDEFAULT,
                              CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top,
                              nullptr, nullptr, instance, nullptr);
  // A negative height asks for the height of the characters; a positive one would mean the whole
  // cell, with its internal leading.
  g_font = CreateFontW(-layout::kWindowFont.height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, L"Tahoma");
  const layout::Box box = layout::kPageControl;
  HWND tabs = CreateWindowW(WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, box.left,
                            box.top, box.width, box.height, window, nullptr, instance, nullptr);
  SendMessageW(tabs, WM_SETFONT, reinterpret_cast<WPARAM>(g_font), FALSE);
  SendMessageW(tabs, TCM_SETMINTABWIDTH, 0, 8);
  SendMessageW(tabs, TCM_SETPADDING, 0, MAKELPARAM(4, 3));
  for (int tab = 0; tab < layout::kTabCount; ++tab) {
    std::wstring text = WideFromUtf8(layout::TabCaption(tab));
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    SendMessageW(tabs, TCM_INSERTITEMW, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&item));
  }
  RECT page{box.left, box.top, box.right(), box.bottom()};
  // Turns the control's rectangle into the area inside it that the tabs leave free. That depends
  // on the font, the padding and the tabs, so all three are set before.
  SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&page));
  HWND shown = CreateWindowW(pageClass.lpszClassName, L"", WS_CHILD | WS_VISIBLE, page.left, page.top,
                             layout::kPageArea.width, layout::kPageArea.height, window, nullptr,
                             instance, nullptr);
  // The page is a sibling of the tab control and overlaps it; being on top, together with
  // WS_CLIPSIBLINGS on the control, keeps the control from painting over it.
  SetWindowPos(shown, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ShowWindow(window, show);
  MSG message;
  // The comparison ends the loop on WM_QUIT (0) and also on an error (-1), which a plain truth
  // test would take for a message.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
