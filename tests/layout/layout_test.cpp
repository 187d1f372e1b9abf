// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout as data: the geometry that every window built from it
// relies on, at 96 DPI and scaled to larger text, and the scaling rule.
#include "layout/layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace welmiar::layout {
namespace {

std::string Describe(const Box& b) {
  return "(" + std::to_string(b.left) + ", " + std::to_string(b.top) + ", " +
         std::to_string(b.width) + " x " + std::to_string(b.height) + ")";
}

bool Intersect(const Box& a, const Box& b) {
  return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

struct Page {
  const char* name;
  std::span<const Control> controls;
};
const Page kPages[] = {{"converter page", kConverterPage}, {"About tab", kAboutPage}};

// The text heights checked: the 96-DPI layout and every larger text up to
// three times as high.
std::vector<int> TextHeights() {
  std::vector<int> heights;
  for (int h = kWindowFont.textHeight; h <= 3 * kWindowFont.textHeight; ++h) heights.push_back(h);
  return heights;
}

// The page's boxes at text height `h`, in the page's order.
std::vector<Box> Boxes(const Page& page, int h) {
  std::vector<Box> boxes;
  for (const Control& c : page.controls) boxes.push_back(ScaleToText(c.box, h));
  return boxes;
}

std::size_t IndexOf(const Page& page, Role role) {
  for (std::size_t i = 0; i < page.controls.size(); ++i) {
    if (page.controls[i].role == role) return i;
  }
  ADD_FAILURE() << page.name << ": no control of role " << static_cast<int>(role);
  return 0;
}

TEST(LayoutGeometry, ThePageControlFillsTheClientAreaAndHoldsThePageArea) {
  for (int h : TextHeights()) {
    SCOPED_TRACE("text height " + std::to_string(h));
    const Size client = ScaleToText(kClientArea, h);
    const Box pages = ScaleToText(kPageControl, h);
    const Size area = ScaleToText(kPageArea, h);
    EXPECT_GE(pages.left, 0);
    EXPECT_GE(pages.top, 0);
    EXPECT_LE(pages.right(), client.width);
    EXPECT_LE(pages.bottom(), client.height);
    // The tab row takes the rest of the page control's height.
    EXPECT_LE(area.width, pages.width);
    EXPECT_LT(area.height, pages.height);
  }
}

TEST(LayoutGeometry, EveryControlLiesInsideThePageAreaAndOverlapsNoOther) {
  for (const Page& page : kPages) {
    for (int h : TextHeights()) {
      SCOPED_TRACE(std::string(page.name) + ", text height " + std::to_string(h));
      const Size area = ScaleToText(kPageArea, h);
      const std::vector<Box> boxes = Boxes(page, h);
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        EXPECT_TRUE(b.width > 0 && b.height > 0) << i << " " << Describe(b);
        EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right() <= area.width &&
                    b.bottom() <= area.height)
            << "control " << i << " " << Describe(b) << " outside the page area";
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
          EXPECT_FALSE(Intersect(b, boxes[j])) << "controls " << i << " " << Describe(b) << " and "
                                               << j << " " << Describe(boxes[j]) << " overlap";
        }
      }
    }
  }
}

