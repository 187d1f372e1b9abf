// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives welmiar.exe from outside, as a user and a test tool would: through
// window messages that Windows carries between programs, and keys and clicks
// through SendInput once the window is in the foreground.  Every condition is
// polled with a deadline.
//
//   welmiar_driver <welmiar.exe> <folder>
//     runs every check; writes the conversions it made to
//     <folder>/conversions.txt ("value<TAB>from<TAB>to<TAB>result", UTF-8),
//     and screenshots as BMP files; prints "N passed, M failed".
//   welmiar_driver --argument <welmiar.exe> <value> <result>
//     starts welmiar.exe "<value> cal na cm" and checks that it shows
//     <result>: a new start under other regional settings.
//   welmiar_driver --screenshots <welmiar.exe> <folder> <suffix>
//     only the screenshots, for a run at another resolution.
//   welmiar_driver --startup <runs> <program.exe>...
//     the start-up benchmark: time to a painted window, peak working set,
//     the programs started in turns; the last is the one compared with.
//   welmiar_driver --record <file> <address>
//     the stand-in for the web browser: appends the address to the file.
#include <windows.h>
#include <commctrl.h>
#include <psapi.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <functional>
#include <string>
#include <vector>

#include "tables/pages.h"
#include "winapp/control_ids.h"
#include "winlocale/windows_text.h"

namespace {

using namespace welmiar::win;
using welmiar::layout::Role;
// Short names for the roles, which the checks pass to Program::control together with a page index.
constexpr Role kFirstList = Role::FirstUnitList;
constexpr Role kSecondList = Role::SecondUnitList;
constexpr Role kInput = Role::InputEdit;
constexpr Role kSpinner = Role::Spinner;
constexpr Role kResult = Role::ResultEdit;
constexpr Role kButton = Role::ComputeButton;

// Check is the one place that changes these two. The summary line prints both, and the exit status
// depends on g_failed.
int g_passed = 0;
int g_failed = 0;

// Counts and prints one result, and never stops the run: a caller that can't go on after a failure
// has to return by itself. The flush puts each line out at once, so the output shows how far a run
// came even if it hangs or is killed later.
void Check(bool ok, const std::string& what) {
  if (ok) {
    ++g_passed;
    std::printf("ok: %s\n", what.c_str());
  } else {
    ++g_failed;
    std::printf("FAILED: %s\n", what.c_str());
  }
  std::fflush(stdout);
}

// Polls `condition` every `step` milliseconds until it holds or the deadline
// passes.
bool WaitFor(const std::function<bool()>& condition, DWORD milliseconds = 10000, DWORD step = 10) {
  // The unsigned difference below stays right when the tick count wraps around to zero during the
  // wait.
  const DWORD start = GetTickCount();
  // The condition is tried before the first sleep, so one that already holds costs no time. It
  // runs again on each poll, and callers use that to store what they found, such as a window
  // handle.
  while (!condition()) {
    if (GetTickCount() - start > milliseconds) return false;
    Sleep(step);
  }
  return true;
}

// Sends WM_GETTEXT itself because GetWindowTextW doesn't fetch the text of a control in another
// process. Windows carries the buffer across. A program that hangs can't block the driver: after
// five seconds at most the buffer is still zeroed and the result is empty. Text beyond 1023
// characters is cut off.
std::wstring Text(HWND window) {
  wchar_t buffer[1024] = {};
  SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG,
                      5000, nullptr);
  return buffer;
}

// SendMessageW returns only when the program has handled the message, so the new text is in place
// before any key sent afterwards.
void SetText(HWND window, const std::wstring& text) {
  SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Reads the list as the program holds it, in its order. CB_GETLBTEXT takes no buffer size, so an
// entry must stay below 256 characters. An error from CB_GETCOUNT is -1 and gives an empty vector.
std::vector<std::wstring> Entries(HWND list) {
  std::vector<std::wstring> entries;
  const int count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    wchar_t buffer[256] = {};
    SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
    entries.emplace_back(buffer);
  }
  return entries;
}

// Returns -1 when nothing is selected, the same value a page description has for a start selection
// that names no entry.
int Selected(HWND list) {
  return static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0));
}

// ---- input ---------------------------------------------------------------------

void SendKeys(std::vector<std::pair<WORD, bool>> keys) {
  // All the events go out in one SendInput call, so no other keyboard input can slip in between a
  // modifier and its key.
  std::vector<INPUT> inputs;
  for (const auto& [key, down] : keys) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    // The arrow keys share their scan codes with the numeric keypad; the extended flag marks them
    // as the separate arrow keys.
    if (key == VK_UP || key == VK_DOWN) input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    inputs.push_back(input);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// `key` pressed with the modifiers held.
void Press(WORD key, std::vector<WORD> modifiers = {}) {
  // The modifiers go down in order and come up in reverse: Ctrl+Shift+Tab is Ctrl down, Shift
  // down, Tab down, Tab up, Shift up, Ctrl up. Each one is released here, so none is still held
  // when the next check types.
  std::vector<std::pair<WORD, bool>> keys;
  for (WORD modifier : modifiers) keys.emplace_back(modifier, true);
  keys.emplace_back(key, true);
  keys.emplace_back(key, false);
  for (auto i = modifiers.rbegin(); i != modifiers.rend(); ++i) keys.emplace_back(*i, false);
  SendKeys(keys);
}

// Absolute mouse input runs from 0 to 65535 over the primary screen, not in pixels. On a screen
// 1920 wide, pixel 959 becomes 959·65535/1919, rounded to 32750, and the last pixel, 1919, becomes
// 65535.
void MoveMouse(POINT at) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof(INPUT));
}

// The button events carry no position and act where the pointer is, so the move has to come first.
// The click reaches whatever window lies on top at that point.
void Click(POINT at) {
  MoveMouse(at);
  INPUT inputs[2]{};
  inputs[0].type = inputs[1].type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, inputs, sizeof(INPUT));
}

// A point of a window: `across` and `down` its width and height in from its
// top left corner.
POINT At(HWND window, double across = 0.5, double down = 0.5) {
  // Works in screen coordinates, as MoveMouse expects. In a window 100 pixels wide whose left edge
  // is at 200, an across of 0.25 gives x = 225.
  RECT box{};
  GetWindowRect(window, &box);
  return {box.left + static_cast<LONG>((box.right - box.left) * across),
          box.top + static_cast<LONG>((box.bottom - box.top) * down)};
}

// ---- the program under test --------------------------------------------------------

struct Program {
  // The process handle has to stay open until ExitCode has waited on it and read the status.
  PROCESS_INFORMATION process{};
  HWND main = nullptr;
  HWND tabs = nullptr;
  // The panel of the About tab, not a window of its own. It isn't among the panels below.
  HWND about = nullptr;
  std::vector<HWND> panels;  // the converter pages' panels, in tab order

