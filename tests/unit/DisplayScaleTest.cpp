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
      {.dpi = 96,
       .bar = {.closedHeight = 1,
               .openHeight = 17,
               .edit3Left = 4,
               .edit3RightGap = 143,
               .edit3FontHeight = 13,
               .label1Width = 120,
               .image1Width = 17,
               .emblemSize = 16,
               .balloonAnchorX = 10,
               .balloonAnchorY = 16},
       .panel = {.startWidth = 376,
                 .narrowWidth = 384,
                 .titleHeight = 17,
                 .closeWidth = 16,
                 .rightMargin = 5,
                 .captionFontHeight = 11,
                 .closeFontHeight = 13,
                 .top = 1},
       .popup = {.size = 34, .outline = 1, .pictureSize = 32, .pictureOffset = 1},
       .about = {.width = 500,
                 .height = 400,
                 .bandTop = 356,
                 .emblemSize = 128,
                 .emblemTop = 44,
                 .nameTop = 186,
                 .nameBottom = 250,
                 .nameFontHeight = 56,
                 .versionTop = 252,
                 .versionBottom = 276,
                 .versionFontHeight = 16,
                 .fontHeight = 13,
                 .label2Left = 16,
                 .label2Top = 368,
                 .label4Left = 188,
                 .label4Top = 313,
                 .label4Right = 317,
                 .label4Bottom = 337}},
      {.dpi = 120,
       .bar = {.closedHeight = 1,
               .openHeight = 21,
               .edit3Left = 5,
               .edit3RightGap = 179,
               .edit3FontHeight = 16,
               .label1Width = 150,
               .image1Width = 21,
               .emblemSize = 20,
               .balloonAnchorX = 13,
               .balloonAnchorY = 20},
       .panel = {.startWidth = 470,
                 .narrowWidth = 480,
                 .titleHeight = 21,
                 .closeWidth = 20,
                 .rightMargin = 6,
                 .captionFontHeight = 14,
                 .closeFontHeight = 16,
                 .top = 1},
       .popup = {.size = 43, .outline = 1, .pictureSize = 40, .pictureOffset = 1},
       .about = {.width = 625,
                 .height = 500,
                 .bandTop = 445,
                 .emblemSize = 160,
                 .emblemTop = 55,
                 .nameTop = 233,
                 .nameBottom = 313,
                 .nameFontHeight = 70,
                 .versionTop = 315,
                 .versionBottom = 345,
                 .versionFontHeight = 20,
                 .fontHeight = 16,
                 .label2Left = 20,
                 .label2Top = 460,
                 .label4Left = 235,
                 .label4Top = 391,
                 .label4Right = 396,
                 .label4Bottom = 421}},
      {.dpi = 144,
       .bar = {.closedHeight = 1,
               .openHeight = 26,
               .edit3Left = 6,
               .edit3RightGap = 215,
               .edit3FontHeight = 20,
               .label1Width = 180,
               .image1Width = 26,
               .emblemSize = 24,
               .balloonAnchorX = 15,
               .balloonAnchorY = 25},
       .panel = {.startWidth = 564,
                 .narrowWidth = 576,
                 .titleHeight = 26,
                 .closeWidth = 24,
                 .rightMargin = 8,
                 .captionFontHeight = 17,
                 .closeFontHeight = 20,
                 .top = 1},
       .popup = {.size = 51, .outline = 1, .pictureSize = 48, .pictureOffset = 1},
       .about = {.width = 750,
                 .height = 600,
                 .bandTop = 534,
                 .emblemSize = 192,
                 .emblemTop = 66,
                 .nameTop = 279,
                 .nameBottom = 375,
                 .nameFontHeight = 84,
                 .versionTop = 378,
                 .versionBottom = 414,
                 .versionFontHeight = 24,
                 .fontHeight = 20,
                 .label2Left = 24,
                 .label2Top = 552,
                 .label4Left = 282,
                 .label4Top = 470,
                 .label4Right = 476,
                 .label4Bottom = 506}},
      {.dpi = 192,
       .bar = {.closedHeight = 2,
               .openHeight = 34,
               .edit3Left = 8,
               .edit3RightGap = 286,
               .edit3FontHeight = 26,
               .label1Width = 240,
               .image1Width = 34,
               .emblemSize = 32,
               .balloonAnchorX = 20,
               .balloonAnchorY = 33},
       .panel = {.startWidth = 752,
                 .narrowWidth = 768,
                 .titleHeight = 34,
                 .closeWidth = 32,
                 .rightMargin = 10,
                 .captionFontHeight = 22,
                 .closeFontHeight = 26,
                 .top = 2},
       .popup = {.size = 68, .outline = 2, .pictureSize = 64, .pictureOffset = 2},
       .about = {.width = 1000,
                 .height = 800,
                 .bandTop = 712,
                 .emblemSize = 256,
                 .emblemTop = 88,
                 .nameTop = 372,
                 .nameBottom = 500,
                 .nameFontHeight = 112,
                 .versionTop = 504,
                 .versionBottom = 552,
                 .versionFontHeight = 32,
                 .fontHeight = 26,
                 .label2Left = 32,
                 .label2Top = 736,
                 .label4Left = 376,
                 .label4Top = 626,
                 .label4Right = 634,
                 .label4Bottom = 674}},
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
    // The panel stands right below the bar's idle line.
    EXPECT_EQ(PanelLayoutAt(s).top, bar.closedHeight);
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
      {.dpi = 96,
       .expected = {.scale = DisplayScale(96),
                    .iconFrameLeft = 8,
                    .iconFrameTop = 14,
                    .iconFrameSize = 36,
                    .iconInset = 2,
                    .iconSize = 32,
                    .captionLeft = 8,
                    .captionWidth = 100,
                    .captionHeight = 14,
                    .pathCaptionTop = 8,
                    .pathTop = 24,
                    .paramsCaptionTop = 56,
                    .paramsTop = 72,
                    .commandsCaptionTop = 104,
                    .rowsTop = 120,
                    .pathLeft = 48,
                    .boxHeight = 21,
                    .browseSize = 21,
                    .pathRightGap = 47,
                    .browseFileGap = 49,
                    .browseFolderGap = 28,
                    .rightGap = 7,
                    .rowsBottomGap = 46,
                    .footHeight = 41,
                    .addTop = 8,
                    .addHeight = 25,
                    .rowHeight = 20,
                    .rowButtonWidth = 20,
                    .captionFontHeight = 11,
                    .boxFontHeight = 13,
                    .buttonFontHeight = 11}},
      {.dpi = 144,
       .expected = {.scale = DisplayScale(144),
                    .iconFrameLeft = 12,
                    .iconFrameTop = 21,
                    .iconFrameSize = 54,
                    .iconInset = 3,
                    .iconSize = 48,
                    .captionLeft = 12,
                    .captionWidth = 150,
                    .captionHeight = 21,
                    .pathCaptionTop = 12,
                    .pathTop = 36,
                    .paramsCaptionTop = 84,
                    .paramsTop = 108,
                    .commandsCaptionTop = 156,
                    .rowsTop = 180,
                    .pathLeft = 72,
                    .boxHeight = 32,
                    .browseSize = 31,
                    .pathRightGap = 71,
                    .browseFileGap = 74,
                    .browseFolderGap = 42,
                    .rightGap = 11,
                    .rowsBottomGap = 69,
                    .footHeight = 62,
                    .addTop = 12,
                    .addHeight = 38,
                    .rowHeight = 30,
                    .rowButtonWidth = 30,
                    .captionFontHeight = 17,
                    .boxFontHeight = 20,
                    .buttonFontHeight = 17}},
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
      {.dpi = 96,
       .expected = {.scale = DisplayScale(96),
                    .findStripHeight = 28,
                    .findCaptionLeft = 8,
                    .findCaptionTop = 8,
                    .findCaptionWidth = 32,
                    .findLeft = 40,
                    .findTop = 4,
                    .findRightGap = 3,
                    .areaHeight = 231,
                    .captionLeft = 8,
                    .captionWidth = 100,
                    .captionHeight = 14,
                    .pathCaptionTop = 8,
                    .pathTop = 24,
                    .paramsCaptionTop = 48,
                    .paramsTop = 64,
                    .commandsCaptionTop = 88,
                    .gridTop = 104,
                    .gridHeight = 121,
                    .boxHeight = 21,
                    .browseFileGap = 145,
                    .browseFolderGap = 124,
                    .browseEndGap = 103,
                    .browseSize = 21,
                    .boxRightGap = 102,
                    .saveLeftGap = 98,
                    .saveRightGap = 57,
                    .deleteLeftGap = 50,
                    .deleteRightGap = 4,
                    .existsColumnWidth = 43,
                    .captionFontHeight = 11,
                    .labelFontHeight = 11,
                    .boxFontHeight = 13,
                    .listFontHeight = 11,
                    .titleFontHeight = 16,
                    .missingTitleFontHeight = 15}},
      {.dpi = 144,
       .expected = {.scale = DisplayScale(144),
                    .findStripHeight = 42,
                    .findCaptionLeft = 12,
                    .findCaptionTop = 12,
                    .findCaptionWidth = 48,
                    .findLeft = 60,
                    .findTop = 6,
                    .findRightGap = 5,
                    .areaHeight = 347,
                    .captionLeft = 12,
                    .captionWidth = 150,
                    .captionHeight = 21,
                    .pathCaptionTop = 12,
                    .pathTop = 36,
                    .paramsCaptionTop = 72,
                    .paramsTop = 96,
                    .commandsCaptionTop = 132,
                    .gridTop = 156,
                    .gridHeight = 182,
                    .boxHeight = 32,
                    .browseFileGap = 218,
                    .browseFolderGap = 186,
                    .browseEndGap = 155,
                    .browseSize = 31,
                    .boxRightGap = 153,
                    .saveLeftGap = 147,
                    .saveRightGap = 86,
                    .deleteLeftGap = 75,
                    .deleteRightGap = 6,
                    .existsColumnWidth = 65,
                    .captionFontHeight = 17,
                    .labelFontHeight = 17,
                    .boxFontHeight = 20,
                    .listFontHeight = 17,
                    .titleFontHeight = 24,
                    .missingTitleFontHeight = 23}},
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
  } const cases[] = {
      {.dpi = 96, .expected = {.keyColumnWidth = 139, .rowHeight = 18, .fontHeight = 11}},
      {.dpi = 120, .expected = {.keyColumnWidth = 174, .rowHeight = 23, .fontHeight = 14}},
      {.dpi = 144, .expected = {.keyColumnWidth = 209, .rowHeight = 27, .fontHeight = 17}},
      {.dpi = 192, .expected = {.keyColumnWidth = 278, .rowHeight = 36, .fontHeight = 22}},
  };
  for (const Case& c : cases) EXPECT_EQ(InfoPageLayoutAt(DisplayScale(c.dpi)), c.expected) << c.dpi;
}

