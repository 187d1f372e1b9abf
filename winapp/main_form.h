// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on Windows, made of the system's standard controls: a tab
// control with the About tab and the ten converter pages, each page a white
// panel holding its labels, two drop-down lists, the input edit with its
// up-down control, the read-only result edit and the compute button.  The
// panels are siblings of the tab control, and the panel of every page but
// the one shown is hidden.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conversion.h"
#include "layout/layout.h"
#include "tables/pages.h"
#include "winapp/control_ids.h"

namespace welmiar::win {

// The controls of one page, in the layout's order (layout::kConverterPage or
// layout::kAboutPage).
template <std::size_t N>
struct PageWindows {
  HWND panel = nullptr;
  std::array<HWND, N> controls{};

  HWND of(layout::Role role, const layout::Control (&entries)[N]) const {
    for (std::size_t i = 0; i < N; ++i) {
      if (entries[i].role == role) return controls[i];
    }
    return nullptr;
  }
};

// One converter page and the conversion procedure's view of it.
class ConverterPage : public ConversionPage,
                      public PageWindows<std::size(layout::kConverterPage)> {
 public:
  const PageDescription* description = nullptr;
  HWND firstList = nullptr, secondList = nullptr;
  HWND input = nullptr, spinner = nullptr, result = nullptr, button = nullptr;

  // Runs the conversion procedure on this page.  A run while an earlier one
  // on this page still waits for its comma notice does nothing.
  ConversionReport convert();

  std::string firstUnitText() const override;
  std::string secondUnitText() const override;
  int firstUnitIndex() const override;
  int secondUnitIndex() const override;
  int findInFirstUnits(std::string_view name) const override;
  int findInSecondUnits(std::string_view name) const override;
  std::string inputText() const override;
  void setResultText(const std::string& text) override;
  // MessageBoxW without owner: the window stays usable while it is open.
  void showCommaNotice() override;

 private:
  bool m_converting = false;
};

class TMainForm {
 public:
  static constexpr int kPageCount = 10;

  // `loadSettings` reads the regional settings into the engine: at start and
  // whenever Windows announces a change of them.  `highContrast` tells
  // whether a high-contrast theme is on (by default, Windows' setting).
  TMainForm(HINSTANCE instance, std::function<void()> loadSettings,
            std::function<bool()> highContrast = {});
  ~TMainForm();
  TMainForm(const TMainForm&) = delete;
  TMainForm& operator=(const TMainForm&) = delete;

  // Creates the window and all its controls, centred on the desktop.  False
  // when Windows refuses.
  bool create();
  void show(int showCommand);
  HWND handle() const { return m_window; }
  HWND pages() const { return m_pages; }
  HWND webLink() const { return m_link; }
  const ConverterPage& converterPage(int i) const { return m_converterPages.at(i); }

  // Makes the converter pages, which the first picture does without: right
  // after it, or before anything needs them (a key, a click, a conversion to
  // open).  Cheap once done.
  void completeWindow();

  // What the window does with a message of its own before it is dispatched:
  // Enter, Ctrl+Tab and the dialog keys.  True when it is done with.  The
  // message loop calls it, and so does every modal loop (the comma notice's)
  // through a message filter.
  bool PreTranslate(MSG& message);

  // Shows converter page `page` (tab index page + 1) with the entries
  // `first` and `second` chosen and `input` in its input edit, and has its
  // compute handler run from the message loop, as Enter would.
  void openOnConversion(int page, int first, int second, const std::string& input);
  // A conversion typed as one line: opened when the window can take it.
  bool openOnQuery(std::string_view utf8);
  // A second start's hand-over: the window comes forward, restored if it
  // was minimised, and opens the conversion, if any.
  void handOver(std::string_view utf8);

  // Where the window goes when first shown: its outer frame centred on the
  // desktop, the area all monitors span, each offset at least 0.
  static POINT CentredPosition(const RECT& desktop, SIZE window);