  // Takes a page index from zero, which is one less than the index of the page's tab. GetDlgItem
  // searches direct children only, so the panel has to be the right one; panels.at throws for a
  // page that doesn't exist.
  HWND control(int page, Role role) const { return GetDlgItem(panels.at(page), ControlId(page, role)); }
  // The index of the selected tab, where 0 is the About tab: while converter page 0 is shown, this
  // returns 1.
  int page() const { return static_cast<int>(SendMessageW(tabs, TCM_GETCURSEL, 0, 0)); }
  // GetFocus knows only the calling thread's own windows, so the focus is read from the program's
  // thread. Without cbSize the call fails and the result stays null.
  HWND focus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(process.dwThreadId, &info);
    return info.hwndFocus;
  }
};

// A visible top-level window of the process that `match` takes, or nullptr.
HWND FindTopLevel(DWORD process, const std::function<bool(HWND)>& match) {
  // The callback captures nothing, so everything it needs travels through its one LPARAM. Holding
  // match by reference is fine because EnumWindows returns only after the last callback.
  struct Search {
    DWORD process;
    const std::function<bool(HWND)>& match;
    HWND found;
  } search{process, match, nullptr};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto* search = reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        // TRUE goes on to the next window and FALSE ends the search, so the first window that fits
        // is the one returned.
        if (owner != search->process || !IsWindowVisible(window) || !search->match(window)) {
          return TRUE;
        }
        search->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The whole class name must match, upper and lower case included. If the window is already gone,
// seen stays empty and no real name matches it.
bool HasClass(HWND window, const wchar_t* name) {
  wchar_t seen[64] = {};
  GetClassNameW(window, seen, 64);
  return std::wcscmp(seen, name) == 0;
}

// The window of a process, once it is there.
HWND FindWindowOf(DWORD process) {
  return FindTopLevel(process, [](HWND window) { return HasClass(window, kWindowClass); });
}

// Looks at every process and counts hidden windows too, so a second copy's window can't escape the
// count. A copy that was already running on the desktop before the test is counted as well.
int CountMainWindows() {
  int count = 0;
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        if (HasClass(window, kWindowClass)) ++*reinterpret_cast<int*>(data);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

// A message box of the process.
HWND FindBox(DWORD process) {
  // Message boxes are dialog windows, and "#32770" is the system's class for those. The result is
  // null while no box is open, so callers poll it.
  return FindTopLevel(process, [](HWND window) { return HasClass(window, L"#32770"); });
}

// The quotes keep a path with spaces together and make "1 km na m" a single argument, so the
// argument itself must hold no quotation marks. CreateProcessW may write into the command line,
// which is why it gets a writable string. On success the caller owns both handles in process.
bool Start(const std::wstring& exe, const std::wstring& argument, PROCESS_INFORMATION& process) {
  std::wstring command = L"\"" + exe + L"\"";
  if (!argument.empty()) command += L" \"" + argument + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  return CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process);
}

// Fills program in steps: the process, its visible main window, the tab row, then the panels. It
// returns false as soon as one of them doesn't come, and program is then only partly filled.
bool Launch(const std::wstring& exe, const std::wstring& argument, Program& program) {
  program = Program{};
  if (!Start(exe, argument, program.process)) return false;
  // The assignment inside the condition is intended: the poll that succeeds leaves the window in
  // program.main.
  if (!WaitFor([&] { return (program.main = FindWindowOf(program.process.dwProcessId)) != nullptr; },
               30000)) {
    return false;
  }
  program.tabs = GetDlgItem(program.main, kTabId);
  // The converter pages come right after the first picture.
  const auto found = [&] {
    // Each poll starts again from an empty list, so the last pass alone has to find every panel.
    program.panels.assign(welmiar::ConverterPages().size(), nullptr);
    for (HWND child = GetWindow(program.main, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      if (!HasClass(child, kPanelClass)) continue;
      // A panel is recognised by what it holds and not by its place among the children: the link
      // marks the About panel, and the first list of page i marks panels[i].
      if (GetDlgItem(child, kLinkId)) program.about = child;
      for (std::size_t i = 0; i < program.panels.size(); ++i) {
        if (GetDlgItem(child, ControlId(static_cast<int>(i), kFirstList))) program.panels[i] = child;
      }
    }
    return program.about && std::find(program.panels.begin(), program.panels.end(), nullptr) ==
                                program.panels.end();
  };
  return program.tabs && WaitFor(found);
}

// SendInput reaches whatever window is in the foreground, so the checks call this before they
// type. Windows may delay or refuse the change, which is why the outcome is polled and not
// assumed.
bool Foreground(const Program& program) {
  SetForegroundWindow(program.main);
  return WaitFor([&] { return GetForegroundWindow() == program.main; });
}

DWORD ExitCode(const Program& program, DWORD milliseconds = 10000) {
  // 9999 means that the process hadn't ended in time. The callers that check the status compare it
  // with 0, so that counts as a failure.
  if (WaitForSingleObject(program.process.hProcess, milliseconds) != WAIT_OBJECT_0) return 9999;
  DWORD code = 0;
  GetExitCodeProcess(program.process.hProcess, &code);
  return code;
}

// Shows tab `index` by Ctrl+Tab, with the focus on the tab row.
bool ShowTab(Program& program, int index) {
  // The count includes the About tab. It limits the presses to one round, so the loop ends even if
  // the tab wanted is never reached.
  const int count = static_cast<int>(SendMessageW(program.tabs, TCM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count && program.page() != index; ++i) {
    const int before = program.page();
    Press(VK_TAB, {VK_CONTROL});
    // Each step is waited for before the next press, as otherwise before would hold an old tab.
    // With eleven tabs, going from tab 10 to tab 1 passes (10 + 1) % 11 = 0. The way is always
    // forward, so going one tab back takes ten presses.
    if (!WaitFor([&] { return program.page() == (before + 1) % count; })) return false;
  }
  return program.page() == index;
}

// ---- screenshots -----------------------------------------------------------------------

bool SaveScreenshot(HWND window, const std::wstring& path) {
  RECT box{};
  GetWindowRect(window, &box);
  const int width = box.right - box.left, height = box.bottom - box.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  // Copies from the screen and not from the window, so the window has to be uncovered and fully
  // painted by now.
  BitBlt(memory, 0, 0, width, height, screen, box.left, box.top, SRCCOPY);
  // GetDIBits requires that the bitmap isn't selected into a device context.
  SelectObject(memory, old);
  // The positive height asks for rows from bottom to top, the usual order in a BMP file, so the
  // pixels can be written as they come.
  BITMAPINFOHEADER header{sizeof(header), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  // BMP rows are padded to a multiple of four bytes: 621 pixels take 1863 bytes and are stored in
  // 1864.
  const int stride = ((width * 3 + 3) / 4) * 4;
  std::vector<unsigned char> pixels(static_cast<std::size_t>(stride) * height);
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(),
            reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(header) + pixels.size()),
                        0, 0, sizeof(BITMAPFILEHEADER) + sizeof(header)};
  FILE* out = _wfopen(path.c_str(), L"wb");
  if (!out) return false;
  std::fwrite(&file, sizeof(file), 1, out);
  std::fwrite(&header, sizeof(header), 1, out);
  std::fwrite(pixels.data(), 1, pixels.size(), out);
  // fclose writes out what is still buffered, so its result belongs to whether the file was saved.
  return std::fclose(out) == 0;
}

// The window's pixels on the screen, every `step`th in each direction.
std::vector<COLORREF> Pixels(HWND window, int step = 1) {
  RECT box{};
  GetWindowRect(window, &box);
  std::vector<COLORREF> seen;
  HDC screen = GetDC(nullptr);
  for (LONG y = box.top; y < box.bottom; y += step) {
    // GetPixel is slow when called point by point; with a step of 4 only about one pixel in
    // sixteen is read. Like a screenshot, this sees whatever covers the window.
    for (LONG x = box.left; x < box.right; x += step) seen.push_back(GetPixel(screen, x, y));
  }
  ReleaseDC(nullptr, screen);
  return seen;
}

// The window looks finished: the program has handled what it was sent, and
// its picture stays the same over a few polls.
bool Painted(const Program& program) {
  DWORD_PTR answer = 0;
  // WM_NULL does nothing, but it is answered only when the program's thread gets to it, so work
  // that thread is busy with is over by then.
  SendMessageTimeoutW(program.main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer);
  std::vector<COLORREF> last = Pixels(program.main, 4);
  int steady = 0;
  return WaitFor([&] {
    std::vector<COLORREF> now = Pixels(program.main, 4);
    // A changed picture sets the count back to zero. With a first picture A, the polls A, B, B, B,
    // B count 1, 0, 1, 2, 3, so four equal pictures in a row are needed.
    steady = now == last ? steady + 1 : 0;
    last = std::move(now);
    return steady >= 3;
  });
}

// Each picture waits for Painted, so that no half-drawn page is saved. The suffix keeps the files
// of runs at different resolutions apart. Afterwards the Length page is the one shown.
void Screenshots(Program& program, const std::wstring& folder, const std::wstring& suffix) {
  Foreground(program);
  ShowTab(program, 0);
  Painted(program);
  Check(SaveScreenshot(program.main, folder + L"\\about" + suffix + L".bmp"), "screenshot of the About tab");
  ShowTab(program, 1);
  Painted(program);
  Check(SaveScreenshot(program.main, folder + L"\\length" + suffix + L".bmp"), "screenshot of the Length page");
}

// ---- the checks --------------------------------------------------------------------------

std::string Describe(HWND window) {
  // Class name and control number, so that the message about the Tab order tells where the focus
  // really went.
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return welmiar::Utf8FromWide(name) + " " + std::to_string(GetDlgCtrlID(window));
}

// Has to run before every other check on this window, since the later ones change the selections,
// the texts and the tab shown.
void CheckStart(Program& program) {
  Check(Text(program.main) == L"Welmiar", "the window's title is \"Welmiar\"");
  const LONG style = GetWindowLongW(program.main, GWL_STYLE);
  Check((style & WS_SYSMENU) && (style & WS_MINIMIZEBOX) && !(style & WS_MAXIMIZEBOX) &&
            !(style & WS_THICKFRAME),
        "system menu, minimise and close; no maximise, fixed size");
  RECT client{};
  GetClientRect(program.main, &client);
  Check(client.right == 620 && client.bottom == 220,
        "client area " + std::to_string(client.right) + " x " + std::to_string(client.bottom));
  RECT outer{};
  GetWindowRect(program.main, &outer);
  const int desktopWidth = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  const int desktopHeight = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  // The virtual screen spans all monitors and its origin need not be zero, so the origin is added.
  // On a desktop 1920 wide that starts at 0, a window 626 wide must have its left edge at (1920 −
  // 626) / 2 = 647.
  Check(outer.left == GetSystemMetrics(SM_XVIRTUALSCREEN) + (desktopWidth - (outer.right - outer.left)) / 2 &&
            outer.top == GetSystemMetrics(SM_YVIRTUALSCREEN) + (desktopHeight - (outer.bottom - outer.top)) / 2,
        "centred on the desktop");
  Check(program.page() == 0, "the About tab is shown at start");
  // The focus may arrive a little after the window is visible, so it is polled.
  Check(WaitFor([&] { return program.focus() == program.tabs; }), "the tab row has the focus");
  // A tab control whose tabs don't fit shows an up-down child to scroll them. If there is no such
  // child, the handle is null, IsWindowVisible gives false and the check holds.
  Check(SendMessageW(program.tabs, TCM_GETITEMCOUNT, 0, 0) == 11 &&
            !IsWindowVisible(FindWindowExW(program.tabs, nullptr, UPDOWN_CLASSW, nullptr)),
        "eleven tabs on the row, no scroll arrows");
  // Begins with the About panel's own visibility and stays true only while each converter panel is
  // hidden.
  bool hidden = IsWindowVisible(program.about);
  for (HWND panel : program.panels) hidden = hidden && !IsWindowVisible(panel);
  Check(IsWindowVisible(program.about) && hidden, "only the About tab's panel is shown");

  // Every page's lists, as built from its description, with the start
  // selections, "1" in the input edit and an empty result.
  const auto pages = welmiar::ConverterPages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const int page = static_cast<int>(i);
    std::vector<std::wstring> want;
    for (const char* entry : pages[i].entries()) want.push_back(welmiar::WideFromUtf8(entry));
    HWND first = program.control(page, kFirstList), second = program.control(page, kSecondList);
    Check(Entries(first) == want && Entries(second) == want &&
              Selected(first) == pages[i].firstStartIndex && Selected(second) == pages[i].secondStartIndex &&
              Text(program.control(page, kInput)) == L"1" && Text(program.control(page, kResult)).empty(),
          std::string("start state of ") + pages[i].caption());
    const LONG listStyle = GetWindowLongW(first, GWL_STYLE);
    const LONG resultStyle = GetWindowLongW(program.control(page, kResult), GWL_STYLE);
    // The low two bits of the style are one number for the kind of combo box, and CBS_DROPDOWNLIST
    // is 3, so both bits are compared; testing a single bit would let other kinds through. The
    // lists must be unsorted because the driver selects units by their index in the page
    // description.
    Check((listStyle & 3) == CBS_DROPDOWNLIST && !(listStyle & CBS_SORT) && (resultStyle & ES_READONLY),
          std::string("selection-only unsorted lists, read-only result on ") + pages[i].caption());
  }
}

void CheckTabs(Program& program) {
  Foreground(program);
  ShowTab(program, 0);
  // Tab 1 belongs to panels[0], hence the tab - 1 throughout. All the panels are looked at in one
  // poll, so a moment in which the old and the new page are both visible doesn't end the wait.
  for (int tab = 1; tab <= 10; ++tab) {
    Press(VK_TAB, {VK_CONTROL});
    Check(WaitFor([&] {
            bool alone = program.page() == tab && IsWindowVisible(program.panels[tab - 1]) &&
                         !IsWindowVisible(program.about);
            for (int other = 0; other < 10; ++other) {
              if (other != tab - 1) alone = alone && !IsWindowVisible(program.panels[other]);
            }
            return alone;
          }),
          "Ctrl+Tab shows tab " + std::to_string(tab) + " alone");
  }
  Press(VK_TAB, {VK_CONTROL});
  Check(WaitFor([&] { return program.page() == 0; }), "Ctrl+Tab wraps from the last tab to the first");
  Press(VK_TAB, {VK_CONTROL, VK_SHIFT});
  Check(WaitFor([&] { return program.page() == 10; }), "Ctrl+Shift+Tab wraps from the first tab to the last");
  Press(VK_TAB, {VK_CONTROL});
  WaitFor([&] { return program.page() == 0; });
}

// A conversion typed into a page, computed by Enter.
std::wstring Convert(Program& program, int page, int first, int second, const std::wstring& value) {
  // Besides showing the page, this brings the keyboard to the program's tab row when a tab change
  // is needed, and Enter converts from there.
  ShowTab(program, page + 1);
  // Setting the selection by message sends no change notice to the list's parent, so the
  // conversion has to read the lists when it runs.
  SendMessageW(program.control(page, kFirstList), CB_SETCURSEL, static_cast<WPARAM>(first), 0);
  SendMessageW(program.control(page, kSecondList), CB_SETCURSEL, static_cast<WPARAM>(second), 0);
  SetText(program.control(page, kInput), value);
  HWND result = program.control(page, kResult);
  // Emptied first, so that a text found later comes from this Enter and not from an earlier
  // conversion.
  SetText(result, L"");
  Press(VK_RETURN);
  // If nothing appears before the deadline, the empty text is returned and the caller counts it as
  // a failure.
  WaitFor([&] { return !Text(result).empty(); });
  return Text(result);
}

void CheckConversions(Program& program, const std::wstring& folder) {
  Foreground(program);
  FILE* out = _wfopen((folder + L"\\conversions.txt").c_str(), L"wb");
  const auto pages = welmiar::ConverterPages();
  // Written with a decimal comma: a full stop would open the comma notice, which CheckBoxes
  // covers. One value goes with each pair below, by the same index k.
  const std::vector<std::wstring> values = {L"2,5", L"1234567,891", L"1E-5"};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const int page = static_cast<int>(i);
    const int last = static_cast<int>(pages[i].entries().size()) - 1;
    // From the first entry to the last, back again, and from the second entry to itself. A unit
    // paired with itself has no row in the conversion table, so the last pair goes another way
    // than the first two. With three entries that is 0 to 2, 2 to 0 and 1 to 1.
    const std::vector<std::pair<int, int>> pairs = {{0, last}, {last, 0}, {1, 1}};
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      const auto [first, second] = pairs[k];
      const std::wstring result = Convert(program, page, first, second, values[k]);
      // Only the presence of a result is checked here; its value goes to the file.
      Check(!result.empty(), "a conversion on " + std::string(pages[i].caption()));
      if (out) {
        std::fprintf(out, "%s\t%s\t%s\t%s\n", welmiar::Utf8FromWide(values[k]).c_str(), pages[i].entries()[first],
                     pages[i].entries()[second], welmiar::Utf8FromWide(result).c_str());
      }
    }
  }
  if (out) std::fclose(out);
}

