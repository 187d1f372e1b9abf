// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm on Windows: the window made from the layout, its messages, the
// compute handlers and the web link's; and the program's start.
#include "winapp/main_form.h"

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <deque>
#include <exception>
#include <string>

#include "engine/digit_groups.h"
#include "engine/errors.h"
#include "engine/number_text.h"
#include "query/query.h"
#include "query/window_query.h"
#include "winapp/control_ids.h"
#include "winapp/resources.h"
#include "winlocale/windows_locale.h"
#include "winlocale/windows_text.h"

namespace welmiar::win {
namespace {

// Posted to the window: run page wParam's compute handler from the message
// loop; open the conversions handed over by later starts.
constexpr UINT kComputeMessage = WM_APP + 1;
constexpr UINT kHandOverMessage = WM_APP + 2;
// Fires once everything of the first picture is painted (a timer's message
// comes after every paint): the converter pages are made then.
constexpr UINT_PTR kCompleteTimer = 1;

using Handler = void (TMainForm::*)(HWND);
constexpr std::array<Handler, TMainForm::kPageCount> kComputeHandlers = {
    &TMainForm::Button1Click, &TMainForm::Button2Click, &TMainForm::Button3Click,
    &TMainForm::Button4Click, &TMainForm::Button5Click, &TMainForm::Button6Click,
    &TMainForm::Button7Click, &TMainForm::Button8Click, &TMainForm::Button9Click,
    &TMainForm::Button10Click};

COLORREF FromColour(const layout::Colour& colour) {
  return RGB(colour.red, colour.green, colour.blue);
}

// A key typed within this time of the one before extends the type-ahead
// prefix of a unit list.
constexpr DWORD kTypeAheadTime = 500;

std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(std::max(got, 0)));
  return text;
}

int SelectedIndex(HWND list) {
  return static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0));
}

// The list's own exact search: whole text, letter case disregarded, from the top.
int FindExact(HWND list, std::string_view name) {
  const std::wstring wide = WideFromUtf8(name);
  return static_cast<int>(SendMessageW(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(wide.c_str())));
}

bool HighContrast() {
  HIGHCONTRASTW contrast{sizeof(contrast), 0, nullptr};
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) &&
         (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

bool KeyDown(int key) {
  return GetKeyState(key) < 0;
}

// The screen's device context, for measuring the window font and texts:
// one for all the texts of a page.
struct ScreenDc {
  HDC dc = GetDC(nullptr);
  ScreenDc() = default;
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  ~ScreenDc() { ReleaseDC(nullptr, dc); }
};

// The size a one-line text takes in `font`, or the height of `text` wrapped
// at `width`.
SIZE TextSize(HDC dc, HFONT font, const std::wstring& text, int width = 0) {
  HGDIOBJ old = SelectObject(dc, font);
  RECT box{0, 0, width, 0};
  const UINT format = DT_CALCRECT | DT_NOPREFIX | (width > 0 ? DT_WORDBREAK : DT_SINGLELINE);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, format);
  SelectObject(dc, old);
  return {width > 0 ? width : box.right - box.left, box.bottom - box.top};
}

// The form whose modal loops the message filter serves: one window a program.
TMainForm* g_filtered = nullptr;
std::deque<std::string> g_handedOver;

LRESULT CALLBACK MessageFilter(int code, WPARAM w, LPARAM l) {
  if (code >= 0 && g_filtered && g_filtered->PreTranslate(*reinterpret_cast<MSG*>(l))) return 1;
  return CallNextHookEx(nullptr, code, w, l);
}

}  // namespace

// ---- the conversion procedure's page ----------------------------------------

ConversionReport ConverterPage::convert() {
  return ConvertUnlessRunning(*this, description->table(), m_converting);
}

std::string ConverterPage::firstUnitText() const {
  return Utf8FromWide(WindowText(firstList));
}

std::string ConverterPage::secondUnitText() const {
  return Utf8FromWide(WindowText(secondList));
}

int ConverterPage::firstUnitIndex() const {
  return SelectedIndex(firstList);
}

int ConverterPage::secondUnitIndex() const {
  return SelectedIndex(secondList);
}

int ConverterPage::findInFirstUnits(std::string_view name) const {
  return FindExact(firstList, name);
}

int ConverterPage::findInSecondUnits(std::string_view name) const {
  return FindExact(secondList, name);
}

std::string ConverterPage::inputText() const {
  return Utf8FromWide(WindowText(input));
}

void ConverterPage::setResultText(const std::string& text) {
  SetWindowTextW(result, WideFromUtf8(text).c_str());
  SendMessageW(result, EM_SETSEL, 0, 0);  // the leading digits of a long result show
}

void ConverterPage::showCommaNotice() {
  MessageBoxW(nullptr, WideFromUtf8(kCommaNotice).c_str(), WideFromUtf8(kProgramTitle).c_str(),
              MB_OK | MB_ICONINFORMATION);
}

