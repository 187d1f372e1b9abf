// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows window in the test's own process, for what the driver cannot
// see from outside under Wine: the reload of the regional settings (Wine
// reads them once for each process), which a stand-in reader takes the
// place of; the tab captions and the labels screen readers name the
// controls by; the places of the controls at 96 pixels per inch.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/number_text.h"
#include "layout/layout.h"
#include "winapp/main_form.h"
#include "winlocale/windows_text.h"

namespace {

using welmiar::layout::Role;
using welmiar::win::TMainForm;

// The regional settings the stand-in reader gives, and how often it was asked.
welmiar::Separators g_settings;
int g_reads = 0;

void ReadStandInSettings() {
  ++g_reads;
  welmiar::SetSeparators(g_settings);
}

std::string Text(HWND window) {
  wchar_t buffer[512] = {};
  GetWindowTextW(window, buffer, 512);
  return welmiar::Utf8FromWide(buffer);
}

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    g_settings = {U',', U'\u00a0'};
    g_reads = 0;
    ReadStandInSettings();
    m_form = std::make_unique<TMainForm>(GetModuleHandleW(nullptr), &ReadStandInSettings);
    ASSERT_TRUE(m_form->create());
    m_form->completeWindow();
  }

  HWND control(Role role) const {
    return m_form->converterPage(0).of(role, welmiar::layout::kConverterPage);
  }

  // 2 cal in centymetr on the Length page, by its compute handler.
  std::string TwoInches() {
    SendMessageW(control(Role::FirstUnitList), CB_SETCURSEL, 0, 0);
    SendMessageW(control(Role::SecondUnitList), CB_SETCURSEL, 1, 0);
    SetWindowTextW(control(Role::InputEdit), L"2");
    m_form->Button1Click(control(Role::ComputeButton));
    return Text(control(Role::ResultEdit));
  }

  welmiar::NumberSettingsScope m_scope;
  std::unique_ptr<TMainForm> m_form;
};