void CheckEnter(Program& program) {
  Foreground(program);
  ShowTab(program, 1);
  HWND first = program.control(0, kFirstList), result = program.control(0, kResult);
  // The lists are set by index, so these numbers follow the order of the Length entries: 4 is metr
  // and 0 is cal.
  SendMessageW(first, CB_SETCURSEL, 4, 0);  // metr
  SendMessageW(program.control(0, kSecondList), CB_SETCURSEL, 0, 0);  // cal
  SetText(program.control(0, kInput), L"1");
  // Enter with a modifier does nothing.  The keys are handled in order, and
  // a conversion Enter asks for runs before the next key, so once Ctrl+Tab
  // has shown the next page, the result shows whether Enter converted.
  const std::vector<std::pair<WORD, const char*>> modifiers = {
      {VK_SHIFT, "Shift"}, {VK_CONTROL, "Ctrl"}, {VK_MENU, "Alt"}};
  for (const auto& [modifier, name] : modifiers) {
    // Emptied before each modifier, so that a conversion caused by one can't be blamed on the
    // next.
    SetText(result, L"");
    Press(VK_RETURN, {modifier});
    Press(VK_TAB, {VK_CONTROL});
    Check(WaitFor([&] { return program.page() == 2; }) && Text(result).empty(),
          std::string(name) + "+Enter converts nothing");
    Press(VK_TAB, {VK_CONTROL, VK_SHIFT});
    WaitFor([&] { return program.page() == 1; });
  }
  Press(VK_RETURN);
  // An inch is 0.0254 m, so a metre is 1 / 0.0254 = 39.37007874015748 inches, which the program
  // shows with 15 significant digits and a decimal comma.
  Check(WaitFor([&] { return Text(result) == L"39,3700787401575"; }), "Enter on the tab row converts: 1 metr = 39,3700787401575 cal");

  // An open list: Enter only closes it.
  SetText(result, L"");
  // From the tab row, Tab goes to the first list of the page.
  Press(VK_TAB);
  WaitFor([&] { return program.focus() == first; });
  Press(VK_DOWN, {VK_MENU});
  // The opening is recorded and checked further down together with the closing. Without it, a list
  // that never opened would look like one that Enter had closed.
  const bool opened = WaitFor([&] { return SendMessageW(first, CB_GETDROPPEDSTATE, 0, 0) != 0; });
  Press(VK_RETURN);
  const bool closed = WaitFor([&] { return SendMessageW(first, CB_GETDROPPEDSTATE, 0, 0) == 0; });
  // Going to the next page shows that Enter has been dealt with; only then does the empty result
  // mean that nothing was converted.
  Press(VK_TAB, {VK_CONTROL});
  Check(opened && closed && WaitFor([&] { return program.page() == 2; }) && Text(result).empty(),
        "with a list open Enter closes it and converts nothing");
  Press(VK_TAB, {VK_CONTROL, VK_SHIFT});
  WaitFor([&] { return program.page() == 1; });

  // Escape closes an open list and does nothing else.
  Press(VK_TAB);
  WaitFor([&] { return program.focus() == first; });
  Press(VK_DOWN, {VK_MENU});
  WaitFor([&] { return SendMessageW(first, CB_GETDROPPEDSTATE, 0, 0) != 0; });
  Press(VK_ESCAPE);
  Check(WaitFor([&] { return SendMessageW(first, CB_GETDROPPEDSTATE, 0, 0) == 0; }),
        "Escape closes an open list");
  // The first Escape closed the list. This second one meets no open list, and the window must stay
  // open and the result empty.
  Press(VK_ESCAPE);
  Press(VK_TAB, {VK_CONTROL});
  Check(WaitFor([&] { return program.page() == 2; }) && IsWindowVisible(program.main) &&
            Text(result).empty(),
        "Escape on a page changes nothing");
  Press(VK_TAB, {VK_CONTROL, VK_SHIFT});
  WaitFor([&] { return program.page() == 1; });

  // Enter on the About tab does nothing.
  ShowTab(program, 0);
  Press(VK_RETURN);
  Press(VK_TAB, {VK_CONTROL});
  // The result looked at is that of the Length page, still empty since the checks with the open
  // list, so a conversion started from the About tab would show up in it.
  Check(WaitFor([&] { return program.page() == 1; }) && Text(result).empty(), "Enter on the About tab does nothing");
}