// Every list and edit is named by a label (screen readers say it), and every
// label of a converter page names one control, directly above it: at its
// left, its line ending less than half a line above the control, with
// nothing between the two.
TEST(LayoutGeometry, EachLabelSitsDirectlyAboveTheControlItNames) {
  const Page& page = kPages[0];
  std::set<Role> naming;
  for (const Control& c : page.controls) {
    const bool needsName = c.kind == Kind::DropDownList || c.kind == Kind::Edit;
    EXPECT_EQ(c.labelledBy != Role::None, needsName) << "role " << static_cast<int>(c.role);
    if (c.labelledBy == Role::None) continue;
    EXPECT_TRUE(naming.insert(c.labelledBy).second) << "a label names two controls";
    EXPECT_EQ(page.controls[IndexOf(page, c.labelledBy)].kind, Kind::Label);
  }
  for (const Control& c : page.controls) {
    if (c.kind == Kind::Label) {
      EXPECT_TRUE(naming.count(c.role)) << "a label that names nothing";
    }
  }

  for (int h : TextHeights()) {
    SCOPED_TRACE("text height " + std::to_string(h));
    const std::vector<Box> boxes = Boxes(page, h);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (page.controls[i].labelledBy == Role::None) continue;
      const std::size_t l = IndexOf(page, page.controls[i].labelledBy);
      const Box& label = boxes[l];
      const Box& control = boxes[i];
      EXPECT_EQ(label.left, control.left) << "control " << i;
      EXPECT_EQ(label.height, h) << "a label's box is one line";
      EXPECT_GE(control.top - label.bottom(), 0) << "control " << i;
      EXPECT_LT(2 * (control.top - label.bottom()), h) << "control " << i;
      const Box between{label.left, label.bottom(), label.width, control.top - label.bottom()};
      for (std::size_t j = 0; j < boxes.size(); ++j) {
        if (j != i && j != l && between.height > 0) {
          EXPECT_FALSE(Intersect(between, boxes[j])) << j << " between label " << l << " and " << i;
        }
      }
    }
  }
}

// The left column: the input edit and the spinner together as wide as the
// first list, the result edit as wide as it; the right column: the compute
// button as wide as the second list, its bottom level with the result edit's.
TEST(LayoutGeometry, TheColumnsLineUp) {
  const Page& page = kPages[0];
  for (int h : TextHeights()) {
    SCOPED_TRACE("text height " + std::to_string(h));
    const std::vector<Box> boxes = Boxes(page, h);
    const auto box = [&](Role role) { return boxes[IndexOf(page, role)]; };
    const Box first = box(Role::FirstUnitList), second = box(Role::SecondUnitList);
    const Box input = box(Role::InputEdit), spinner = box(Role::Spinner);
    const Box result = box(Role::ResultEdit), button = box(Role::ComputeButton);
    EXPECT_EQ(input.left, first.left);
    EXPECT_EQ(input.right(), spinner.left);
    EXPECT_EQ(spinner.right(), first.right());
    EXPECT_EQ(spinner.top, input.top);
    EXPECT_EQ(spinner.height, input.height);
    EXPECT_EQ(result.left, first.left);
    EXPECT_EQ(result.width, first.width);
    // Scaled by their edges, the two columns may differ by a pixel; edges
    // that meet or are level stay so exactly.
    EXPECT_LE(std::abs(second.width - first.width), h == kWindowFont.textHeight ? 0 : 1);
    EXPECT_EQ(second.top, first.top);
    EXPECT_EQ(button.left, second.left);
    EXPECT_EQ(button.width, second.width);
    EXPECT_EQ(button.bottom(), result.bottom());
  }
  // The link follows the lead text on its line.
  const Page& about = kPages[1];
  const Box lead = about.controls[IndexOf(about, Role::LinkLead)].box;
  const Box link = about.controls[IndexOf(about, Role::WebLink)].box;
  EXPECT_EQ(link.top, lead.top);
  EXPECT_EQ(link.left, lead.right());
}

// Walked in order, the page gives the tab order, each label just before the
// control it names and the spinner just after its edit; the About tab has no
// tab stop.
TEST(LayoutOrder, CreationOrderGivesTheTabOrderAndPairs) {
  std::vector<Role> stops;
  for (const Control& c : kConverterPage) {
    if (c.tabStop) stops.push_back(c.role);
  }
  EXPECT_EQ(stops, (std::vector<Role>{Role::FirstUnitList, Role::SecondUnitList, Role::InputEdit,
                                      Role::ResultEdit, Role::ComputeButton}));
  for (const Control& c : kAboutPage) EXPECT_FALSE(c.tabStop) << static_cast<int>(c.role);

  const Page& page = kPages[0];
  int defaults = 0;
  for (std::size_t i = 0; i < page.controls.size(); ++i) {
    const Control& c = page.controls[i];
    defaults += c.defaultButton;
    EXPECT_EQ(c.tabStop, c.kind != Kind::Label && c.kind != Kind::Spinner);
    if (c.labelledBy != Role::None) {
      EXPECT_EQ(IndexOf(page, c.labelledBy) + 1, i);
    }
    if (c.kind == Kind::Spinner) {
      ASSERT_NE(c.buddy, Role::None);
      EXPECT_EQ(page.controls[IndexOf(page, c.buddy)].kind, Kind::Edit);
      EXPECT_EQ(IndexOf(page, c.buddy) + 1, i);
    }
  }
  EXPECT_EQ(defaults, 1);
}

