// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "winapp/main_form.h"

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <deque>
#include <exception>
#include <string>

#include "app/build_info.h"
#include "engine/errors.h"
#include "engine/number_text.h"
#include "winapp/control_ids.h"
#include "winapp/resources.h"
#include "winapp/stand_in.h"
#include "winlocale/windows_locale.h"

namespace welmiar::win {
namespace {

// Posted to the window: run page wParam's compute handler from the message
// loop; open the conversions handed over by later starts.
constexpr UINT kComputeMessage = WM_APP + 1;
constexpr UINT kHandOverMessage = WM_APP + 2;


using Handler = void (TMainForm::*)(HWND);
constexpr std::array<Handler, TMainForm::kPageCount> kComputeHandlers = {
    &TMainForm::Button1Click, &TMainForm::Button2Click, &TMainForm::Button3Click,
    &TMainForm::Button4Click, &TMainForm::Button5Click, &TMainForm::Button6Click,
    &TMainForm::Button7Click, &TMainForm::Button8Click, &TMainForm::Button9Click,
    &TMainForm::Button10Click};

COLORREF FromRgb(unsigned rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(std::max(got, 0)));
  return text;
}

bool HighContrast() {
  HIGHCONTRASTW contrast{sizeof(contrast), 0, nullptr};
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) &&
         (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

bool KeyDown(int key) {
  return GetKeyState(key) < 0;
}

// The size a one-line text takes in `font`, or the height of `text` wrapped
// at `width`.
SIZE TextSize(HFONT font, const std::wstring& text, int width = 0) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  RECT box{0, 0, width, 0};
  const UINT format = DT_CALCRECT | DT_NOPREFIX | (width > 0 ? DT_WORDBREAK : DT_SINGLELINE);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, format);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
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

std::wstring Wide(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(std::max(size, 0)), L'\0');
  if (size > 0) {
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), size);
  }
  return out;
}

std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(std::max(size, 0)), '\0');
  if (size > 0) {
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), size,
                        nullptr, nullptr);
  }
  return out;
}

// ---- the conversion procedure's page ----------------------------------------

ConversionReport ConverterPage::convert() {
  if (m_converting) return {};  // its comma notice is still open
  m_converting = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{m_converting};
  return Convert(*this, description->table());
}

std::string ConverterPage::firstUnitText() const {
  return Utf8(WindowText(firstList));
}

std::string ConverterPage::secondUnitText() const {
  return Utf8(WindowText(secondList));
}

int ConverterPage::firstUnitIndex() const {
  return static_cast<int>(SendMessageW(firstList, CB_GETCURSEL, 0, 0));
}

int ConverterPage::secondUnitIndex() const {
  return static_cast<int>(SendMessageW(secondList, CB_GETCURSEL, 0, 0));
}

// The list's own exact search: whole text, letter case disregarded, from the top.
int ConverterPage::findInFirstUnits(std::string_view name) const {
  const std::wstring wide = Wide(name);
  return static_cast<int>(SendMessageW(firstList, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(wide.c_str())));
}

int ConverterPage::findInSecondUnits(std::string_view name) const {
  const std::wstring wide = Wide(name);
  return static_cast<int>(SendMessageW(secondList, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(wide.c_str())));
}

std::string ConverterPage::inputText() const {
  return Utf8(WindowText(input));
}

void ConverterPage::setResultText(const std::string& text) {
  SetWindowTextW(result, Wide(text).c_str());
  SendMessageW(result, EM_SETSEL, 0, 0);  // the leading digits of a long result show
}

void ConverterPage::showCommaNotice() {
  MessageBoxW(nullptr, Wide(kCommaNotice).c_str(), Wide(kProgramTitle).c_str(),
              MB_OK | MB_ICONINFORMATION);
}

// ---- the window -------------------------------------------------------------