TEST(DisplayScaleTest, NotesPageLayoutKeepsItsControlsApartAndInsideTheirStrips) {
  EXPECT_EQ(NotesPageLayoutAt(DisplayScale(96)), (NotesPageLayout{.checkStripHeight = 25,
                                                                  .buttonStripHeight = 31,
                                                                  .helpStripHeight = 54,
                                                                  .checkLeft = 4,
                                                                  .checkTop = 4,
                                                                  .checkWidth = 109,
                                                                  .checkHeight = 17,
                                                                  .buttonTop = 5,
                                                                  .buttonWidth = 57,
                                                                  .buttonHeight = 20,
                                                                  .buttonLefts = {8, 72, 136, 200, 264},
                                                                  .helpLeft = 97,
                                                                  .helpTop = 7,
                                                                  .helpWidth = 161,
                                                                  .helpHeight = 32,
                                                                  .windowFontHeight = 11,
                                                                  .memoFontHeight = 13}));
  EXPECT_EQ(NotesPageLayoutAt(DisplayScale(144)), (NotesPageLayout{.checkStripHeight = 38,
                                                                   .buttonStripHeight = 47,
                                                                   .helpStripHeight = 81,
                                                                   .checkLeft = 6,
                                                                   .checkTop = 6,
                                                                   .checkWidth = 164,
                                                                   .checkHeight = 26,
                                                                   .buttonTop = 8,
                                                                   .buttonWidth = 86,
                                                                   .buttonHeight = 30,
                                                                   .buttonLefts = {12, 108, 204, 300, 396},
                                                                   .helpLeft = 146,
                                                                   .helpTop = 11,
                                                                   .helpWidth = 242,
                                                                   .helpHeight = 48,
                                                                   .windowFontHeight = 17,
                                                                   .memoFontHeight = 20}));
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