// Letters typed into a list choose the first entry they begin, as long as
// each comes within half a second of the one before.
void CheckTypeAhead(Program& program) {
  Foreground(program);
  ShowTab(program, 1);
  HWND first = program.control(0, kFirstList);
  Press(VK_TAB);
  WaitFor([&] { return program.focus() == first; });
  // The pause is what is tested: it is waited out (Wine stamps each key
  // with the time it arrives, whatever time it is sent with).
  const auto pause = [] { Sleep(600); };
  const auto type = [&](const char* letters, bool pauses) {
    for (const char* c = letters; *c; ++c) {
      if (pauses && c != letters) pause();
      // The virtual key code of a letter is the code of its capital, so this types plain letters
      // from a to z only.
      const WORD key = static_cast<WORD>(std::toupper(static_cast<unsigned char>(*c)));
      SendKeys({{key, true}, {key, false}});
    }
  };
  struct Case {
    const char* typed;
    bool pauses;
    const wchar_t* chosen;
  };
  // "mi" begins both "mila lądowa" and "milimetr", and the one listed first wins; "mili" fits only
  // "milimetr". In "ms" with a pause, the "s" starts afresh and finds "stopa", as no entry begins
  // with "ms". "c" takes "cal", which stands before "centymetr".
  for (const Case& c : {Case{"mi", false, L"mila lądowa"}, Case{"mili", false, L"milimetr"},
                        Case{"ms", true, L"stopa"}, Case{"c", false, L"cal"}}) {
    // Waits before each case too, or its first letter would be added to the word of the case
    // before.
    pause();
    type(c.typed, c.pauses);
    Check(WaitFor([&] { return Text(first) == c.chosen; }),
          std::string("typing \"") + c.typed + "\" " + (c.pauses ? "with pauses " : "") +
              "chooses " + welmiar::Utf8FromWide(c.chosen));
  }
  // Puts "metr" back in the first list, then returns the focus to the tab row, from where the next
  // check counts its Tab presses.
  SendMessageW(first, CB_SETCURSEL, 4, 0);
  Press(VK_TAB, {VK_SHIFT});
  WaitFor([&] { return program.focus() == program.tabs; });
}

