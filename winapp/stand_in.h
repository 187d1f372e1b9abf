// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window takes from parts of the core that are not there yet: the
// window's layout, the rule for a query the window may open, the spinner's
// text rule and the wide command line as UTF-8.  Each lives here, in one
// place, until the core has it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace welmiar::win {

// ---- the layout, at 96 pixels per inch ------------------------------------
struct Box {
  int left, top, width, height;
};

struct Layout {
  Box client{0, 0, 620, 220};
  Box pages{2, 2, 617, 217};
  Box pageArea{0, 0, 609, 189};
  const char* aboutCaption = "O programie";
  int fontHeight = 11;  // character height of the window font
  const wchar_t* fontFamily = L"Tahoma";
  int textHeight = 13;  // the window font's text height, the unit of the scaling
  unsigned panelColour = 0xFFFFFF;  // 0xRRGGBB
  unsigned textColour = 0x000000;
  int spinnerMin = 0, spinnerMax = 32767, spinnerStep = 1;
  int listRows = 8;
  int typeAheadMs = 500;

  // A converter page, in tab order.
  struct Label {
    int left, top;
    const char* caption;
  };
  Label firstLabel{8, 8, "Pierwsza jednostka"};
  Box firstList{8, 24, 145, 21};
  Label secondLabel{192, 8, "Druga jednostka"};
  Box secondList{192, 24, 145, 21};
  Label valueLabel{8, 72, "Wartość do przeliczenia"};
  Box input{8, 88, 129, 21};
  const char* inputStart = "1";
  Box spinner{137, 88, 16, 21};
  Label resultLabel{8, 136, "Wynik"};
  Box result{8, 152, 145, 21};
  Box button{192, 76, 145, 97};
  const char* buttonCaption = "Oblicz";

  // The About tab.
  Label name{48, 10, "Welmiar"};  // bold
  Label version{48, 24, "wersja "};  // + the version; 8 pixels high
  int versionFontHeight = 8;
  Box image{8, 8, 32, 32};
  Label description{14, 56,
                    "Program ten służy do przeliczania przez siebie różnych jednostek miar. W "
                    "obecnej wersji wyzbył się wielu błędów w przeliczaniu, co nie znaczy "
                    "oczywiście, że jest doskonały :]"};
  int descriptionWidth = 333;
  Label latest{16, 112, "Najnowsza wersja zawsze na"};
  Label link{160, 112, nullptr};  // the web address
  Label rights{16, 168, nullptr};  // the notice of rights
};

inline const Layout kLayout{};

// A length at 96 pixels per inch, at `dpi`: the text height scales with the
// resolution, and every length with the text height.
inline int Scaled(int length, int dpi) {
  const int textHeight = (kLayout.textHeight * dpi + 48) / 96;
  return (length * textHeight + kLayout.textHeight / 2) / kLayout.textHeight;
}

// ---- a query the window may open -----------------------------------------
struct WindowConversion {
  int page = 0, first = 0, second = 0;
  std::string value;
};
// The conversion a text asks for, if the window can open on it.
std::optional<WindowConversion> WindowQuery(std::string_view utf8);

// ---- the spinner's text ---------------------------------------------------
// The number as the spinner writes it: grouped from 1000 up.
std::string FormatSpinnerNumber(int value, char32_t thousands);
// The position a text stands for, if it is one the spinner could have written.
std::optional<int> ParseSpinnerText(std::string_view text, char32_t thousands);

// ---- the arguments --------------------------------------------------------
// The arguments as UTF-8, from the wide command line.
std::vector<std::string> WideArguments();

}  // namespace welmiar::win