// ---- the window -------------------------------------------------------------

TMainForm::TMainForm(HINSTANCE instance, std::function<void()> loadSettings,
                     std::function<bool()> highContrast)
    : m_instance(instance),
      m_loadSettings(std::move(loadSettings)),
      m_highContrast(highContrast ? std::move(highContrast) : HighContrast) {}

TMainForm::~TMainForm() {
  if (g_filtered == this) g_filtered = nullptr;
  if (m_window) DestroyWindow(m_window);
  for (HGDIOBJ object : {static_cast<HGDIOBJ>(m_font), static_cast<HGDIOBJ>(m_bold),
                         static_cast<HGDIOBJ>(m_small), static_cast<HGDIOBJ>(m_underlined),
                         static_cast<HGDIOBJ>(m_panelBrush)}) {
    if (object) DeleteObject(object);
  }
  if (m_icon) DestroyIcon(m_icon);
}

POINT TMainForm::CentredPosition(const RECT& desktop, SIZE window) {
  return {desktop.left + std::max(0L, (desktop.right - desktop.left - window.cx) / 2),
          desktop.top + std::max(0L, (desktop.bottom - desktop.top - window.cy) / 2)};
}

int TMainForm::scaled(int length) const {
  return layout::ScaleToText(length, m_textHeight);
}

layout::Box TMainForm::scaled(const layout::Box& box) const {
  return layout::ScaleToText(box, m_textHeight);
}