void CheckTabOrder(Program& program) {
  Foreground(program);
  ShowTab(program, 1);
  WaitFor([&] { return program.focus() == program.tabs; });
  // Three characters, so that a fully selected text runs from 0 to 3 and differs from a caret
  // merely placed at one end.
  SetText(program.control(0, kInput), L"123");
  const std::vector<HWND> order = {program.control(0, kFirstList), program.control(0, kSecondList),
                                   program.control(0, kInput), program.control(0, kResult),
                                   program.control(0, kButton), program.tabs};
  std::string seen;
  bool right = true;
  for (HWND want : order) {
    Press(VK_TAB);
    const bool reached = WaitFor([&] { return program.focus() == want; }, 3000);
    seen += Describe(program.focus()) + "; ";
    // A wrong stop doesn't end the walk: the message then lists the whole path that the focus
    // took.
    right = right && reached;
    if (want == program.control(0, kInput)) {
      // The start and end of the selection are read from the two halves of the return value, which
      // is enough for so short a text, and no pointers have to be passed to the other process.
      const DWORD selection = static_cast<DWORD>(SendMessageW(want, EM_GETSEL, 0, 0));
      Check(LOWORD(selection) == 0 && HIWORD(selection) == 3, "Tab into the input edit selects its whole text");
    }
  }
  Check(right, "Tab order: lists, input, result, button, tab row (" + seen + ")");
  Press(VK_TAB, {VK_SHIFT});
  Check(WaitFor([&] { return program.focus() == program.control(0, kButton); }),
        "Shift+Tab from the tab row goes to the compute button");
  Press(VK_TAB);
  WaitFor([&] { return program.focus() == program.tabs; });
  ShowTab(program, 0);
  Press(VK_TAB);
  // The Tab before this has no visible effect to wait for. Once Ctrl+Tab has changed the page,
  // that Tab has been handled as well.
  Press(VK_TAB, {VK_CONTROL});
  Check(WaitFor([&] { return program.page() == 1; }) && program.focus() == program.tabs,
        "on the About tab Tab leaves the focus on the tab row");
}