TEST_F(WindowTest, ReadsTheRegionalSettingsAgainWhenWindowsAnnouncesTheirChange) {
  EXPECT_EQ(TwoInches(), "5,08");
  g_settings = {U'.', U','};
  // Another setting's change leaves the separators alone.
  SendMessageW(m_form->handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"Environment"));
  EXPECT_EQ(g_reads, 1);
  EXPECT_EQ(TwoInches(), "5,08");
  SendMessageW(m_form->handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
  EXPECT_EQ(g_reads, 2);
  EXPECT_EQ(TwoInches(), "5.08");
  // A taskbar made anew reads them too.
  g_settings = {U',', U' '};
  SendMessageW(m_form->handle(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  EXPECT_EQ(g_reads, 3);
  EXPECT_EQ(TwoInches(), "5,08");
}

TEST_F(WindowTest, SpinnerGroupsWithTheThousandsSeparatorOfTheSettings) {
  g_settings = {U'.', U'\''};
  SendMessageW(m_form->handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
  HWND input = control(Role::InputEdit);
  HWND spinner = control(Role::Spinner);
  SetWindowTextW(input, L"999");
  NMUPDOWN step{};
  step.hdr = {spinner, static_cast<UINT_PTR>(GetDlgCtrlID(spinner)), UDN_DELTAPOS};
  step.iDelta = 1;
  SendMessageW(GetParent(spinner), WM_NOTIFY, step.hdr.idFrom, reinterpret_cast<LPARAM>(&step));
  EXPECT_EQ(Text(input), "1'000");
  step.iDelta = -1;
  SendMessageW(GetParent(spinner), WM_NOTIFY, step.hdr.idFrom, reinterpret_cast<LPARAM>(&step));
  EXPECT_EQ(Text(input), "999");
}

TEST_F(WindowTest, TabsAreCaptionedAsTheLayoutSays) {
  HWND tabs = m_form->pages();
  ASSERT_EQ(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), welmiar::layout::kTabCount);
  for (int tab = 0; tab < welmiar::layout::kTabCount; ++tab) {
    wchar_t caption[64] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption;
    item.cchTextMax = 64;
    SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(welmiar::Utf8FromWide(caption), welmiar::layout::TabCaption(tab)) << "tab " << tab;
  }
}

// Screen readers name a list or an edit after the label just before it;
// every control stands where the layout puts it (at 96 pixels per inch,
// where the window font's text is 13 pixels high).
TEST_F(WindowTest, EveryControlIsPlacedAndLabelledAsTheLayoutSays) {
  using welmiar::layout::kConverterPage;
  const auto& page = m_form->converterPage(0);
  for (std::size_t i = 0; i < std::size(kConverterPage); ++i) {
    const welmiar::layout::Control& entry = kConverterPage[i];
    HWND window = page.controls[i];
    if (entry.labelledBy != Role::None) {
      HWND label = GetWindow(window, GW_HWNDPREV);
      EXPECT_EQ(label, page.of(entry.labelledBy, kConverterPage)) << "control " << i;
      EXPECT_EQ(Text(label), welmiar::layout::Find(kConverterPage, entry.labelledBy)->text);
    }
    if (entry.sizing != welmiar::layout::Sizing::Fixed) continue;
    RECT box{};
    GetWindowRect(window, &box);
    MapWindowPoints(nullptr, page.panel, reinterpret_cast<POINT*>(&box), 2);
    EXPECT_EQ(box.left, entry.box.left) << "control " << i;
    EXPECT_EQ(box.top, entry.box.top) << "control " << i;
    EXPECT_EQ(box.right - box.left, entry.box.width) << "control " << i;
    // A closed drop-down list is as high as the platform draws its field:
    // the window asks for the layout's height, which Wine's lists do not
    // take from a program (they stay 2 pixels higher in this font).
    if (entry.kind == welmiar::layout::Kind::DropDownList) {
      EXPECT_GE(box.bottom - box.top, entry.box.height) << "control " << i;
      EXPECT_LE(box.bottom - box.top, entry.box.height + 2) << "control " << i;
    } else {
      EXPECT_EQ(box.bottom - box.top, entry.box.height) << "control " << i;
    }
  }
}

// The colours a label of a panel is drawn in.
std::pair<COLORREF, COLORREF> LabelColours(HWND label) {
  HDC dc = GetDC(label);
  SendMessageW(GetParent(label), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(label));
  const std::pair<COLORREF, COLORREF> colours{GetTextColor(dc), GetBkColor(dc)};
  ReleaseDC(label, dc);
  return colours;
}

// Black on white as designed, whatever the theme's colours; the theme's
// window colours in a high-contrast theme, which Wine cannot turn on: a
// stand-in tells the window.  The read-only result keeps an edit's colours.
TEST(WindowColours, PanelsAreBlackOnWhiteOrTheHighContrastThemes) {
  bool contrast = false;
  TMainForm form(GetModuleHandleW(nullptr), &ReadStandInSettings, [&] { return contrast; });
  ASSERT_TRUE(form.create());
  form.completeWindow();
  const auto& page = form.converterPage(0);
  HWND label = page.of(Role::FirstUnitLabel, welmiar::layout::kConverterPage);
  HWND result = page.of(Role::ResultEdit, welmiar::layout::kConverterPage);
  HWND link = form.webLink();
  // A theme of yellow on black, as high-contrast themes are.
  const INT elements[] = {COLOR_WINDOW, COLOR_WINDOWTEXT};
  const COLORREF saved[] = {GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT)};
  const COLORREF colours[] = {RGB(0, 0, 0), RGB(255, 255, 0)};
  ASSERT_TRUE(SetSysColors(2, elements, colours));
  const std::pair<COLORREF, COLORREF> designed{RGB(0, 0, 0), RGB(255, 255, 255)};
  const std::pair<COLORREF, COLORREF> theme{colours[1], colours[0]};
  const auto label_colours = LabelColours(label);
  const auto link_colours = LabelColours(link);
  const auto result_colours = LabelColours(result);
  contrast = true;
  SendMessageW(form.handle(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
  const auto contrast_label = LabelColours(label);
  const auto contrast_link = LabelColours(link);
  SetSysColors(2, elements, saved);
  EXPECT_EQ(label_colours, designed);
  EXPECT_EQ(link_colours, designed);
  EXPECT_EQ(result_colours, theme);
  EXPECT_EQ(contrast_label, theme);
  EXPECT_EQ(contrast_link, theme);
}

}  // namespace