bool TMainForm::create() {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = &TMainForm::WindowProc;
  windowClass.hInstance = m_instance;
  windowClass.hIcon = LoadIconW(m_instance, MAKEINTRESOURCEW(kProgramIcon));
  windowClass.hIconSm = static_cast<HICON>(
      LoadImageW(m_instance, MAKEINTRESOURCEW(kProgramIcon), IMAGE_ICON,
                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kWindowClass;
  RegisterClassExW(&windowClass);

  WNDCLASSEXW panelClass{};
  panelClass.cbSize = sizeof(panelClass);
  panelClass.lpfnWndProc = &TMainForm::PanelProc;
  panelClass.hInstance = m_instance;
  panelClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  panelClass.lpszClassName = kPanelClass;
  RegisterClassExW(&panelClass);

  m_taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
  // Every window is made where it goes and as large as it is: under Wine
  // each later move costs a round of messages and a call to its server.
  // The scale is the system's until the window is on its monitor.
  m_dpi = static_cast<int>(GetDpiForSystem());
  makeFonts();
  RECT frame = centredFrame();
  m_window = CreateWindowExW(kWindowExStyle, kWindowClass, WideFromUtf8(layout::kWindowCaption).c_str(),
                             kWindowStyle, frame.left, frame.top, frame.right - frame.left,
                             frame.bottom - frame.top, nullptr, nullptr, m_instance, this);
  if (!m_window) return false;
  if (const int dpi = static_cast<int>(GetDpiForWindow(m_window)); dpi != m_dpi) {
    m_dpi = dpi;
    makeFonts();
    frame = centredFrame();
    SetWindowPos(m_window, nullptr, frame.left, frame.top, frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  createControls();
  return true;
}

RECT TMainForm::centredFrame() const {
  // The whole window, frame included, centred on the area all monitors span.
  const layout::Size client = layout::ScaleToText(layout::kClientArea, m_textHeight);
  RECT outer{0, 0, client.width, client.height};
  AdjustWindowRectExForDpi(&outer, kWindowStyle, FALSE, kWindowExStyle, static_cast<UINT>(m_dpi));
  const RECT desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                     GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                     GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  const SIZE size{outer.right - outer.left, outer.bottom - outer.top};
  const POINT at = CentredPosition(desktop, size);
  return {at.x, at.y, at.x + size.cx, at.y + size.cy};
}

void TMainForm::show(int showCommand) {
  ShowWindow(m_window, showCommand);
  UpdateWindow(m_window);
  // The first tab stop, the tab row, has the focus.
  SetFocus(m_pages);
  g_filtered = this;
  static HHOOK filter = SetWindowsHookExW(WH_MSGFILTER, MessageFilter, nullptr, GetCurrentThreadId());
  (void)filter;
}

namespace {

// The window font on Windows.  "MS Sans Serif" has no Polish letters in the
// character sets a Unicode program gets (and is a bitmap font that does not
// scale); Tahoma, which Windows itself puts in its place for dialogs ("MS
// Shell Dlg 2"), has the same text height and all the letters.
std::wstring WindowFontFamily() {
  const std::string_view family = layout::kWindowFont.family;
  return family == "MS Sans Serif" ? L"Tahoma" : WideFromUtf8(family);
}

}  // namespace

void TMainForm::makeFonts() {
  for (HFONT* font : {&m_font, &m_bold, &m_small, &m_underlined}) {
    if (*font) DeleteObject(*font);
  }
  const std::wstring family = WindowFontFamily();
  const auto make = [&](const layout::Font& font, bool underline) {
    return CreateFontW(-layout::ScaledFontHeight(font.height, m_dpi), 0, 0, 0,
                       font.bold ? FW_BOLD : FW_NORMAL, FALSE, underline, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, family.c_str());
  };
  m_font = make(layout::kRegular, false);
  m_bold = make(layout::kBold, false);
  m_small = make(layout::kSmall, false);
  m_underlined = make(layout::kRegular, true);
  // Every length scales with the text height of the window font as drawn.
  const ScreenDc screen;
  HGDIOBJ old = SelectObject(screen.dc, m_font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen.dc, &metrics);
  SelectObject(screen.dc, old);
  m_textHeight = metrics.tmHeight > 0 ? metrics.tmHeight : layout::kWindowFont.textHeight;
}

HFONT TMainForm::fontFor(const layout::Font& font) const {
  if (font.bold) return m_bold;
  return font.height == layout::kRegular.height ? m_font : m_small;
}

RECT TMainForm::pageArea() const {
  // The pages fill the tab control's display area.
  const layout::Box pages = scaled(layout::kPageControl);
  RECT area{pages.left, pages.top, pages.right(), pages.bottom()};
  SendMessageW(m_pages, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  const layout::Size size = layout::ScaleToText(layout::kPageArea, m_textHeight);
  return {area.left, area.top, area.left + size.width, area.top + size.height};
}

HWND TMainForm::createPanel() {
  const RECT area = pageArea();
  HWND panel = CreateWindowExW(WS_EX_CONTROLPARENT, kPanelClass, L"",
                               WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, area.left, area.top,
                               area.right - area.left, area.bottom - area.top, m_window, nullptr,
                               m_instance, this);
  // Above the tab control, which was made before it.
  SetWindowPos(panel, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return panel;
}

void TMainForm::createControls() {
  updateColours();
  const layout::Box pages = scaled(layout::kPageControl);
  m_pages = CreateWindowExW(0, WC_TABCONTROLW, L"",
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | TCS_SINGLELINE,
                            pages.left, pages.top, pages.width, pages.height, m_window,
                            reinterpret_cast<HMENU>(kTabId), m_instance, nullptr);
  // The font first: measured in another, the tabs would not fit for a moment
  // and the row would make its scroll arrows.
  fitTabs();
  for (int tab = 0; tab < layout::kTabCount; ++tab) {
    std::wstring text = WideFromUtf8(layout::TabCaption(tab));
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    SendMessageW(m_pages, TCM_INSERTITEMW, static_cast<WPARAM>(tab),
                 reinterpret_cast<LPARAM>(&item));
  }
  createPage(m_about, layout::kAboutPage, -1);
  m_link = m_about.of(layout::Role::WebLink, layout::kAboutPage);
  SetWindowSubclass(m_link, &TMainForm::LinkProc, 0, reinterpret_cast<DWORD_PTR>(this));
  showPage(layout::kAboutTab);
}

void TMainForm::completeWindow() {
  if (m_complete) return;
  m_complete = true;
  KillTimer(m_window, kCompleteTimer);
  const auto descriptions = ConverterPages();
  for (int i = 0; i < kPageCount && i < static_cast<int>(descriptions.size()); ++i) {
    ConverterPage& page = m_converterPages[i];
    page.description = &descriptions[i];
    createPage(page, layout::kConverterPage, i);
    const auto of = [&](layout::Role role) { return page.of(role, layout::kConverterPage); };
    page.firstList = of(layout::Role::FirstUnitList);
    page.secondList = of(layout::Role::SecondUnitList);
    page.input = of(layout::Role::InputEdit);
    page.spinner = of(layout::Role::Spinner);
    page.result = of(layout::Role::ResultEdit);
    page.button = of(layout::Role::ComputeButton);
  }
  // Hidden: the About tab stays shown, or the page asked for is shown after.
  showPage(static_cast<int>(SendMessageW(m_pages, TCM_GETCURSEL, 0, 0)));
}

template <std::size_t N>
void TMainForm::createPage(PageWindows<N>& page, const layout::Control (&entries)[N], int index) {
  using layout::Kind;
  using layout::Role;
  page.panel = createPanel();
  const ScreenDc screen;
  for (std::size_t i = 0; i < N; ++i) {
    const layout::Control& entry = entries[i];
    const Placement place = placement(entry, screen.dc);
    const int id = index < 0 ? AboutId(entry.role) : ControlId(index, entry.role);
    const wchar_t* kind = WC_STATICW;
    DWORD style = WS_CHILD | WS_VISIBLE | (entry.tabStop ? WS_TABSTOP : 0);
    DWORD extended = 0;
    switch (entry.kind) {
      case Kind::Label:
        style |= SS_LEFT | SS_NOPREFIX | (entry.role == Role::WebLink ? SS_NOTIFY : 0);
        break;
      case Kind::Image:
        style |= SS_ICON | SS_REALSIZECONTROL;
        break;
      case Kind::DropDownList:
        kind = WC_COMBOBOXW;
        style |= WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS;
        break;
      case Kind::Edit:
        kind = WC_EDITW;
        style |= ES_AUTOHSCROLL | (entry.readOnly ? ES_READONLY : 0);
        extended = WS_EX_CLIENTEDGE;
        break;
      case Kind::Spinner:
        // The spinner writes the input text itself (UDS_SETBUDDYINT would
        // group with a separator of its own).
        kind = UPDOWN_CLASSW;
        style |= UDS_ARROWKEYS | UDS_NOTHOUSANDS | (layout::kSpinner.wraps ? UDS_WRAP : 0);
        break;
      case Kind::Button:
        kind = WC_BUTTONW;
        style |= entry.defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        break;
    }
    HWND control = CreateWindowExW(extended, kind, WideFromUtf8(entry.text).c_str(), style,
                                   place.box.left, place.box.top, place.box.width, place.box.height,
                                   page.panel, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   m_instance, nullptr);
    page.controls[i] = control;
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(place.font), FALSE);
    if (entry.kind == Kind::Image) setIcon(control, place.box);
    if (entry.kind == Kind::DropDownList && index >= 0) {
      const PageDescription& description = ConverterPages()[static_cast<std::size_t>(index)];
      for (const char* unit : description.entries()) {
        const std::wstring text = WideFromUtf8(unit);
        SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
      }
      SendMessageW(control, CB_SETMINVISIBLE, static_cast<WPARAM>(layout::kOpenListRows), 0);
      fitList(control, place.box);
      const int start = entry.role == Role::FirstUnitList ? description.firstStartIndex
                                                          : description.secondStartIndex;
      SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(start), 0);
      SetWindowSubclass(control, &TMainForm::ListProc, 0, reinterpret_cast<DWORD_PTR>(this));
    }
    if (entry.kind == Kind::Edit && !entry.readOnly) {
      SendMessageW(control, EM_SETLIMITTEXT, 0, 0);  // no length limit
    }
    if (entry.kind == Kind::Spinner) {
      SendMessageW(control, UDM_SETBUDDY, reinterpret_cast<WPARAM>(page.of(entry.buddy, entries)), 0);
      // Wine's up-down control takes a width of its own with its buddy.
      SetWindowPos(control, nullptr, place.box.left, place.box.top, place.box.width, place.box.height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      SendMessageW(control, UDM_SETRANGE32, static_cast<WPARAM>(layout::kSpinner.min),
                   layout::kSpinner.max);
      SendMessageW(control, UDM_SETPOS32, 0, layout::kSpinner.start);
      // One step at a time while an arrow is held, without acceleration.
      UDACCEL steady{0, static_cast<UINT>(layout::kSpinner.step)};
      SendMessageW(control, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&steady));
    }
  }
}

TMainForm::Placement TMainForm::placement(const layout::Control& entry, HDC dc) const {
  using layout::Sizing;
  Placement place{scaled(entry.box), fontFor(entry.font)};
  if (entry.role == layout::Role::WebLink && m_linkHover) place.font = m_underlined;
  if (entry.sizing != Sizing::Fixed) {
    const SIZE size = TextSize(dc, place.font, WideFromUtf8(entry.text),
                               entry.sizing == Sizing::WrapToWidth ? place.box.width : 0);
    place.box.width = size.cx;
    place.box.height = size.cy;
  }
  return place;
}

void TMainForm::setIcon(HWND image, const layout::Box& box) {
  HICON icon = static_cast<HICON>(LoadImageW(m_instance, MAKEINTRESOURCEW(kProgramIcon), IMAGE_ICON,
                                             box.width, box.height, 0));
  SendMessageW(image, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
  if (m_icon) DestroyIcon(m_icon);
  m_icon = icon;
}

void TMainForm::fitList(HWND list, const layout::Box& box) {
  // A drop-down list's height is that of the open list; the closed list is
  // as high as its selection field makes it, and that is made as high as
  // the layout says.
  const int row = static_cast<int>(SendMessageW(list, CB_GETITEMHEIGHT, 0, 0));
  SetWindowPos(list, nullptr, box.left, box.top, box.width,
               box.height + layout::kOpenListRows * row + 2, SWP_NOZORDER | SWP_NOACTIVATE);
  RECT closed{};
  GetWindowRect(list, &closed);
  const int field = static_cast<int>(SendMessageW(list, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
               field + box.height - (closed.bottom - closed.top));
}

template <std::size_t N>
void TMainForm::placePage(const PageWindows<N>& page, const layout::Control (&entries)[N]) {
  const RECT area = pageArea();
  SetWindowPos(page.panel, nullptr, area.left, area.top, area.right - area.left,
               area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
  const ScreenDc screen;
  for (std::size_t i = 0; i < N; ++i) {
    const layout::Control& entry = entries[i];
    HWND control = page.controls[i];
    const Placement place = placement(entry, screen.dc);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(place.font), IsWindowVisible(control));
    if (entry.kind == layout::Kind::Image) setIcon(control, place.box);
    if (entry.kind == layout::Kind::DropDownList) {
      fitList(control, place.box);
    } else {
      SetWindowPos(control, nullptr, place.box.left, place.box.top, place.box.width,
                   place.box.height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
}

void TMainForm::placeControls() {
  fitTabs();
  const layout::Box pages = scaled(layout::kPageControl);
  SetWindowPos(m_pages, nullptr, pages.left, pages.top, pages.width, pages.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  placePage(m_about, layout::kAboutPage);
  for (ConverterPage& page : m_converterPages) {
    if (page.panel) placePage(page, layout::kConverterPage);
  }
}

void TMainForm::fitTabs() {
  // Narrow tabs in the window font, so that all eleven fit on the one row.
  SendMessageW(m_pages, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), TRUE);
  SendMessageW(m_pages, TCM_SETMINTABWIDTH, 0, scaled(8));
  SendMessageW(m_pages, TCM_SETPADDING, 0, MAKELPARAM(scaled(4), scaled(3)));
}

void TMainForm::updateColours() {
  // The panels are white with black text, as designed; a high-contrast
  // theme gives them its own window colours.
  const bool contrast = m_highContrast();
  m_panelColour = contrast ? GetSysColor(COLOR_WINDOW) : FromColour(layout::kPanelColour);
  m_textColour = contrast ? GetSysColor(COLOR_WINDOWTEXT) : FromColour(layout::kTextColour);
  if (m_panelBrush) DeleteObject(m_panelBrush);
  m_panelBrush = CreateSolidBrush(m_panelColour);
  if (m_window) InvalidateRect(m_window, nullptr, TRUE);
}

void TMainForm::showPage(int index) {
  if (static_cast<int>(SendMessageW(m_pages, TCM_GETCURSEL, 0, 0)) != index) {
    SendMessageW(m_pages, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
  HWND shown = index == layout::kAboutTab ? m_about.panel : m_converterPages.at(index - 1).panel;
  ShowWindow(shown, SW_SHOW);
  const HWND focus = GetFocus();
  const auto hide = [&](HWND panel) {
    if (panel == shown) return;
    // A control of a page going out of sight gives the focus to the tab row.
    if (focus && IsChild(panel, focus)) SetFocus(m_pages);
    ShowWindow(panel, SW_HIDE);
  };
  hide(m_about.panel);
  for (const ConverterPage& page : m_converterPages) hide(page.panel);
}

void TMainForm::switchPage(int delta) {
  completeWindow();
  const int count = static_cast<int>(SendMessageW(m_pages, TCM_GETITEMCOUNT, 0, 0));
  if (count == 0) return;
  const int current = static_cast<int>(SendMessageW(m_pages, TCM_GETCURSEL, 0, 0));
  showPage(((current + delta) % count + count) % count);
}

bool TMainForm::PreTranslate(MSG& message) {
  // IsDialogMessage below calls the message filter with this same message
  // (Wine with a copy of it).
  const auto same = [](const MSG& a, const MSG& b) {
    return a.hwnd == b.hwnd && a.message == b.message && a.wParam == b.wParam &&
           a.lParam == b.lParam && a.time == b.time;
  };
  if ((m_translating && same(message, *m_translating)) || !m_window) return false;
  if (message.hwnd != m_window && !IsChild(m_window, message.hwnd)) return false;
  // Every key or click acts on the finished window.
  if (!m_complete && ((message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) ||
                      (message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST &&
                       message.message != WM_MOUSEMOVE))) {
    completeWindow();
  }
  MSG* const outer = m_translating;
  m_translating = &message;
  struct Reset {
    MSG*& translating;
    MSG* outer;
    ~Reset() { translating = outer; }
  } reset{m_translating, outer};
  if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
    // With a list open, Enter only closes it: the list does that itself.
    for (const ConverterPage& page : m_converterPages) {
      for (HWND list : {page.firstList, page.secondList}) {
        if (list && SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0)) return false;
      }
    }
    if (!KeyDown(VK_SHIFT) && !KeyDown(VK_CONTROL) && !KeyDown(VK_MENU)) pressEnter();
    return true;
  }
  if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && KeyDown(VK_CONTROL)) {
    switchPage(KeyDown(VK_SHIFT) ? -1 : 1);
    return true;
  }
  return IsDialogMessageW(m_window, &message);
}

void TMainForm::pressEnter() {
  // On a converter page Enter clicks its compute button; on the About tab it
  // does nothing.  Posted: the handler may open a box with a loop of its own.
  const int current = static_cast<int>(SendMessageW(m_pages, TCM_GETCURSEL, 0, 0));
  if (current != layout::kAboutTab) PostMessageW(m_window, kComputeMessage, static_cast<WPARAM>(current - 1), 0);
}

void TMainForm::openOnConversion(int page, int first, int second, const std::string& input) {
  completeWindow();
  ConverterPage& shown = m_converterPages.at(page);
  showPage(page + 1);
  SendMessageW(shown.firstList, CB_SETCURSEL, static_cast<WPARAM>(first), 0);
  SendMessageW(shown.secondList, CB_SETCURSEL, static_cast<WPARAM>(second), 0);
  SetWindowTextW(shown.input, WideFromUtf8(input).c_str());
  PostMessageW(m_window, kComputeMessage, static_cast<WPARAM>(page), 0);
}

bool TMainForm::openOnQuery(std::string_view utf8) {
  const std::optional<query::WindowConversion> conversion = query::WindowQuery(utf8);
  if (!conversion) return false;
  openOnConversion(conversion->page, conversion->first, conversion->second, conversion->value);
  return true;
}

void TMainForm::handOver(std::string_view utf8) {
  if (IsIconic(m_window)) ShowWindow(m_window, SW_RESTORE);
  SetForegroundWindow(m_window);
  if (!utf8.empty()) openOnQuery(utf8);
}

void TMainForm::stepSpinner(ConverterPage& page, int delta) {
  // The position is the input text's when the text is one the spinner could
  // have written, else the spinner's last one.
  const char32_t thousands = CurrentSeparators().thousands;
  int position = static_cast<int>(SendMessageW(page.spinner, UDM_GETPOS32, 0, 0));
  if (const std::optional<int> typed =
          ReadSpinnerText(Utf8FromWide(WindowText(page.input)), thousands, layout::kSpinner.max)) {
    position = *typed;
  }
  const int next = std::clamp(position + delta * layout::kSpinner.step, layout::kSpinner.min,
                              layout::kSpinner.max);
  SendMessageW(page.spinner, UDM_SETPOS32, 0, next);
  if (next == position) return;
  SetWindowTextW(page.input, WideFromUtf8(WriteSpinnerText(next, thousands)).c_str());
}

bool TMainForm::typeAhead(HWND list, wchar_t typed) {
  // A key within the type-ahead time of the one before extends the prefix.
  const DWORD now = static_cast<DWORD>(GetMessageTime());
  const bool fresh = list != m_prefixList || now - m_lastKey >= kTypeAheadTime;
  if (fresh) m_prefix.clear();
  if (m_prefix.empty() && typed == L' ') return false;
  m_prefixList = list;
  m_lastKey = now;
  m_prefix += typed;
  const int count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    const int length = static_cast<int>(SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0));
    std::wstring entry(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
    SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry.data()));
    entry.resize(static_cast<std::size_t>(std::max(length, 0)));
    if (entry.size() >= m_prefix.size() &&
        CompareStringOrdinal(entry.c_str(), static_cast<int>(m_prefix.size()), m_prefix.c_str(),
                             static_cast<int>(m_prefix.size()), TRUE) == CSTR_EQUAL) {
      if (SelectedIndex(list) != i) {
        SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, list, OBJID_CLIENT, CHILDID_SELF);
      }
      break;
    }
  }
  return true;
}

void TMainForm::runConversion(int page) {
  const ConversionReport report = m_converterPages.at(page).convert();
  if (report.outcome == ConversionReport::Outcome::SameUnitFailed) {
    MessageBoxW(m_window, WideFromUtf8(ErrorBoxText(report.error)).c_str(), WideFromUtf8(kProgramTitle).c_str(),
                MB_OK | MB_ICONERROR | MB_APPLMODAL);
  }
}

void TMainForm::showException(std::exception_ptr error) {
  if (const std::optional<std::string> text = ErrorBoxMessage(error)) {
    MessageBoxW(m_window, WideFromUtf8(*text).c_str(), WideFromUtf8(kProgramTitle).c_str(),
                MB_OK | MB_ICONERROR | MB_APPLMODAL);
  }
}

void TMainForm::Button1Click(HWND) {
  runConversion(0);
}
void TMainForm::Button2Click(HWND) {
  runConversion(1);
}
void TMainForm::Button3Click(HWND) {
  runConversion(2);
}
void TMainForm::Button4Click(HWND) {
  runConversion(3);
}
void TMainForm::Button5Click(HWND) {
  runConversion(4);
}
void TMainForm::Button6Click(HWND) {
  runConversion(5);
}
void TMainForm::Button7Click(HWND) {
  runConversion(6);
}
void TMainForm::Button8Click(HWND) {
  runConversion(7);
}
void TMainForm::Button9Click(HWND) {
  runConversion(8);
}
void TMainForm::Button10Click(HWND) {
  runConversion(9);
}

void TMainForm::Label29Click(HWND) {
  // The result is not checked: with no browser nothing is shown.
  ShellExecuteW(m_window, L"open", WideFromUtf8(layout::kHomepage).c_str(), nullptr, nullptr, SW_SHOW);
}

void TMainForm::Label29MouseEnter(HWND Sender) {
  SendMessageW(Sender, WM_SETFONT, reinterpret_cast<WPARAM>(m_underlined), TRUE);
}

void TMainForm::Label29MouseLeave(HWND Sender) {
  SendMessageW(Sender, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), TRUE);
}

// ---- messages -----------------------------------------------------------------

namespace {

// The form that made the window (the main window or a panel), handed over
// at its creation and kept in the window.
TMainForm* FormOf(HWND window, UINT message, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<TMainForm*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  return reinterpret_cast<TMainForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace

LRESULT CALLBACK TMainForm::WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  TMainForm* const form = FormOf(window, message, l);
  if (!form) return DefWindowProcW(window, message, w, l);
  try {
    return form->handle(window, message, w, l);
  } catch (...) {
    // What leaves a handler shows in the standard error box; the window goes on.
    form->showException(std::current_exception());
    return 0;
  }
}

LRESULT CALLBACK TMainForm::PanelProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  TMainForm* const form = FormOf(window, message, l);
  if (form) {
    try {
      // The pointer on the panel beside the link has left the link (Wine
      // does not always tell the link itself).
      if (message == WM_MOUSEMOVE && window == form->m_about.panel && form->m_linkHover) {
        form->m_linkHover = false;
        form->Label29MouseLeave(form->m_link);
      }
      if (message == WM_ERASEBKGND) {
        RECT box{};
        GetClientRect(window, &box);
        FillRect(reinterpret_cast<HDC>(w), &box, form->m_panelBrush);
        return 1;
      }
      LRESULT result = 0;
      if (form->handleFromPanel(message, w, l, result)) return result;
    } catch (...) {
      form->showException(std::current_exception());
      return 0;
    }
  }
  return DefWindowProcW(window, message, w, l);
}

LRESULT CALLBACK TMainForm::LinkProc(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                     DWORD_PTR data) {
  auto* form = reinterpret_cast<TMainForm*>(data);
  switch (message) {
    case WM_SETCURSOR:
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
    case WM_MOUSEMOVE:
      if (!form->m_linkHover) {
        form->m_linkHover = true;
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, window, 0};
        TrackMouseEvent(&track);
        form->Label29MouseEnter(window);
      }
      break;
    case WM_MOUSELEAVE:
      form->m_linkHover = false;
      form->Label29MouseLeave(window);
      break;
    default:
      break;
  }
  return DefSubclassProc(window, message, w, l);
}

LRESULT CALLBACK TMainForm::ListProc(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                     DWORD_PTR data) {
  auto* form = reinterpret_cast<TMainForm*>(data);
  if (message == WM_CHAR && w >= 0x20 && w != 0x7F && !KeyDown(VK_CONTROL) && !KeyDown(VK_MENU)) {
    if (form->typeAhead(window, static_cast<wchar_t>(w))) return 0;
  }
  return DefSubclassProc(window, message, w, l);
}

bool TMainForm::handleFromPanel(UINT message, WPARAM w, LPARAM l, LRESULT& result) {
  switch (message) {
    case WM_CTLCOLORSTATIC: {
      const auto dc = reinterpret_cast<HDC>(w);
      const auto control = reinterpret_cast<HWND>(l);
      for (const ConverterPage& page : m_converterPages) {
        if (control == page.result) {
          // The read-only result keeps the background of an edit.
          SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
          SetBkColor(dc, GetSysColor(COLOR_WINDOW));
          result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
          return true;
        }
      }
      SetTextColor(dc, m_textColour);
      SetBkColor(dc, m_panelColour);
      result = reinterpret_cast<LRESULT>(m_panelBrush);
      return true;
    }
    case WM_COMMAND: {
      const int id = LOWORD(w);
      const auto control = reinterpret_cast<HWND>(l);
      if (id == kLinkId && HIWORD(w) == STN_CLICKED) {
        Label29Click(control);
        return true;
      }
      for (int i = 0; i < kPageCount; ++i) {
        if (id == ControlId(i, layout::Role::ComputeButton) && HIWORD(w) == BN_CLICKED) {
          (this->*kComputeHandlers[i])(control);
          return true;
        }
      }
      return false;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(l);
      if (header->code != UDN_DELTAPOS) return false;
      for (ConverterPage& page : m_converterPages) {
        if (header->hwndFrom == page.spinner) {
          stepSpinner(page, reinterpret_cast<const NMUPDOWN*>(l)->iDelta > 0 ? 1 : -1);
          result = TRUE;  // the text is written above; the control changes nothing itself
          return true;
        }
      }
      return false;
    }
    default:
      return false;
  }
}

LRESULT TMainForm::handle(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == m_taskbarCreated && m_taskbarCreated != 0) {
    if (m_loadSettings) m_loadSettings();
    return 0;
  }
  switch (message) {
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(l);
      if (header->hwndFrom == m_pages && header->code == TCN_SELCHANGE) {
        completeWindow();
        showPage(static_cast<int>(SendMessageW(m_pages, TCM_GETCURSEL, 0, 0)));
      }
      return 0;
    }
    case WM_COMMAND:
      return 0;  // Escape's IDCANCEL and Enter's IDOK do nothing here
    case kComputeMessage:
      if (w < static_cast<WPARAM>(kPageCount)) {
        const ConverterPage& page = m_converterPages[w];
        (this->*kComputeHandlers[w])(page.button);
      }
      return 0;
    case WM_COPYDATA: {
      // A second start's conversion: the text is looked at once the call has
      // returned, so that the second start need not wait for a box.
      const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(l);
      if (data->dwData != kHandOverData || data->cbData > 4 * query::kLongestQuery) return FALSE;
      g_handedOver.emplace_back(static_cast<const char*>(data->lpData), data->cbData);
      PostMessageW(window, kHandOverMessage, 0, 0);
      return TRUE;
    }
    case kHandOverMessage:
      while (!g_handedOver.empty()) {
        const std::string text = std::move(g_handedOver.front());
        g_handedOver.pop_front();
        handOver(text);
      }
      return 0;
    case WM_ACTIVATE:
      // As a dialog does: the focus comes back to where it was.
      if (LOWORD(w) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(window, focus)) m_lastFocus = focus;
      } else {
        SetFocus(m_lastFocus && IsWindowVisible(m_lastFocus) ? m_lastFocus : m_pages);
      }
      return 0;
    case WM_SETTINGCHANGE:
      // The regional settings: the next conversion uses the new separators.
      if (l && lstrcmpiW(reinterpret_cast<const wchar_t*>(l), L"intl") == 0 && m_loadSettings) {
        m_loadSettings();
      }
      if (w == SPI_SETHIGHCONTRAST) updateColours();
      return 0;
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
      updateColours();
      return 0;
    case WM_DPICHANGED: {
      m_dpi = HIWORD(w);
      makeFonts();
      placeControls();
      const auto* suggested = reinterpret_cast<const RECT*>(l);
      SetWindowPos(window, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_PAINT:
      if (!m_complete && !m_completionQueued) {
        m_completionQueued = true;
        SetTimer(window, kCompleteTimer, USER_TIMER_MINIMUM, nullptr);
      }
      return DefWindowProcW(window, message, w, l);
    case WM_TIMER:
      if (w == kCompleteTimer) completeWindow();
      return 0;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      m_window = nullptr;
      PostQuitMessage(0);
      return 0;
    default: {
      LRESULT result = 0;
      if (message == WM_CTLCOLORSTATIC && handleFromPanel(message, w, l, result)) return result;
      return DefWindowProcW(window, message, w, l);
    }
  }
}

// ---- the program --------------------------------------------------------------

namespace {

// Hands the conversion to the window another start has open.  False when no
// such window answers in time.
bool HandOverToOpenWindow(const std::string& query) {
  const DWORD deadline = GetTickCount() + 5000;
  HWND open = nullptr;
  while (!(open = FindWindowW(kWindowClass, nullptr))) {
    if (static_cast<LONG>(GetTickCount() - deadline) >= 0) return false;
    Sleep(20);  // the first start is still making its window
  }
  DWORD process = 0;
  GetWindowThreadProcessId(open, &process);
  AllowSetForegroundWindow(process);
  COPYDATASTRUCT data{kHandOverData, static_cast<DWORD>(query.size()),
                      const_cast<char*>(query.data())};
  DWORD_PTR answer = 0;
  return SendMessageTimeoutW(open, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                             SMTO_ABORTIFHUNG, 5000, &answer) &&
         answer;
}

}  // namespace

int RunWindowProgram(HINSTANCE instance, const std::vector<std::string>& args, int showCommand) {
  try {
    const INITCOMMONCONTROLSEX controls{sizeof(controls),
                                        ICC_TAB_CLASSES | ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    const std::string query = args.size() == 2 ? args[1] : std::string();
    // One window a session: a second start hands its conversion over.
    HANDLE mutex = CreateMutexW(nullptr, FALSE, L"Local\\" WELMIAR_APP_ID_W L".window");
    if (mutex && GetLastError() == ERROR_ALREADY_EXISTS && HandOverToOpenWindow(query)) {
      CloseHandle(mutex);
      return 0;
    }
    UseSystemRegionalSettings();
    TMainForm form(instance, &UseSystemRegionalSettings);
    if (!form.create()) return 0;
    if (!query.empty()) form.openOnQuery(query);
    form.show(showCommand);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      if (form.PreTranslate(message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (mutex) CloseHandle(mutex);
  } catch (...) {
    if (const std::optional<std::string> text = ErrorBoxMessage(std::current_exception())) {
      MessageBoxW(nullptr, WideFromUtf8(*text).c_str(), WideFromUtf8(kProgramTitle).c_str(),
                  MB_OK | MB_ICONERROR | MB_TASKMODAL);
    }
  }
  return 0;
}

}  // namespace welmiar::win