void CheckSpinner(Program& program) {
  Foreground(program);
  ShowTab(program, 1);
  HWND input = program.control(0, kInput);
  wchar_t thousands[8] = {};
  // The separator is read from the user's settings, so the expected text follows them. The driver
  // and the program run under the same ones.
  GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STHOUSAND, thousands, 8);
  // Three presses from the tab row: first list, second list, input edit.
  Press(VK_TAB);
  Press(VK_TAB);
  Press(VK_TAB);
  WaitFor([&] { return program.focus() == input; });
  SetText(input, L"1");
  Press(VK_UP);
  Check(WaitFor([&] { return Text(input) == L"2"; }), "the Up key turns \"1\" into \"2\"");
  SetText(input, L"999");
  Press(VK_UP);
  const std::wstring grouped = std::wstring(L"1") + thousands + L"000";
  Check(WaitFor([&] { return Text(input) == grouped; }),
        "999 up is 1000 with the thousands separator of the settings (U+" +
            std::to_string(static_cast<unsigned>(thousands[0])) + ")");
  SetText(input, L"0");
  // Down alone would leave "0" and give nothing to wait for, so Up follows. If Down had gone to
  // -1, Up would give 0 and not 1.
  Press(VK_DOWN);
  Press(VK_UP);
  Check(WaitFor([&] { return Text(input) == L"1"; }), "at 0 the lower arrow changes nothing");
  SetText(input, std::wstring(L"32") + thousands + L"767");
  // The same idea at the top: if Up had gone past 32767, Down would come back to 32767 and not to
  // 32766.
  Press(VK_UP);
  Press(VK_DOWN);
  Check(WaitFor([&] { return Text(input) == std::wstring(L"32") + thousands + L"766"; }),
        "at 32767 the upper arrow changes nothing");
  SetText(input, L"41");
  // A quarter of the way down the spinner lies in the middle of its upper arrow.
  Click(At(program.control(0, kSpinner), 0.5, 0.25));
  Check(WaitFor([&] { return Text(input) == L"42"; }), "a click on the upper arrow steps once");
  Press(VK_TAB);
  WaitFor([&] { return program.focus() == program.control(0, kResult); });
}

void CheckBoxes(Program& program) {
  Foreground(program);
  ShowTab(program, 1);
  HWND result = program.control(0, kResult);
  SendMessageW(program.control(0, kFirstList), CB_SETCURSEL, 0, 0);   // cal
  SendMessageW(program.control(0, kSecondList), CB_SETCURSEL, 1, 0);  // centymetr
  // The full stop is what brings the comma notice.
  SetText(program.control(0, kInput), L"2.5");
  SetText(result, L"");
  Press(VK_RETURN);
  HWND box = nullptr;
  Check(WaitFor([&] { return (box = FindBox(program.process.dwProcessId)) != nullptr; }), "the comma notice opens");
  if (box) {
    Check(Text(box) == L"Welmiar" && Text(GetDlgItem(box, 0xFFFF)) == L"Proszę używać przecinka zamiast kropki :)",
          "the comma notice's caption and text");
    // A message box disables only its owner, so one without an owner leaves the main window
    // usable, which the next checks try out.
    Check(GetWindow(box, GW_OWNER) == nullptr && IsWindowEnabled(program.main),
          "the comma notice has no owner and the window stays enabled");
    // The window takes keys while the notice is open.
    Foreground(program);
    Press(VK_TAB, {VK_CONTROL});
    Check(WaitFor([&] { return program.page() == 2; }), "Ctrl+Tab works while the comma notice is open");
    Press(VK_TAB, {VK_CONTROL, VK_SHIFT});
    WaitFor([&] { return program.page() == 1; });
    // Has the same effect as pressing OK. It is posted and not sent, so the driver goes on at once
    // and can watch the box disappear.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    Check(WaitFor([&] { return !IsWindow(box); }) && Text(result).empty(),
          "after the notice \"2.5\" is no number: the result stays empty");
  }

  SendMessageW(program.control(0, kFirstList), CB_SETCURSEL, 4, 0);
  SendMessageW(program.control(0, kSecondList), CB_SETCURSEL, 4, 0);
  SetText(program.control(0, kInput), L"abc");
  // Keys go to the foreground window, and closing the notice may have put another one there.
  Foreground(program);
  Press(VK_RETURN);
  box = nullptr;
  Check(WaitFor([&] { return (box = FindBox(program.process.dwProcessId)) != nullptr; }), "the error box opens");
  if (box) {
    Check(Text(box) == L"Welmiar" &&
              Text(GetDlgItem(box, 0xFFFF)) == L"Could not convert variant of type (String) into type (Double)",
          "the error box's caption and text, without a full stop after \")\"");
    // The opposite of the comma notice: this box belongs to the main window and keeps it disabled
    // until it is closed.
    Check(GetWindow(box, GW_OWNER) == program.main && !IsWindowEnabled(program.main),
          "the error box is modal: the window is disabled");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    Check(WaitFor([&] { return !IsWindow(box) && IsWindowEnabled(program.main); }) && Text(result).empty(),
          "after the error box the window is enabled again and the result unchanged");
  }
  // Leaves a valid number in the input edit in place of "abc" for the checks that follow.
  SetText(program.control(0, kInput), L"1");
}

void CheckLink(Program& program, const std::wstring& record) {
  Foreground(program);
  ShowTab(program, 0);
  HWND link = GetDlgItem(program.about, kLinkId);
  Check(Text(link) == welmiar::WideFromUtf8(welmiar::layout::kWebAddress), "the link shows the web address");
  // The link's pixels: underlined under the pointer, as at rest once it has left.
  const auto pixels = [&] { return Pixels(link); };
  // The picture at rest has to be final: every later comparison is made against it.
  Painted(program);
  const std::vector<COLORREF> rest = pixels();
  MoveMouse(At(link));
  Check(WaitFor([&] { return pixels() != rest; }), "the link is underlined under the pointer");
  // A point near the lower right corner of the same panel, which has to lie outside the link.
  MoveMouse(At(program.about, 0.9, 0.9));
  Check(WaitFor([&] { return pixels() == rest; }), "the link is regular again once the pointer leaves");
  // Windows ends the tracking of a leaving pointer with each leave it reports. A program that
  // asked for it just once would pass the first visit and stay underlined after this one.
  MoveMouse(At(link));
  WaitFor([&] { return pixels() != rest; });
  MoveMouse(At(program.about, 0.9, 0.9));
  Check(WaitFor([&] { return pixels() == rest; }), "and so again after a second visit");
  DeleteFileW(record.c_str());
  Click(At(link));
  std::string seen;
  Check(WaitFor([&] {
          FILE* in = _wfopen(record.c_str(), L"rb");
          // The click only sets things going: the program opens the address, Windows starts this
          // driver with --record, and that process writes the file. Until it is there, the poll
          // simply tries again.
          if (!in) return false;
          char line[512] = {};
          const bool got = std::fgets(line, sizeof line, in) != nullptr;
          std::fclose(in);
          seen = line;
          while (!seen.empty() && (seen.back() == '\n' || seen.back() == '\r')) seen.pop_back();
          return got;
        }) && seen == welmiar::layout::kHomepage,
        "a click hands the browser " + seen);
}