TMainForm::TMainForm(HINSTANCE instance, std::function<void()> loadSettings)
    : m_instance(instance), m_loadSettings(std::move(loadSettings)) {}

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
  return Scaled(length, m_dpi);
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
  // Title bar with system menu, minimise and close; a single line border of
  // fixed size.
  constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  m_window = CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass, Wide(kProgramTitle).c_str(), style,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                             nullptr, m_instance, this);
  if (!m_window) return false;
  m_dpi = static_cast<int>(GetDpiForWindow(m_window));
  createControls();
  // The whole window, frame included, centred on the area all monitors span.
  RECT outer{0, 0, scaled(kLayout.client.width), scaled(kLayout.client.height)};
  AdjustWindowRectExForDpi(&outer, style, FALSE, WS_EX_CONTROLPARENT, static_cast<UINT>(m_dpi));
  const RECT desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                     GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                     GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  const SIZE size{outer.right - outer.left, outer.bottom - outer.top};
  const POINT at = CentredPosition(desktop, size);
  SetWindowPos(m_window, nullptr, at.x, at.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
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

void TMainForm::makeFonts() {
  for (HFONT* font : {&m_font, &m_bold, &m_small, &m_underlined}) {
    if (*font) DeleteObject(*font);
  }
  const auto make = [this](int height, int weight, bool underline) {
    return CreateFontW(-MulDiv(height, m_dpi, USER_DEFAULT_SCREEN_DPI), 0, 0, 0, weight, FALSE,
                       underline, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, kLayout.fontFamily);
  };
  m_font = make(kLayout.fontHeight, FW_NORMAL, false);
  m_bold = make(kLayout.fontHeight, FW_BOLD, false);
  m_small = make(kLayout.versionFontHeight, FW_NORMAL, false);
  m_underlined = make(kLayout.fontHeight, FW_NORMAL, true);
}

HWND TMainForm::createPanel() {
  return CreateWindowExW(WS_EX_CONTROLPARENT, kPanelClass, L"",
                         WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0, m_window, nullptr,
                         m_instance, this);
}

void TMainForm::createControls() {
  makeFonts();
  updateColours();
  m_pages = CreateWindowExW(0, WC_TABCONTROLW, L"",
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | TCS_SINGLELINE,
                            0, 0, 0, 0, m_window, reinterpret_cast<HMENU>(kTabId), m_instance,
                            nullptr);
  // The font first: measured in another, the tabs would not fit for a moment
  // and the row would make its scroll arrows.
  fitTabs();
  const auto addTab = [this](int index, const char* caption) {
    std::wstring text = Wide(caption);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    SendMessageW(m_pages, TCM_INSERTITEMW, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
  };
  addTab(0, kLayout.aboutCaption);
  createAboutPanel();
  const auto descriptions = ConverterPages();
  for (int i = 0; i < kPageCount && i < static_cast<int>(descriptions.size()); ++i) {
    m_converterPages[i].description = &descriptions[i];
    addTab(i + 1, descriptions[i].caption());
    createConverterPanel(i);
  }
  placeControls();
  showPage(0);
}

void TMainForm::createAboutPanel() {
  m_aboutPanel = createPanel();
  const auto label = [this](const char* text, DWORD style = 0, int id = 0) {
    return CreateWindowExW(0, WC_STATICW, Wide(text).c_str(),
                           WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | style, 0, 0, 0, 0,
                           m_aboutPanel, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           m_instance, nullptr);
  };
  m_name = label(kLayout.name.caption);
  m_version = label((std::string(kLayout.version.caption) + WELMIAR_VERSION_SHORT).c_str());
  m_image = CreateWindowExW(0, WC_STATICW, L"", WS_CHILD | WS_VISIBLE | SS_ICON | SS_REALSIZECONTROL,
                            0, 0, 0, 0, m_aboutPanel, nullptr, m_instance, nullptr);
  m_description = label(kLayout.description.caption);
  m_latest = label(kLayout.latest.caption);
  m_link = label(build::kWebAddress, SS_NOTIFY, kLinkId);
  SetWindowSubclass(m_link, &TMainForm::LinkProc, 0, reinterpret_cast<DWORD_PTR>(this));
  m_rights = label(build::kRightsNotice);
}

void TMainForm::createConverterPanel(int i) {
  ConverterPage& page = m_converterPages[i];
  const PageDescription& description = *page.description;
  page.panel = createPanel();
  const auto control = [&](const wchar_t* kind, const std::wstring& text, DWORD style,
                           DWORD extended, Role role) {
    return CreateWindowExW(extended, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                           page.panel,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(i, role))),
                           m_instance, nullptr);
  };
  const auto label = [&](const char* caption) {
    return control(WC_STATICW, Wide(caption), SS_LEFT | SS_NOPREFIX, 0, kLabel);
  };
  const auto list = [&](int start, Role role) {
    HWND list = control(WC_COMBOBOXW, L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS,
                        0, role);
    for (const char* entry : description.entries()) {
      const std::wstring text = Wide(entry);
      SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    SendMessageW(list, CB_SETMINVISIBLE, static_cast<WPARAM>(kLayout.listRows), 0);
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(start), 0);
    SetWindowSubclass(list, &TMainForm::ListProc, 0, reinterpret_cast<DWORD_PTR>(this));
    return list;
  };
  // Each label comes right before the control it names: screen readers name
  // a list or an edit after the label before it.
  page.firstLabel = label(kLayout.firstLabel.caption);
  page.firstList = list(description.firstStart, kFirstList);
  page.secondLabel = label(kLayout.secondLabel.caption);
  page.secondList = list(description.secondStart, kSecondList);
  page.valueLabel = label(kLayout.valueLabel.caption);
  page.input = control(WC_EDITW, Wide(kLayout.inputStart), WS_TABSTOP | ES_AUTOHSCROLL,
                       WS_EX_CLIENTEDGE, kInput);
  SendMessageW(page.input, EM_SETLIMITTEXT, 0, 0);  // no length limit
  // The spinner writes the input text itself (UDS_SETBUDDYINT would group
  // with a separator of its own), one step at a time without acceleration.
  page.spinner = control(UPDOWN_CLASSW, L"", UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, kSpinner);
  SendMessageW(page.spinner, UDM_SETBUDDY, reinterpret_cast<WPARAM>(page.input), 0);
  SendMessageW(page.spinner, UDM_SETRANGE32, static_cast<WPARAM>(kLayout.spinnerMin),
               kLayout.spinnerMax);
  SendMessageW(page.spinner, UDM_SETPOS32, 0, 1);
  UDACCEL steady{0, static_cast<UINT>(kLayout.spinnerStep)};
  SendMessageW(page.spinner, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&steady));
  page.resultLabel = label(kLayout.resultLabel.caption);
  page.result = control(WC_EDITW, L"", WS_TABSTOP | ES_AUTOHSCROLL | ES_READONLY, WS_EX_CLIENTEDGE,
                        kResult);
  page.button = control(WC_BUTTONW, Wide(kLayout.buttonCaption), WS_TABSTOP | BS_DEFPUSHBUTTON, 0,
                        kButton);
}