  void Button1Click(HWND Sender);
  void Button2Click(HWND Sender);
  void Button3Click(HWND Sender);
  void Button4Click(HWND Sender);
  void Button5Click(HWND Sender);
  void Button6Click(HWND Sender);
  void Button7Click(HWND Sender);
  void Button8Click(HWND Sender);
  void Button9Click(HWND Sender);
  void Button10Click(HWND Sender);
  void Label29Click(HWND Sender);
  void Label29MouseEnter(HWND Sender);
  void Label29MouseLeave(HWND Sender);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l);
  static LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM w, LPARAM l);
  static LRESULT CALLBACK LinkProc(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                   DWORD_PTR form);
  static LRESULT CALLBACK ListProc(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                   DWORD_PTR form);
  LRESULT handle(HWND window, UINT message, WPARAM w, LPARAM l);
  // A message a panel passes up: notifications and colours of its controls.
  bool handleFromPanel(UINT message, WPARAM w, LPARAM l, LRESULT& result);

  // Title bar with system menu, minimise and close; a single line border of
  // fixed size.
  static constexpr DWORD kWindowStyle =
      WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  static constexpr DWORD kWindowExStyle = WS_EX_CONTROLPARENT;
  // Where a control goes at the window's scale, and in which font.
  struct Placement {
    layout::Box box;
    HFONT font;
  };

  RECT centredFrame() const;
  // The tab control's display area, which the pages fill.
  RECT pageArea() const;
  void createControls();
  // A hidden panel filling the page area, above the tab control.
  HWND createPanel();
  // Creates the controls of one page as the layout lists them.
  template <std::size_t N>
  void createPage(PageWindows<N>& page, const layout::Control (&entries)[N], int index);
  template <std::size_t N>
  void placePage(const PageWindows<N>& page, const layout::Control (&entries)[N]);
  // `dc` measures the texts of the controls sized to them.
  Placement placement(const layout::Control& entry, HDC dc) const;
  void setIcon(HWND image, const layout::Box& box);
  void fitList(HWND list, const layout::Box& box);
  void makeFonts();
  HFONT fontFor(const layout::Font& font) const;
  // Places everything anew by the scaling rule, after a change of scale.
  void placeControls();
  void fitTabs();
  void updateColours();
  int scaled(int length) const;
  layout::Box scaled(const layout::Box& box) const;
  void showPage(int index);
  void switchPage(int delta);
  void runConversion(int page);
  void pressEnter();
  void stepSpinner(ConverterPage& page, int delta);
  bool typeAhead(HWND list, wchar_t typed);
  void showException(std::exception_ptr error);

  HINSTANCE m_instance;
  std::function<void()> m_loadSettings;
  std::function<bool()> m_highContrast;
  HWND m_window = nullptr;
  HWND m_pages = nullptr;
  PageWindows<std::size(layout::kAboutPage)> m_about;
  HWND m_link = nullptr;
  std::array<ConverterPage, kPageCount> m_converterPages{};
  int m_dpi = USER_DEFAULT_SCREEN_DPI;
  int m_textHeight = layout::kWindowFont.textHeight;  // in the font at m_dpi
  HFONT m_font = nullptr, m_bold = nullptr, m_small = nullptr, m_underlined = nullptr;
  HICON m_icon = nullptr;
  HBRUSH m_panelBrush = nullptr;
  COLORREF m_panelColour = 0, m_textColour = 0;
  HWND m_lastFocus = nullptr;
  bool m_linkHover = false;
  bool m_complete = false;
  bool m_completionQueued = false;
  MSG* m_translating = nullptr;  // the message PreTranslate is at
  UINT m_taskbarCreated = 0;
  // Type-ahead in the unit lists: the prefix typed so far and when.
  std::wstring m_prefix;
  DWORD m_lastKey = 0;
  HWND m_prefixList = nullptr;
};

// Runs the window: the one entry of welmiar.exe.  `args` are the arguments
// as UTF-8, the program's name first.  Returns the exit status, 0.
int RunWindowProgram(HINSTANCE instance, const std::vector<std::string>& args, int showCommand);

}  // namespace welmiar::win