void CheckSecondStart(Program& program, const std::wstring& exe) {
  // Minimised on purpose, so that restoring the window can be seen as an effect of the second
  // start.
  ShowWindow(program.main, SW_MINIMIZE);
  WaitFor([&] { return IsIconic(program.main) != 0; });
  PROCESS_INFORMATION second{};
  const DWORD start = GetTickCount();
  const bool started = Start(exe, L"1 km na m", second);
  DWORD code = 9999;
  // The second process should hand its argument to the open window and end by itself. If it
  // doesn't start or doesn't end in time, code keeps 9999 and the check fails.
  if (started && WaitForSingleObject(second.hProcess, 20000) == WAIT_OBJECT_0) {
    GetExitCodeProcess(second.hProcess, &code);
  }
  Check(code == 0, "a second start ends with status 0 after " + std::to_string(GetTickCount() - start) + " ms");
  Check(WaitFor([&] { return !IsIconic(program.main); }) && CountMainWindows() == 1,
        "the open window is restored; there is still one window");
  Check(WaitFor([&] { return GetForegroundWindow() == program.main; }), "the open window comes forward");
  HWND result = program.control(0, kResult);
  // "1 km na m" has to arrive whole: the Length page is shown, the short names have selected
  // "kilometr" and "metr", and the result is 1000.
  Check(WaitFor([&] { return Text(result) == L"1000"; }) && program.page() == 1 &&
            Text(program.control(0, kFirstList)) == L"kilometr" && Text(program.control(0, kSecondList)) == L"metr",
        "it shows the handed-over conversion: 1 kilometr = 1000 metr");
}

void CheckVersionRecord(const std::wstring& exe) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &ignored);
  std::vector<unsigned char> data(size);
  // A size of zero means that there is no version record. Returning here matters because
  // everything below looks inside data.
  if (size == 0 || !GetFileVersionInfoW(exe.c_str(), 0, size, data.data())) {
    Check(false, "the program file has a version record");
    return;
  }
  // The pointers that VerQueryValueW gives back point into data and are valid only as long as it
  // is; one that stays null means that the value wasn't found.
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length);
  // MAKELONG takes the low word first, so the numbers look swapped: MAKELONG(9, 0) is 0.9 and
  // MAKELONG(0, 5) is 5.0, together 0.9.5.0.
  Check(fixed && fixed->dwFileVersionMS == MAKELONG(9, 0) && fixed->dwFileVersionLS == MAKELONG(0, 5),
        "file version 0.9.5.0");
  WORD* translation = nullptr;
  VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length);
  Check(translation && length >= 4 && translation[0] == 0x0415 && translation[1] == 1250,
        "language Polish, code page 1250");
  for (const wchar_t* field : {L"CompanyName", L"FileDescription", L"ProductName"}) {
    wchar_t* text = nullptr;
    // The texts are stored under the same language and code page as checked above, here in
    // hexadecimal: 0415 for the language and 04E2, which is 1250.
    VerQueryValueW(data.data(), (std::wstring(L"\\StringFileInfo\\041504E2\\") + field).c_str(),
                   reinterpret_cast<void**>(&text), &length);
    Check(text && std::wcsstr(text, L"Welmiar"), welmiar::Utf8FromWide(field) + " names the project");
  }
}

// The conversion given as the argument, written with the decimal separator
// of the settings: the Length page with "cal" and "centymetr".
void CheckArgument(const std::wstring& exe, const std::wstring& value, const std::wstring& result) {
  Program program;
  const std::wstring query = value + L" cal na cm";
  if (!Launch(exe, query, program)) {
    Check(false, "welmiar.exe \"" + welmiar::Utf8FromWide(query) + "\" opens its window");
    return;
  }
  // A full stop in the value brings the comma notice first, whatever the
  // separator: it is closed as it comes.
  Check(WaitFor([&] {
          // The box is looked for on each poll because the result can't appear before the notice
          // is closed.
          if (HWND box = FindBox(program.process.dwProcessId)) PostMessageW(box, WM_COMMAND, IDOK, 0);
          return Text(program.control(0, kResult)) == result;
        }) && program.page() == 1 &&
            Text(program.control(0, kInput)) == value && Text(program.control(0, kFirstList)) == L"cal" &&
            Text(program.control(0, kSecondList)) == L"centymetr",
        "welmiar.exe \"" + welmiar::Utf8FromWide(query) + "\" opens on " + welmiar::Utf8FromWide(value) + " cal = " + welmiar::Utf8FromWide(result) + " centymetr");
  PostMessageW(program.main, WM_CLOSE, 0, 0);
  Check(ExitCode(program) == 0, "and ends with status 0 when closed");
}

// The stand-in for the web browser: https addresses open it.
void RegisterBrowser(const std::wstring& driver, const std::wstring& record) {
  // The quotes keep paths with spaces together, and Windows puts the address in place of %1. The
  // command comes back to this driver's --record mode, which writes the file that CheckLink reads.
  const std::wstring command = L"\"" + driver + L"\" --record \"" + record + L"\" \"%1\"";
  HKEY key = nullptr;
  // The key holds for the whole machine, so the driver needs the right to write there. Without it
  // nothing is registered and nothing is reported here.
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Classes\\https\\shell\\open\\command", 0,
                      nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) == ERROR_SUCCESS) {
    RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                   static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
  }
}

// One window serves all the checks up to CheckSecondStart, so they depend on their order and on
// the state each leaves behind. If that window doesn't open, none of them can run and the status
// is 1.
int RunChecks(const std::wstring& exe, const std::wstring& folder) {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  const std::wstring record = folder + L"\\browser.txt";
  RegisterBrowser(self, record);
  CheckVersionRecord(exe);

  Program program;
  if (!Launch(exe, L"", program)) {
    Check(false, "welmiar.exe opens its window");
    return 1;
  }
  CheckStart(program);
  Screenshots(program, folder, L"-96dpi");
  CheckTabs(program);
  CheckConversions(program, folder);
  CheckEnter(program);
  CheckTabOrder(program);
  CheckTypeAhead(program);
  CheckSpinner(program);
  CheckBoxes(program);
  CheckLink(program, record);
  CheckSecondStart(program, exe);
  PostMessageW(program.main, WM_CLOSE, 0, 0);
  Check(ExitCode(program) == 0, "closing the window ends the program with status 0");

  // Only after the first window is closed: while it is open, a new start would hand its argument
  // over and end instead of opening a window. 2.5 inches are 2.5 · 2.54 = 6.35 cm.
  CheckArgument(exe, L"2,5", L"6,35");
  std::printf("%d passed, %d failed\n", g_passed, g_failed);
  return g_failed == 0 ? 0 : 1;
}

// ---- start-up ------------------------------------------------------------------------

// Any visible window of the process that no other window owns.
HWND AnyWindowOf(DWORD process) {
  // Asks for no window class, so the benchmark can also time programs other than Welmiar.
  return FindTopLevel(process, [](HWND window) { return !GetWindow(window, GW_OWNER); });
}

