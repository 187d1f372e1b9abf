// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the web page's HTML from the window's layout (layout/layout.h) and
// the pages' units (tables/pages.h): every tab, page, label, list, edit,
// spinner and button as native form controls under their designer names,
// with their texts and start values, and the CSS: the pages' colours and
// page.css, then the places the layout gives each control where the window
// fits the screen, and phone.css where it does not.  The page is complete
// before any script runs, so the browser paints the window at once; the
// script (page.js) only brings it to life.
//
//   page_generator PAGE_CSS PHONE_CSS HTML [MANIFEST]
//
// PAGE_CSS is the look on a screen wider than the window, PHONE_CSS the
// layout on a narrower one (see those files).
// Writes the page to HTML and, given MANIFEST, the web app manifest there.
// The file names of the scripts, the manifest and the icons are left as
// @MODULE_SCRIPT@, @PAGE_SCRIPT@, @MANIFEST@, @ICON_SVG@ and @ICON_192@, for
// the folder's assembly to fill in with the names it gives them.  Without
// MANIFEST the page has no script and no manifest: the same page as text
// alone, which the start-up benchmark loads for comparison.
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/conversion.h"
#include "layout/layout.h"
#include "tables/pages.h"

namespace {

using namespace welmiar;
using namespace welmiar::layout;

// The one button of both boxes, as the platform's message boxes label it.
constexpr std::string_view kOkCaption = "OK";
// The spinner's two arrows, as screen readers name them.
constexpr std::string_view kUpName = "Zwiększ";
constexpr std::string_view kDownName = "Zmniejsz";

std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Px(int value) {
  return "calc(" + std::to_string(value) + " * var(--px))";
}

// The class a converter page's control of `role` carries, for its place.
const char* RoleClass(Role role) {
  switch (role) {
    case Role::FirstUnitLabel:
      return "first-label";
    case Role::FirstUnitList:
      return "first-list";
    case Role::SecondUnitLabel:
      return "second-label";
    case Role::SecondUnitList:
      return "second-list";
    case Role::ValueLabel:
      return "value-label";
    case Role::InputEdit:
      return "input";
    case Role::Spinner:
      return "updown";
    case Role::ResultLabel:
      return "result-label";
    case Role::ResultEdit:
      return "result";
    case Role::ComputeButton:
      return "compute";
    default:
      return "";
  }
}

// The place and size of a control, as CSS declarations.  A label sized to
// its text is only as wide as its text, within the room its box gives.
std::string Place(const Control& c) {
  std::string css = "left:" + Px(c.box.left) + ";top:" + Px(c.box.top) + ";";
  switch (c.sizing) {
    case Sizing::Fixed:
      css += "width:" + Px(c.box.width) + ";height:" + Px(c.box.height) + ";";
      break;
    case Sizing::ToText:
      css += "max-width:" + Px(c.box.width) + ";";
      break;
    case Sizing::WrapToWidth:
      css += "width:" + Px(c.box.width) + ";";
      break;
  }
  if (c.font.height != kWindowFont.height) css += "font-size:" + Px(c.font.height) + ";";
  if (c.font.bold) css += "font-weight:bold;";
  return css;
}

std::string Rgb(const Colour& c) {
  return "rgb(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," +
         std::to_string(c.blue) + ")";
}

// The white pages with their black text, on every screen (page.css gives a
// high-contrast theme's colours precedence).
std::string ColoursCss() {
  return ".panel{background:" + Rgb(kPanelColour) + ";color:" + Rgb(kTextColour) + "}\n";
}

// The width below which the window does not fit the screen (its client area
// and border): from there on a phone's layout takes over.
std::string NarrowerThanTheWindow() {
  std::ostringstream width;
  width << "(width < " << (kClientArea.width + 2) / 16.0 << "rem)";
  return width.str();
}

// The CSS for the places: the window, the page control with its tab row and
// page area, every converter page's controls by role, the About tab's by
// name.  The page area lies centred in the page control and as far from its
// bottom as from its sides; the tab row takes the height above it.
std::string PlacesCss() {
  const int border = (kPageControl.width - kPageArea.width) / 2;
  const int areaTop = kPageControl.height - kPageArea.height - border;
  std::ostringstream css;
  css << ".window{width:" << Px(kClientArea.width) << ";height:" << Px(kClientArea.height)
      << ";font-size:" << Px(kWindowFont.height) << ";line-height:" << Px(kWindowFont.textHeight)
      << ";--letter-width:" << kWindowFont.averageLetterWidth / kWindowFont.height << "em}\n";
  css << ".pages{left:" << Px(kPageControl.left) << ";top:" << Px(kPageControl.top)
      << ";width:" << Px(kPageControl.width) << ";height:" << Px(kPageControl.height) << "}\n";
  css << "[role=\"tablist\"]{width:" << Px(kPageControl.width) << ";height:" << Px(areaTop)
      << "}\n";
  css << "[role=\"tab\"]{height:" << Px(areaTop - border / 2) << "}\n";
  css << "[role=\"tab\"][aria-selected=\"true\"]{height:" << Px(areaTop) << "}\n";
  css << ".panel{left:" << Px(border) << ";top:" << Px(areaTop) << ";width:" << Px(kPageArea.width)
      << ";height:" << Px(kPageArea.height) << "}\n";
  for (const Control& c : kConverterPage) {
    css << ".panel>." << RoleClass(c.role) << "{" << Place(c) << "}\n";
  }
  for (const Control& c : kAboutPage) {
    css << "#" << DesignerName(kAboutControls, c.role) << "{" << Place(c) << "}\n";
  }
  return css.str();
}

// The tab row; the first tab stop, the About tab's tab, has the focus when
// the window opens.
void WriteTabs(std::ostream& out) {
  out << "<div role=\"tablist\" aria-label=\"" << Escaped(kWindowCaption) << "\">\n";
  for (int tab = 0; tab < kTabCount; ++tab) {
    const bool about = tab == kAboutTab;
    const char* sheet = about ? kAboutControls.tabSheet : ConverterPages()[tab - 1].tabSheet;
    const char* panel = about ? kAboutControls.panel : ConverterPages()[tab - 1].panel;
    out << "<button type=\"button\" role=\"tab\" id=\"" << sheet << "\" aria-controls=\"" << panel
        << "\" aria-selected=\"" << (about ? "true" : "false") << "\" tabindex=\""
        << (about ? "0\" autofocus" : "-1\"") << ">" << Escaped(TabCaption(tab)) << "</button>\n";
  }
  out << "</div>\n";
}

void WriteAboutPage(std::ostream& out) {
  out << "<div role=\"tabpanel\" class=\"panel about\" id=\"" << kAboutControls.panel
      << "\" aria-labelledby=\"" << kAboutControls.tabSheet << "\">\n";
  for (const Control& c : kAboutPage) {
    const char* id = DesignerName(kAboutControls, c.role);
    const std::string cls = c.sizing == Sizing::WrapToWidth ? "label wrap" : "label";
    switch (c.role) {
      case Role::Icon:
        out << "<img id=\"" << id << "\" src=\"@ICON_SVG@\" width=\"" << c.box.width
            << "\" height=\"" << c.box.height << "\" alt=\"\">\n";
        break;
      case Role::WebLink:
        // A new browsing context that cannot reach back into this page.
        out << "<a id=\"" << id << "\" class=\"" << cls << "\" href=\"" << Escaped(kHomepage)
            << "\" target=\"_blank\" rel=\"noopener\">" << Escaped(c.text) << "</a>\n";
        break;
      default:
        out << "<span id=\"" << id << "\" class=\"" << cls << "\">" << Escaped(c.text)
            << "</span>\n";
    }
  }
  out << "</div>\n";
}

void WriteConverterPage(std::ostream& out, const PageDescription& page) {
  // A form, so that Enter anywhere on it is its default action, "Oblicz".
  out << "<form role=\"tabpanel\" class=\"panel\" id=\"" << page.panel << "\" aria-labelledby=\""
      << page.tabSheet << "\" autocomplete=\"off\" hidden>\n";
  for (const Control& c : kConverterPage) {
    const char* id = DesignerName(page, c.role);
    const char* cls = RoleClass(c.role);
    switch (c.kind) {
      case Kind::Label: {
        // The control it names: the one whose labelledBy is this label.
        const Control* named = nullptr;
        for (const Control& other : kConverterPage) {
          if (other.labelledBy == c.role) named = &other;
        }
        out << "<label id=\"" << id << "\" class=\"label " << cls << "\"";
        if (named) out << " for=\"" << DesignerName(page, named->role) << "\"";
        out << ">" << Escaped(c.text) << "</label>\n";
        break;
      }
      case Kind::DropDownList: {
        const int start =
            c.role == Role::FirstUnitList ? page.firstStartIndex : page.secondStartIndex;
        out << "<select id=\"" << id << "\" class=\"" << cls << "\">";
        int i = 0;
        for (const char* entry : page.entries()) {
          out << "<option" << (i == start ? " selected" : "") << ">" << Escaped(entry)
              << "</option>";
          ++i;
        }
        out << "</select>\n";
        break;
      }
      case Kind::Edit:
        out << "<input id=\"" << id << "\" class=\"" << cls << "\" value=\"" << Escaped(c.text)
            << "\" spellcheck=\"false\"" << (c.readOnly ? " readonly" : "") << ">\n";
        break;
      case Kind::Spinner: {
        const char* buddy = DesignerName(page, c.buddy);
        out << "<span id=\"" << id << "\" class=\"" << cls << "\" data-min=\"" << kSpinner.min
            << "\" data-max=\"" << kSpinner.max << "\" data-step=\"" << kSpinner.step
            << "\" data-start=\"" << kSpinner.start << "\">"
            << "<button type=\"button\" tabindex=\"-1\" data-step=\"1\" aria-controls=\"" << buddy
            << "\" aria-label=\"" << kUpName << "\">&#9650;</button>"
            << "<button type=\"button\" tabindex=\"-1\" data-step=\"-1\" aria-controls=\"" << buddy
            << "\" aria-label=\"" << kDownName << "\">&#9660;</button></span>\n";
        break;
      }
      case Kind::Button:
        out << "<button id=\"" << id << "\" class=\"" << cls << "\""
            << (c.defaultButton ? " type=\"submit\"" : " type=\"button\"") << ">" << Escaped(c.text)
            << "</button>\n";
        break;
      case Kind::Image:
        break;
    }
  }
  out << "</form>\n";
}

// A box: the caption, the message and one "OK" that closes it.
void WriteBox(std::ostream& out, const char* id, std::string_view text) {
  out << "<dialog id=\"" << id << "\" aria-labelledby=\"" << id << "Caption\" aria-describedby=\""
      << id << "Text\">"
      << "<h2 class=\"caption\" id=\"" << id << "Caption\">" << Escaped(kProgramTitle) << "</h2>"
      << "<p id=\"" << id << "Text\">" << Escaped(text) << "</p>"
      << "<form method=\"dialog\"><button value=\"ok\">" << kOkCaption << "</button></form>"
      << "</dialog>\n";
}

// The manifest that makes the page an installable program: its name, Polish,
// a window of its own, the program icon (drawn to any size, and in pixels for
// the systems that want 192 of them).
std::string Manifest() {
  std::ostringstream out;
  out << "{\n"
      << "  \"name\": \"" << kWindowCaption << "\",\n"
      << "  \"short_name\": \"" << kWindowCaption << "\",\n"
      << "  \"lang\": \"pl\",\n"
      << "  \"start_url\": \"./\",\n"
      << "  \"scope\": \"./\",\n"
      << "  \"display\": \"standalone\",\n"
      << "  \"background_color\": \"#" << std::hex << std::setfill('0') << std::setw(2)
      << int(kPanelColour.red) << std::setw(2) << int(kPanelColour.green) << std::setw(2)
      << int(kPanelColour.blue) << std::dec << "\",\n"
      << "  \"icons\": [\n"
      << "    {\"src\": \"@ICON_SVG@\", \"sizes\": \"any\", \"type\": \"image/svg+xml\"},\n"
      << "    {\"src\": \"@ICON_192@\", \"sizes\": \"192x192\", \"type\": \"image/png\"}\n"
      << "  ]\n"
      << "}\n";
  return out.str();
}

std::string Page(const std::string& pageCss, const std::string& phoneCss, bool withScript) {
  std::ostringstream out;
  out << "<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n"
      << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      << "<title>" << Escaped(kWindowCaption) << "</title>\n"
      << "<link rel=\"icon\" href=\"@ICON_SVG@\" type=\"image/svg+xml\">\n";
  if (withScript) {
    out << "<link rel=\"manifest\" href=\"@MANIFEST@\">\n"
        << "<link rel=\"apple-touch-icon\" href=\"@ICON_192@\">\n"
        << "<script src=\"@MODULE_SCRIPT@\" defer></script>\n"
        << "<script src=\"@PAGE_SCRIPT@\" defer></script>\n";
  }
  // The colours and the look, the places where the window fits the screen,
  // the phone's layout where it does not.
  out << "<style>\n"
      << ColoursCss() << pageCss << "@media not " << NarrowerThanTheWindow() << " {\n"
      << PlacesCss() << "}\n@media " << NarrowerThanTheWindow() << " {\n"
      << phoneCss << "}\n</style>\n</head>\n<body>\n";
  out << "<main class=\"window\" id=\"MainForm\">\n<div class=\"pages\" id=\"pages\">\n";
  WriteTabs(out);
  WriteAboutPage(out);
  for (const PageDescription& page : ConverterPages()) WriteConverterPage(out, page);
  out << "</div>\n</main>\n";
  // The screen reader's notice of a result, outside the window.
  out << "<div class=\"announcement\" id=\"Announcement\" role=\"status\" aria-live=\"polite\">"
      << "</div>\n";
  WriteBox(out, "CommaNotice", kCommaNotice);
  WriteBox(out, "ErrorBox", "");
  out << "</body>\n</html>\n";
  return out.str();
}

bool Write(const char* path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  file.close();
  if (file) return true;
  std::cerr << "page_generator: cannot write " << path << "\n";
  return false;
}

// The whole text of a file, or false.
bool Read(const char* path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  text = content.str();
  if (file && !text.empty()) return true;
  std::cerr << "page_generator: cannot read " << path << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc > 5) {
    std::cerr << "usage: page_generator PAGE_CSS PHONE_CSS HTML [MANIFEST]\n";
    return 2;
  }
  std::string pageCss, phoneCss;
  if (!Read(argv[1], pageCss) || !Read(argv[2], phoneCss)) return 1;
  const bool withScript = argc == 5;
  if (!Write(argv[3], Page(pageCss, phoneCss, withScript))) return 1;
  if (withScript && !Write(argv[4], Manifest())) return 1;
  return 0;
}
