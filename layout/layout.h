// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout as data, for every window of the program: the
// client area and the page control, each control of a converter page and of
// the About tab (its kind, role, place, size, text and font), the colours of
// the white pages, the spinner's range, the rows an open list shows, the
// window font and the rule that scales it all to the screen.
//
// A window walks the arrays in order and creates what it finds; the order is
// the creation order, in which every label comes just before the control it
// names and the spinner just after its edit, and the tab stops come in tab
// order.  Everything is plain constant data (ints, enums, const char*), so
// that any C++20 compiler and standard library takes it, in constant
// expressions too.  The controls are known by their role; their designer
// names are in tables/pages.h, and DesignerName() finds them.
//
// Units: every position and size is in pixels of a 96-DPI screen, on which
// the window font's text is 13 pixels high (see ScaleToText for other
// screens).  A position is left and top within the page area, or within the
// client area for the page control.
#pragma once

#include <string_view>

#include "engine/conversion.h"
#include "layout/about_texts.h"
#include "tables/pages.h"

namespace welmiar::layout {

struct Size {
  int width;
  int height;
};

// A control's rectangle: it covers the columns left .. right() - 1 and the
// rows top .. bottom() - 1.
struct Box {
  int left;
  int top;
  int width;
  int height;

  constexpr int right() const { return left + width; }
  constexpr int bottom() const { return top + height; }
};

struct Colour {
  unsigned char red;
  unsigned char green;
  unsigned char blue;
};

// ---- the window -------------------------------------------------------------

static_assert(kProgramTitle.data()[kProgramTitle.size()] == '\0',
              "the program's title is read as a C string");

// The window's caption: the program's title, which the error boxes share.
inline constexpr const char* kWindowCaption = kProgramTitle.data();

// The client area, of fixed size (the frame around it is the platform's; the
// window cannot be resized or maximised).
inline constexpr Size kClientArea{620, 220};

// The page control that fills it: tabs in one row along the top, no pictures
// on the tabs, and all eleven tabs fit that row without scroll arrows.
inline constexpr Box kPageControl{2, 2, 617, 217};

// The area of each page below the tab row.  Its white panel fills it.
inline constexpr Size kPageArea{609, 189};

// The tab row: the About tab first (and shown at start), then the ten
// converter pages of tables/pages.h in their order, converter page i at tab
// i + 1.
inline constexpr int kTabCount = 11;
inline constexpr int kAboutTab = 0;
inline constexpr const char* kAboutCaption = "O programie";

// The tab's caption: "O programie" for the About tab, else the quantity's.
inline const char* TabCaption(int tab) {
  return tab == kAboutTab ? kAboutCaption : ConverterPages()[tab - 1].caption();
}

// ---- the window font --------------------------------------------------------

// Every control takes the window font unless its entry below gives another.
struct WindowFont {
  const char* family;
  // The character height (the em size: Win32's lfHeight = -height, Qt's pixel
  // size, CSS's font-size in px): 8 points at 96 DPI.
  int height;
  // The height of a line of its text at 96 DPI (ascent and descent): the
  // measure every position and size is scaled by.
  int textHeight;
  // The mean advance of the letters A-Z and a-z.  A sans-serif that stands
  // in where the family is missing is narrowed to it, so that every text
  // fits where the layout puts it.
  double averageLetterWidth;
};
inline constexpr WindowFont kWindowFont{"MS Sans Serif", 11, 13, 5.75};

// A control's font: the window font's family at this character height.
struct Font {
  int height;
  bool bold;
};
inline constexpr Font kRegular{kWindowFont.height, false};
inline constexpr Font kBold{kWindowFont.height, true};  // the program's name on the About tab
inline constexpr Font kSmall{8, false};                 // the version on the About tab

// ---- colours ------------------------------------------------------------------

// Every page is a white panel, and every label on it is drawn in black,
// whatever the system's colours (a dark theme's light text would vanish on
// the white ground).  The controls on it (lists, edits, buttons) keep the
// system's colours, and so does the window around the page control (the
// button-face colour).  In a high-contrast theme the panels and their texts
// take the theme's window and window-text colours instead.
inline constexpr Colour kPanelColour{0xff, 0xff, 0xff};
inline constexpr Colour kTextColour{0x00, 0x00, 0x00};

// ---- the controls -----------------------------------------------------------

enum class Kind {
  Label,         // static text, no focus
  DropDownList,  // selection only (no typed text), entries unsorted, in list order
  Edit,          // one line of text
  Spinner,       // up and down arrows attached to an edit, no focus
  Button,        // push button
  Image,         // the program icon, drawn with its transparency
};

enum class Role {
  None,
  // a converter page
  FirstUnitLabel,
  FirstUnitList,
  SecondUnitLabel,
  SecondUnitList,
  ValueLabel,
  InputEdit,
  Spinner,
  ResultLabel,
  ResultEdit,
  ComputeButton,
  // the About tab
  Icon,
  ProgramName,
  Version,
  Description,
  LinkLead,  // "Najnowsza wersja zawsze na", followed on its line by the link
  WebLink,
  RightsNotice,
};

enum class Sizing {
  // The box is the control's place and size.
  Fixed,
  // One line of text sized to the text in its font, at the box's left and
  // top.  The box's width is the room the text has and must fit in, its
  // height one line of the window font; the label itself is only as large as
  // its text (a click beside the web link's text is no click on the link).
  ToText,
  // The box's width is fixed; the text is wrapped at word boundaries to lines
  // of at most that width, and the label is as high as its lines (the box's
  // height is that height in the window font).
  WrapToWidth,
};

struct Control {
  Kind kind;
  Role role;
  Box box;
  Sizing sizing = Sizing::Fixed;
  // A label's or button's caption, an edit's text at start; "" for none.  A
  // list's entries and start selection are its page's (tables/pages.h).
  const char* text = "";
  Font font = kRegular;
  bool tabStop = false;
  bool readOnly = false;       // the result edit: its text can be selected and copied only
  bool defaultButton = false;  // clicked by Enter, drawn with the default-button frame
  // The label that names this control, as screen readers say it; every label
  // sits directly above the control it names.
  Role labelledBy = Role::None;
  // For the spinner: the edit it is attached to and writes its number into.
  Role buddy = Role::None;
};

// The spinner: a whole number, no wrap-around at either end.
struct SpinnerRange {
  int min;
  int max;
  int step;
  int start;  // the input edit's start text is this number
  bool wraps;
};
inline constexpr SpinnerRange kSpinner{0, 32767, 1, 1, false};

// An open unit list shows at most this many entries at once; a longer list
// scrolls.
inline constexpr int kOpenListRows = 8;

// One line of the window font at 96 DPI: the height of a label's box.
inline constexpr int kLine = kWindowFont.textHeight;

// Every converter page, in creation order.  Two columns: on the left the
// first-unit list, the input edit with the spinner directly to its right (the
// two together as wide as the list) and the result edit; on the right the
// second-unit list and, below it, the tall compute button, its bottom level
// with the result edit's.
inline constexpr Control kConverterPage[] = {
    {.kind = Kind::Label,
     .role = Role::FirstUnitLabel,
     .box = {8, 8, 145, kLine},
     .sizing = Sizing::ToText,
     .text = "Pierwsza jednostka"},
    {.kind = Kind::DropDownList,
     .role = Role::FirstUnitList,
     .box = {8, 24, 145, 21},
     .tabStop = true,
     .labelledBy = Role::FirstUnitLabel},
    {.kind = Kind::Label,
     .role = Role::SecondUnitLabel,
     .box = {192, 8, 145, kLine},
     .sizing = Sizing::ToText,
     .text = "Druga jednostka"},
    {.kind = Kind::DropDownList,
     .role = Role::SecondUnitList,
     .box = {192, 24, 145, 21},
     .tabStop = true,
     .labelledBy = Role::SecondUnitLabel},
    {.kind = Kind::Label,
     .role = Role::ValueLabel,
     .box = {8, 72, 145, kLine},
     .sizing = Sizing::ToText,
     .text = "Wartość do przeliczenia"},
    {.kind = Kind::Edit,
     .role = Role::InputEdit,
     .box = {8, 88, 129, 21},
     .text = "1",
     .tabStop = true,
     .labelledBy = Role::ValueLabel},
    {.kind = Kind::Spinner,
     .role = Role::Spinner,
     .box = {137, 88, 16, 21},
     .buddy = Role::InputEdit},
    {.kind = Kind::Label,
     .role = Role::ResultLabel,
     .box = {8, 136, 145, kLine},
     .sizing = Sizing::ToText,
     .text = "Wynik"},
    {.kind = Kind::Edit,
     .role = Role::ResultEdit,
     .box = {8, 152, 145, 21},
     .tabStop = true,
     .readOnly = true,
     .labelledBy = Role::ResultLabel},
    {.kind = Kind::Button,
     .role = Role::ComputeButton,
     .box = {192, 76, 145, 97},
     .text = "Oblicz",
     .tabStop = true,
     .defaultButton = true},
};

// The About tab, in creation order.  Nothing on it takes the focus: Tab
// leaves the focus on the tab row.  The web link opens kHomepage in the
// user's browser without waiting for it; it is underlined while the pointer
// is over it and shows the hand pointer, and is otherwise a plain label.
inline constexpr Control kAboutPage[] = {
    {.kind = Kind::Label,
     .role = Role::ProgramName,
     .box = {48, 10, 553, kLine},
     .sizing = Sizing::ToText,
     .text = kProgramTitle.data(),
     .font = kBold},
    {.kind = Kind::Label,
     .role = Role::Version,
     .box = {48, 24, 553, kLine},
     .sizing = Sizing::ToText,
     .text = kVersionText,
     .font = kSmall},
    {.kind = Kind::Image, .role = Role::Icon, .box = {8, 8, 32, 32}},
    {.kind = Kind::Label,
     .role = Role::Description,
     .box = {14, 56, 333, 3 * kLine},
     .sizing = Sizing::WrapToWidth,
     .text = "Program ten służy do przeliczania przez siebie różnych jednostek miar. W obecnej "
             "wersji wyzbył się wielu błędów w przeliczaniu, co nie znaczy oczywiście, że jest "
             "doskonały :]"},
    {.kind = Kind::Label,
     .role = Role::LinkLead,
     .box = {16, 112, 144, kLine},
     .sizing = Sizing::ToText,
     .text = "Najnowsza wersja zawsze na"},
    {.kind = Kind::Label,
     .role = Role::WebLink,
     .box = {160, 112, 441, kLine},
     .sizing = Sizing::ToText,
     .text = kWebAddress},
    {.kind = Kind::Label,
     .role = Role::RightsNotice,
     .box = {16, 168, 585, kLine},
     .sizing = Sizing::ToText,
     .text = kRightsNotice},
};

// The entry of `role` in `page` (kConverterPage or kAboutPage); nullptr when
// the page has none.
template <std::size_t N>
constexpr const Control* Find(const Control (&page)[N], Role role) {
  for (const Control& control : page) {
    if (control.role == role) return &control;
  }
  return nullptr;
}

// The designer name of the control of `role` on converter page `page`, or on
// the About tab; nullptr for a role the page does not have.
constexpr const char* DesignerName(const PageControls& page, Role role) {
  switch (role) {
    case Role::FirstUnitLabel:
      return page.firstLabel;
    case Role::FirstUnitList:
      return page.firstList;
    case Role::SecondUnitLabel:
      return page.secondLabel;
    case Role::SecondUnitList:
      return page.secondList;
    case Role::ValueLabel:
      return page.valueLabel;
    case Role::InputEdit:
      return page.inputEdit;
    case Role::Spinner:
      return page.spinner;
    case Role::ResultLabel:
      return page.resultLabel;
    case Role::ResultEdit:
      return page.resultEdit;
    case Role::ComputeButton:
      return page.button;
    default:
      return nullptr;
  }
}
constexpr const char* DesignerName(const AboutControls& page, Role role) {
  switch (role) {
    case Role::Icon:
      return page.icon;
    case Role::ProgramName:
      return page.name;
    case Role::Version:
      return page.version;
    case Role::Description:
      return page.description;
    case Role::LinkLead:
      return page.linkLead;
    case Role::WebLink:
      return page.webLink;
    case Role::RightsNotice:
      return page.rightsNotice;
    default:
      return nullptr;
  }
}

// ---- scaling ----------------------------------------------------------------

// `value` * `numerator` / `denominator` rounded to the nearest whole number,
// halves away from zero (as Win32's MulDiv); `denominator` > 0.
constexpr int MulDivRound(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  const long long rounded =
      product >= 0 ? (product + half) / denominator : -((-product + half) / denominator);
  return static_cast<int>(rounded);
}

// The character height of a font of `height` pixels at 96 DPI on a screen of
// `dpi` pixels per inch: the first step of scaling.  The window font's 11
// pixels are 14 at 120 DPI, 17 at 144 (16.5 rounded up), 22 at 192.
constexpr int ScaledFontHeight(int height, int dpi) {
  return MulDivRound(height, dpi, 96);
}

// The second step: a position or size of this layout where the window
// font's text, in the scaled font, is `textHeight` pixels high (as the
// platform measures it), by the ratio textHeight / 13.  13 keeps everything
// as it is; 26 doubles it.
constexpr int ScaleToText(int value, int textHeight) {
  return MulDivRound(value, textHeight, kWindowFont.textHeight);
}

// A box scaled by its edges, not its width and height, so that controls that
// touch still touch and edges that are level stay level (the input edit and
// its spinner, the compute button and the result edit).
constexpr Box ScaleToText(const Box& box, int textHeight) {
  const int left = ScaleToText(box.left, textHeight);
  const int top = ScaleToText(box.top, textHeight);
  return {left, top, ScaleToText(box.right(), textHeight) - left,
          ScaleToText(box.bottom(), textHeight) - top};
}

constexpr Size ScaleToText(const Size& size, int textHeight) {
  return {ScaleToText(size.width, textHeight), ScaleToText(size.height, textHeight)};
}

}  // namespace welmiar::layout