// Nothing of the window is left to paint: neither it nor a child has an
// update region.
bool NothingToPaint(HWND window) {
  // With no rectangle to fill and FALSE for erasing, the call only asks and leaves the window's
  // painting state as it is.
  if (GetUpdateRect(window, nullptr, FALSE)) return false;
  BOOL clean = TRUE;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM data) -> BOOL {
        // Hidden children are passed over: they aren't painted, so waiting for them would prove
        // nothing. EnumChildWindows also visits the children of children.
        if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE)) {
          *reinterpret_cast<BOOL*>(data) = FALSE;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&clean));
  return clean;
}

// times holds the counted starts only, in milliseconds, and is sorted before anything is printed.
// peak is in bytes and is the highest of those starts.
struct StartupFigure {
  std::wstring exe;
  std::vector<double> times;
  SIZE_T peak = 0;
};

// How often a start is looked at: at every 10 ms the times came in steps of
// 11 ms (the sleep and the look), which moved a median by 7 % at a time;
// looking every millisecond would load Wine's server, which the program
// started needs, more for a window of many controls than for one of few.
constexpr DWORD kStartupPoll = 2;

// One start of `exe`: the time from CreateProcess to a window that is visible
// with nothing left to paint, and the peak working set by then.  False when
// no such window comes.
bool TimeStart(StartupFigure& figure, bool counted) {
  LARGE_INTEGER frequency, begin, end;
  QueryPerformanceFrequency(&frequency);
  // The clock starts before the process is created, so loading the program is part of the time.
  QueryPerformanceCounter(&begin);
  PROCESS_INFORMATION process{};
  if (!Start(figure.exe, L"", process)) return false;
  HWND window = nullptr;
  const bool shown = WaitFor([&] {
    // Once found, the window is kept, and later polls only ask whether it is painted.
    window = window ? window : AnyWindowOf(process.dwProcessId);
    return window && NothingToPaint(window);
  }, 30000, kStartupPoll);
  // Read before the memory query and the closing, so that neither adds to the time.
  QueryPerformanceCounter(&end);
  if (shown && counted) {
    // Ticks divided by ticks per second, times 1000: 1,234,000 ticks at 10,000,000 a second are
    // 123.4 ms.
    figure.times.push_back(1000.0 * static_cast<double>(end.QuadPart - begin.QuadPart) /
                           static_cast<double>(frequency.QuadPart));
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof(memory);
    if (K32GetProcessMemoryInfo(process.hProcess, &memory, sizeof(memory))) {
      figure.peak = std::max(figure.peak, memory.PeakWorkingSetSize);
    }
  }
  if (window) PostMessageW(window, WM_CLOSE, 0, 0);
  // The process has to be gone before the next start, or the two would compete for the machine,
  // and a new copy of Welmiar would hand over to the old one. One that doesn't close within ten
  // seconds is ended by force.
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return shown;
}

// Starts every program `runs` times, taking turns in an order that rotates
// from round to round (after one start of each that is not counted), so
// that a change of the machine's load falls on all of them alike; prints
// each one's median, quartiles and fastest time and peak working set, and
// the ratio of each median to the last program's.
int Startup(int runs, const std::vector<std::wstring>& programs) {
  std::vector<StartupFigure> figures;
  for (const std::wstring& exe : programs) figures.push_back({exe, {}, 0});
  const std::size_t count = figures.size();
  // Round -1 is the one that isn't counted.
  for (int round = -1; round < runs; ++round) {
    for (std::size_t i = 0; i < count; ++i) {
      // Adding 1 keeps the index from going below zero in round -1. With three programs the rounds
      // start in the order 0 1 2, then 1 2 0, then 2 0 1.
      StartupFigure& figure = figures[(i + static_cast<std::size_t>(round + 1)) % count];
      // One failed start ends the benchmark, so past this loop each program has exactly runs
      // times. The figures below rely on that, and on runs being at least 1.
      if (!TimeStart(figure, round >= 0)) return 1;
    }
  }
  const auto median = [](const std::vector<double>& sorted) {
    const std::size_t n = sorted.size();
    // Expects sorted times. An even number has no middle one, so the two around it are averaged:
    // 10, 12, 15 and 20 give 13.5.
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  };
  for (StartupFigure& figure : figures) std::sort(figure.times.begin(), figure.times.end());
  const double floor = median(figures.back().times);
  for (const StartupFigure& figure : figures) {
    const std::vector<double>& t = figure.times;
    const std::wstring name = figure.exe.substr(figure.exe.find_last_of(L"\\/") + 1);
    // The quartiles are picked by position without interpolation: of 20 sorted times they are t[5]
    // and t[15]. With a single run all four figures are the same.
    std::printf("start-up: %s: median %.1f ms (quartiles %.1f to %.1f, fastest %.1f) over %d starts, "
                "%.2fx the last; peak working set %zu KiB\n",
                welmiar::Utf8FromWide(name).c_str(), median(t), t[t.size() / 4], t[(3 * t.size()) / 4],
                t.front(), runs, median(t) / floor, figure.peak / 1024);
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // Each mode is recognised by its first argument and its number of arguments; whatever fits none
  // of them goes on to the full run or the usage line.
  if (argc >= 4 && std::wcscmp(argv[1], L"--startup") == 0) {
    // _wtoi gives 0 for text that is no number, so the least number of runs is set to 1.
    return Startup(std::max(1, _wtoi(argv[2])), std::vector<std::wstring>(argv + 3, argv + argc));
  }
  if (argc == 4 && std::wcscmp(argv[1], L"--record") == 0) {
    // Opened for appending, because each address opened starts a new process and must not wipe out
    // the line of the one before.
    FILE* out = _wfopen(argv[2], L"ab");
    if (!out) return 1;
    std::fprintf(out, "%s\n", welmiar::Utf8FromWide(argv[3]).c_str());
    return std::fclose(out) == 0 ? 0 : 1;
  }
  if (argc == 5 && std::wcscmp(argv[1], L"--argument") == 0) {
    CheckArgument(argv[2], argv[3], argv[4]);
    std::printf("%d passed, %d failed\n", g_passed, g_failed);
    return g_failed == 0 ? 0 : 1;
  }
  if (argc == 5 && std::wcscmp(argv[1], L"--screenshots") == 0) {
    Program program;
    if (!Launch(argv[2], L"", program)) return 1;
    Screenshots(program, argv[3], argv[4]);
    PostMessageW(program.main, WM_CLOSE, 0, 0);
    // Called for its waiting: the program should be gone before the driver ends. Its status isn't
    // looked at here.
    ExitCode(program);
    return g_failed == 0 ? 0 : 1;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: welmiar_driver <welmiar.exe> <folder>\n");
    // Status 2 tells a wrong command line from failed checks, which give 1.
    return 2;
  }
  return RunChecks(argv[1], argv[2]);
}