TEST(LayoutSpinner, StartsAtTheInputEditsTextWithinItsRange) {
  EXPECT_LT(kSpinner.min, kSpinner.max);
  EXPECT_GT(kSpinner.step, 0);
  EXPECT_TRUE(kSpinner.min <= kSpinner.start && kSpinner.start <= kSpinner.max);
  EXPECT_EQ(Find(kConverterPage, Role::InputEdit)->text, std::to_string(kSpinner.start));
}

// Every role has its designer name on every page, and no name is used twice.
TEST(LayoutNames, EveryControlHasItsDesignerName) {
  for (const PageDescription& names : ConverterPages()) {
    std::set<std::string> seen = {names.tabSheet, names.panel};
    for (const Control& c : kConverterPage) {
      const char* name = DesignerName(names, c.role);
      ASSERT_NE(name, nullptr) << names.caption() << " " << static_cast<int>(c.role);
      EXPECT_TRUE(seen.insert(name).second) << name;
    }
  }
  std::set<std::string> seen = {kAboutControls.tabSheet, kAboutControls.panel};
  for (const Control& c : kAboutPage) {
    const char* name = DesignerName(kAboutControls, c.role);
    ASSERT_NE(name, nullptr) << static_cast<int>(c.role);
    EXPECT_TRUE(seen.insert(name).second) << name;
  }
  EXPECT_EQ(DesignerName(kAboutControls, Role::ComputeButton), nullptr);
  EXPECT_EQ(DesignerName(ConverterPages()[0], Role::WebLink), nullptr);

  ASSERT_EQ(static_cast<int>(ConverterPages().size()) + 1, kTabCount);
  EXPECT_STREQ(TabCaption(kAboutTab), "O programie");
  EXPECT_STREQ(TabCaption(1), "Długość");
  EXPECT_STREQ(TabCaption(kTabCount - 1), "Objętość");
}

// The two steps: the font height by the ratio of the resolutions, then every
// position and size by the new text height over 13, rounded to nearest.
TEST(LayoutScaling, FontHeightByResolutionThenPlacesByTextHeight) {
  struct FontCase {
    int height, dpi, scaled;
  };
  for (const FontCase& c : {FontCase{11, 96, 11}, FontCase{11, 120, 14}, FontCase{11, 144, 17},
                            FontCase{11, 192, 22}, FontCase{8, 144, 12}, FontCase{11, 72, 8}}) {
    EXPECT_EQ(ScaledFontHeight(c.height, c.dpi), c.scaled) << c.height << " at " << c.dpi;
  }
  struct PlaceCase {
    int value, textHeight, scaled;
  };
  for (const PlaceCase& c :
       {PlaceCase{620, 13, 620}, PlaceCase{620, 26, 1240}, PlaceCase{145, 16, 178},  // 178.46
        PlaceCase{137, 16, 169},                                                     // 168.62
        PlaceCase{21, 20, 32}, PlaceCase{3, 19, 4}, PlaceCase{0, 20, 0}}) {
    EXPECT_EQ(ScaleToText(c.value, c.textHeight), c.scaled) << c.value << " at " << c.textHeight;
  }
  // Width by edges: 8 + 129 = 137 stays touching the spinner at 137 + 16.
  const Box input = ScaleToText(Box{8, 88, 129, 21}, 20);
  const Box spinner = ScaleToText(Box{137, 88, 16, 21}, 20);
  EXPECT_EQ(input.right(), spinner.left);
  EXPECT_EQ(input.width, 199);           // 210.77 - 12.31, rounded at each edge
  EXPECT_EQ(ScaleToText(129, 20), 198);  // a width scaled alone would leave a gap
  EXPECT_EQ(MulDivRound(-3, 1, 2), -2);  // halves away from zero, as MulDiv
  EXPECT_EQ(MulDivRound(3, 1, 2), 2);
}

}  // namespace
}  // namespace welmiar::layout
