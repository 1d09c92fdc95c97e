#include <gtest/gtest.h>

#include "commandbar/BarLayout.h"
#include "panel/AddCommandRows.h"
#include "panel/AddPageLayout.h"
#include "panel/EditPageLayout.h"
#include "panel/InfoPageLayout.h"
#include "panel/NotesPageLayout.h"
#include "panel/PanelLayout.h"
#include "platform/DisplayScale.h"
#include "popups/PopupLayout.h"

namespace vandrel {
namespace {

TEST(DisplayScaleTest, RoundsLengthsToTheNearestPixelHalvesAwayFromZero) {
  struct Case {
    int dpi, at96, expected;
  } const cases[] = {
      {96, 17, 17},  {144, 17, 26},  {144, 16, 24},    {144, 1, 2},   {144, -17, -26},
      {120, 17, 21}, {120, 2, 3},    {192, 17, 34},    {168, 13, 23}, {144, 0, 0},
      {0, 17, 17},   {-144, 17, 17}, {288, 376, 1128},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DisplayScale(c.dpi).px(c.at96), c.expected) << c.dpi << " dpi, " << c.at96;
}

TEST(DisplayScaleTest, PartsThatTouchAt96DpiStillTouch) {
  // Three parts side by side from 4: 5, 7 and 9 pixels wide.
  for (int dpi : {96, 120, 144, 168, 192, 216}) {
    DisplayScale s(dpi);
    EXPECT_EQ(s.px(4) + s.span(4, 5) + s.span(9, 7) + s.span(16, 9), s.px(25)) << dpi;
  }
}

TEST(DisplayScaleTest, HairlinesStayWholePixels) {
  struct Case {
    int dpi, expected;
  } const cases[] = {{96, 1}, {120, 1}, {144, 1}, {191, 1}, {192, 2}, {288, 3}};
  for (const Case& c : cases) EXPECT_EQ(DisplayScale(c.dpi).line(), c.expected) << c.dpi;
}

TEST(DisplayScaleTest, StoredRenderingIsTheLargestNotAboveTheScale) {
  struct Case {
    int dpi, expected;
  } const cases[] = {{96, 100},  {120, 100}, {143, 100}, {144, 150},
                     {168, 150}, {191, 150}, {192, 200}, {288, 200}};
  for (const Case& c : cases) EXPECT_EQ(DisplayScale(c.dpi).storedRendering(), c.expected) << c.dpi;
}

// The windows at the three scales they are tested at, and at 125 %.
TEST(DisplayScaleTest, WindowLayoutsAtEachScale) {
  struct Case {
    int dpi;
    BarLayout bar;
    PanelLayout panel;
    PopupLayout popup;
    AboutLayout about;
  } const cases[] = {
      {96,
       {1, 17, 4, 143, 13, 120, 17, 16, 10, 16},
       {376, 384, 17, 16, 5, 11, 13},
       {34, 1, 32, 1},
       {500, 400, 356, 128, 44, 186, 250, 56, 252, 276, 16, 13, 16, 368, 188, 313, 317, 337}},
      {120,
       {1, 21, 5, 179, 16, 150, 21, 20, 13, 20},
       {470, 480, 21, 20, 6, 14, 16},
       {43, 1, 40, 1},
       {625, 500, 445, 160, 55, 233, 313, 70, 315, 345, 20, 16, 20, 460, 235, 391, 396, 421}},
      {144,
       {1, 26, 6, 215, 20, 180, 26, 24, 15, 25},
       {564, 576, 26, 24, 8, 17, 20},
       {51, 1, 48, 1},
       {750, 600, 534, 192, 66, 279, 375, 84, 378, 414, 24, 20, 24, 552, 282, 470, 476, 506}},
      {192,
       {2, 34, 8, 286, 26, 240, 34, 32, 20, 33},
       {752, 768, 34, 32, 10, 22, 26},
       {68, 2, 64, 2},
       {1000, 800, 712, 256, 88, 372, 500, 112, 504, 552, 32, 26, 32, 736, 376, 626, 634, 674}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    DisplayScale s(c.dpi);
    BarLayout bar = BarLayoutAt(s);
    EXPECT_EQ(bar, c.bar);
    // The emblem fits Image1 and the anchor lies on the bar's lower edge.
    EXPECT_LE(bar.emblemSize, bar.image1Width);
    EXPECT_EQ(bar.balloonAnchorY, bar.openHeight - 1);
    EXPECT_EQ(PanelLayoutAt(s), c.panel);
    PopupLayout popup = PopupLayoutAt(s);
    EXPECT_EQ(popup, c.popup);
    // The picture never covers the outline.
    EXPECT_GE(popup.pictureOffset, popup.outline);
    EXPECT_LE(popup.pictureOffset + popup.pictureSize, popup.size - popup.outline);
    EXPECT_EQ(AboutLayoutAt(s), c.about);
  }
}

// The add page's places: its 96-dpi places unchanged, the others scaled with nothing left over.
TEST(DisplayScaleTest, AddPageLayoutAtEachScale) {
  struct Case {
    int dpi;
    AddPageLayout expected;
  } const cases[] = {
      // clang-format off
      {96, {DisplayScale(96), 8, 14, 36, 2, 32, 8, 100, 14, 8, 24, 56, 72, 104, 120, 48,
            21, 21, 47, 49, 28, 7, 46, 41, 8, 25, 20, 20, 11, 13, 11}},
      {144, {DisplayScale(144), 12, 21, 54, 3, 48, 12, 150, 21, 12, 36, 84, 108, 156, 180, 72,
             32, 31, 71, 74, 42, 11, 69, 62, 12, 38, 30, 30, 17, 20, 17}},
      // clang-format on
  };
  for (const Case& c : cases) EXPECT_EQ(AddPageLayoutAt(DisplayScale(c.dpi)), c.expected) << c.dpi;
  for (int dpi : {96, 120, 144, 168, 192, 240}) {
    SCOPED_TRACE(dpi);
    const AddPageLayout l = AddPageLayoutAt(DisplayScale(dpi));
    // The browse pictures fit both buttons, and the icon fits its frame with the inset on both sides.
    EXPECT_LE(l.browseSize, l.browseFileGap - l.browseFolderGap);
    EXPECT_LE(l.browseSize, l.browseFolderGap - l.rightGap);
    EXPECT_LE(l.iconInset * 2 + l.iconSize, l.iconFrameSize);
    // The row boxes stay apart.
    EXPECT_LT(l.rowHeight, DisplayScale(dpi).px(panel::AddCommandRows::RowPitch));
    // The captions sit above their boxes without touching them.
    EXPECT_LE(l.pathCaptionTop + l.captionHeight, l.pathTop);
    EXPECT_LE(l.paramsCaptionTop + l.captionHeight, l.paramsTop);
    EXPECT_LE(l.commandsCaptionTop + l.captionHeight, l.rowsTop);
  }
}

// The edit page's places: its 96-dpi places unchanged, the others scaled with its parts kept apart.
TEST(DisplayScaleTest, EditPageLayoutAtEachScale) {
  struct Case {
    int dpi;
    EditPageLayout expected;
  } const cases[] = {
      // clang-format off
      {96, {DisplayScale(96), 28, 8, 8, 32, 40, 4, 3, 231, 8, 100, 14, 8, 24, 48, 64, 88, 104, 121, 21,
            145, 124, 103, 21, 102, 98, 57, 50, 4, 43, 11, 11, 13, 11, 16, 15}},
      {144, {DisplayScale(144), 42, 12, 12, 48, 60, 6, 5, 347, 12, 150, 21, 12, 36, 72, 96, 132, 156, 182, 32,
             218, 186, 155, 31, 153, 147, 86, 75, 6, 65, 17, 17, 20, 17, 24, 23}},
      // clang-format on
  };
  for (const Case& c : cases) EXPECT_EQ(EditPageLayoutAt(DisplayScale(c.dpi)), c.expected) << c.dpi;
  for (int dpi : {96, 120, 144, 168, 192, 240}) {
    SCOPED_TRACE(dpi);
    const EditPageLayout l = EditPageLayoutAt(DisplayScale(dpi));
    EXPECT_LE(l.findTop + l.boxHeight, l.findStripHeight);
    EXPECT_EQ(l.findCaptionLeft + l.findCaptionWidth, l.findLeft);
    // Top to bottom: each caption above its box, each box above the next caption, the grid in the area.
    EXPECT_LE(l.pathCaptionTop + l.captionHeight, l.pathTop);
    EXPECT_LE(l.pathTop + l.boxHeight, l.paramsCaptionTop);
    EXPECT_LE(l.paramsCaptionTop + l.captionHeight, l.paramsTop);
    EXPECT_LE(l.paramsTop + l.boxHeight, l.commandsCaptionTop);
    EXPECT_LE(l.commandsCaptionTop + l.captionHeight, l.gridTop);
    EXPECT_LE(l.gridTop + l.gridHeight, l.areaHeight);
    // Left to right, as distances from the right edge: browse buttons, save, delete, each apart.
    EXPECT_LE(l.browseSize, l.browseFileGap - l.browseFolderGap);
    EXPECT_LE(l.browseSize, l.browseFolderGap - l.browseEndGap);
    EXPECT_GT(l.browseEndGap, l.saveLeftGap);
    EXPECT_GT(l.boxRightGap, l.saveLeftGap);
    EXPECT_GT(l.saveRightGap, l.deleteLeftGap);
    EXPECT_GT(l.deleteRightGap, 0);
  }
}

TEST(DisplayScaleTest, InfoPageLayoutAtEachScale) {
  struct Case {
    int dpi;
    InfoPageLayout expected;
  } const cases[] = {{96, {139, 18, 11}}, {120, {174, 23, 14}}, {144, {209, 27, 17}}, {192, {278, 36, 22}}};
  for (const Case& c : cases) EXPECT_EQ(InfoPageLayoutAt(DisplayScale(c.dpi)), c.expected) << c.dpi;
}

TEST(DisplayScaleTest, NotesPageLayoutKeepsItsControlsApartAndInsideTheirStrips) {
  // clang-format off
  EXPECT_EQ(NotesPageLayoutAt(DisplayScale(96)),
            (NotesPageLayout{25, 31, 54, 4, 4, 109, 17, 5, 57, 20, {8, 72, 136, 200, 264}, 97, 7, 161, 32, 11, 13}));
  EXPECT_EQ(NotesPageLayoutAt(DisplayScale(144)),
            (NotesPageLayout{38, 47, 81, 6, 6, 164, 26, 8, 86, 30, {12, 108, 204, 300, 396}, 146, 11, 242, 48, 17, 20}));
  // clang-format on
  for (int dpi : {96, 120, 144, 168, 192, 240}) {
    SCOPED_TRACE(dpi);
    const NotesPageLayout l = NotesPageLayoutAt(DisplayScale(dpi));
    EXPECT_LE(l.checkTop + l.checkHeight, l.checkStripHeight);
    EXPECT_LE(l.buttonTop + l.buttonHeight, l.buttonStripHeight);
    EXPECT_LE(l.helpTop + l.helpHeight, l.helpStripHeight);
    for (size_t i = 0; i + 1 < std::size(l.buttonLefts); ++i)
      EXPECT_LT(l.buttonLefts[i] + l.buttonWidth, l.buttonLefts[i + 1]) << i;
  }
}

}  // namespace
}  // namespace vandrel
