#pragma once
// The edit page at one display scale: the find strip at the top, the shortcut list below it, and the
// editing area at the bottom with its boxes, grid and buttons, and the fonts. Controls anchored to the
// right keep their scaled distance to the page's right edge.

#include "platform/DisplayScale.h"

namespace vandrel {

struct EditPageLayout {
  DisplayScale scale;
  int findStripHeight;                                    // Panel8; the list starts below it
  int findCaptionLeft, findCaptionTop, findCaptionWidth;  // "Find:"
  int findLeft, findTop, findRightGap;                    // LabeledEdit3
  int areaHeight;                                         // Panel4, the list ends above it
  int captionLeft, captionWidth, captionHeight;           // the captions; the boxes and grid from captionLeft
  int pathCaptionTop, pathTop;                            // "Path:", LabeledEdit1 and the browse buttons
  int paramsCaptionTop, paramsTop;                        // "Parameters:", LabeledEdit2
  int commandsCaptionTop, gridTop, gridHeight;            // Label8, ValueListEditor2 and Label10
  int boxHeight;                                          // the three boxes and the browse buttons
  int browseFileGap;              // from Image4's left edge to the page's right edge, where LabeledEdit1 ends
  int browseFolderGap;            // Image5's left edge likewise; Image4 ends where it begins
  int browseEndGap;               // Image5's right edge
  int browseSize;                 // the browse pictures
  int boxRightGap;                // LabeledEdit2 and the grid end this far from the right edge
  int saveLeftGap, saveRightGap;  // Label7 beside the boxes, Label10 beside the grid
  int deleteLeftGap, deleteRightGap;  // Label9, from the path's top to the grid's bottom
  int existsColumnWidth;              // the key column takes the rest
  int captionFontHeight;              // MS Sans Serif 8 pt bold: Label8 and the buttons
  int labelFontHeight;                // Arial 8 pt bold: the other captions
  int boxFontHeight;                  // Arial 10 pt: the boxes and the grid
  int listFontHeight;                 // Arial 8 pt: the entries' detail lines
  int titleFontHeight;                // Arial 12 pt bold: an entry's first line
  int missingTitleFontHeight;         // Arial 11 pt bold: that of an entry whose path is missing

  bool operator==(const EditPageLayout&) const = default;
};

EditPageLayout EditPageLayoutAt(DisplayScale scale);

}  // namespace vandrel