void TMainForm::placeControls() {
  const auto place = [this](HWND control, const Box& box) {
    SetWindowPos(control, nullptr, scaled(box.left), scaled(box.top), scaled(box.width),
                 scaled(box.height), SWP_NOZORDER | SWP_NOACTIVATE);
  };
  const auto placeLabel = [this](HWND label, const Layout::Label& at, HFONT font, int wrap = 0) {
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    const SIZE size = TextSize(font, WindowText(label), wrap > 0 ? scaled(wrap) : 0);
    SetWindowPos(label, nullptr, scaled(at.left), scaled(at.top), size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  };
  const auto font = [](HWND control, HFONT font) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  };

  fitTabs();
  place(m_pages, kLayout.pages);
  // The pages fill the tab control's display area.
  RECT area{scaled(kLayout.pages.left), scaled(kLayout.pages.top),
            scaled(kLayout.pages.left + kLayout.pages.width),
            scaled(kLayout.pages.top + kLayout.pages.height)};
  SendMessageW(m_pages, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  const auto placePanel = [&](HWND panel) {
    SetWindowPos(panel, HWND_TOP, area.left, area.top, scaled(kLayout.pageArea.width),
                 scaled(kLayout.pageArea.height), SWP_NOACTIVATE);
  };

  placePanel(m_aboutPanel);
  placeLabel(m_name, kLayout.name, m_bold);
  placeLabel(m_version, kLayout.version, m_small);
  const int iconSize = scaled(kLayout.image.width);
  HICON icon = static_cast<HICON>(LoadImageW(m_instance, MAKEINTRESOURCEW(kProgramIcon),
                                             IMAGE_ICON, iconSize, iconSize, 0));
  SendMessageW(m_image, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
  if (m_icon) DestroyIcon(m_icon);
  m_icon = icon;
  place(m_image, kLayout.image);
  placeLabel(m_description, kLayout.description, m_font, kLayout.descriptionWidth);
  placeLabel(m_latest, kLayout.latest, m_font);
  placeLabel(m_link, kLayout.link, m_linkHover ? m_underlined : m_font);
  placeLabel(m_rights, kLayout.rights, m_font);

  for (ConverterPage& page : m_converterPages) {
    if (!page.panel) continue;
    placePanel(page.panel);
    placeLabel(page.firstLabel, kLayout.firstLabel, m_font);
    placeLabel(page.secondLabel, kLayout.secondLabel, m_font);
    placeLabel(page.valueLabel, kLayout.valueLabel, m_font);
    placeLabel(page.resultLabel, kLayout.resultLabel, m_font);
    for (HWND control : {page.firstList, page.secondList, page.input, page.result, page.button}) {
      font(control, m_font);
    }
    place(page.firstList, kLayout.firstList);
    place(page.secondList, kLayout.secondList);
    // A closed drop-down list is as high as its selection field: that is
    // made as high as the layout says, and the open list shows its rows.
    for (HWND list : {page.firstList, page.secondList}) {
      RECT closed{};
      GetWindowRect(list, &closed);
      const int field = static_cast<int>(SendMessageW(list, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
      const int want = scaled(kLayout.firstList.height);
      SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
                   field + want - (closed.bottom - closed.top));
    }
    place(page.input, kLayout.input);
    place(page.spinner, kLayout.spinner);
    place(page.result, kLayout.result);
    place(page.button, kLayout.button);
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
  const bool contrast = HighContrast();
  m_panelColour = contrast ? GetSysColor(COLOR_WINDOW) : FromRgb(kLayout.panelColour);
  m_textColour = contrast ? GetSysColor(COLOR_WINDOWTEXT) : FromRgb(kLayout.textColour);
  if (m_panelBrush) DeleteObject(m_panelBrush);
  m_panelBrush = CreateSolidBrush(m_panelColour);
  if (m_window) InvalidateRect(m_window, nullptr, TRUE);
}

void TMainForm::showPage(int index) {
  if (static_cast<int>(SendMessageW(m_pages, TCM_GETCURSEL, 0, 0)) != index) {
    SendMessageW(m_pages, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
  HWND shown = index == 0 ? m_aboutPanel : m_converterPages.at(index - 1).panel;
  ShowWindow(shown, SW_SHOW);
  const HWND focus = GetFocus();
  const auto hide = [&](HWND panel) {
    if (panel == shown) return;
    // A control of a page going out of sight gives the focus to the tab row.
    if (focus && IsChild(panel, focus)) SetFocus(m_pages);
    ShowWindow(panel, SW_HIDE);
  };
  hide(m_aboutPanel);
  for (const ConverterPage& page : m_converterPages) hide(page.panel);
}

void TMainForm::switchPage(int delta) {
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
  if (current >= 1) PostMessageW(m_window, kComputeMessage, static_cast<WPARAM>(current - 1), 0);
}

void TMainForm::openOnConversion(int page, int first, int second, const std::string& input) {
  ConverterPage& shown = m_converterPages.at(page);
  showPage(page + 1);
  SendMessageW(shown.firstList, CB_SETCURSEL, static_cast<WPARAM>(first), 0);
  SendMessageW(shown.secondList, CB_SETCURSEL, static_cast<WPARAM>(second), 0);
  SetWindowTextW(shown.input, Wide(input).c_str());
  PostMessageW(m_window, kComputeMessage, static_cast<WPARAM>(page), 0);
}

bool TMainForm::openOnQuery(std::string_view utf8) {
  const std::optional<WindowConversion> conversion = WindowQuery(utf8);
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
  if (const std::optional<int> typed = ParseSpinnerText(Utf8(WindowText(page.input)), thousands)) {
    position = *typed;
  }
  const int next = std::clamp(position + delta * kLayout.spinnerStep, kLayout.spinnerMin,
                              kLayout.spinnerMax);
  SendMessageW(page.spinner, UDM_SETPOS32, 0, next);
  if (next == position) return;
  SetWindowTextW(page.input, Wide(FormatSpinnerNumber(next, thousands)).c_str());
}

bool TMainForm::typeAhead(HWND list, wchar_t typed) {
  // A key within the type-ahead time of the one before extends the prefix.
  const DWORD now = static_cast<DWORD>(GetMessageTime());
  const bool fresh = list != m_prefixList || now - m_lastKey >= static_cast<DWORD>(kLayout.typeAheadMs);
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
      if (static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0)) != i) {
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
    MessageBoxW(m_window, Wide(ErrorBoxText(report.error)).c_str(), Wide(kProgramTitle).c_str(),
                MB_OK | MB_ICONERROR | MB_APPLMODAL);
  }
}

void TMainForm::showException(std::exception_ptr error) {
  if (const std::optional<std::string> text = ErrorBoxMessage(error)) {
    MessageBoxW(m_window, Wide(*text).c_str(), Wide(kProgramTitle).c_str(),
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
  ShellExecuteW(m_window, L"open", Wide(build::kHomepage).c_str(), nullptr, nullptr, SW_SHOW);
}

void TMainForm::Label29MouseEnter(HWND Sender) {
  SendMessageW(Sender, WM_SETFONT, reinterpret_cast<WPARAM>(m_underlined), TRUE);
}

void TMainForm::Label29MouseLeave(HWND Sender) {
  SendMessageW(Sender, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), TRUE);
}

// ---- messages -----------------------------------------------------------------

LRESULT CALLBACK TMainForm::WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<TMainForm*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<TMainForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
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
  if (message == WM_NCCREATE) {
    auto* form = static_cast<TMainForm*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<TMainForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form) {
    try {
      // The pointer on the panel beside the link has left the link (Wine
      // does not always tell the link itself).
      if (message == WM_MOUSEMOVE && window == form->m_aboutPanel && form->m_linkHover) {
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
        if (id == ControlId(i, kButton) && HIWORD(w) == BN_CLICKED) {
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
      if (data->dwData != kHandOverData || data->cbData > 4 * 256 + 4) return FALSE;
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
      MessageBoxW(nullptr, Wide(*text).c_str(), Wide(kProgramTitle).c_str(),
                  MB_OK | MB_ICONERROR | MB_TASKMODAL);
    }
  }
  return 0;
}

}  // namespace welmiar::win
