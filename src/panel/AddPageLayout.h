#pragma once
// The add page at one display scale: its places and sizes from the 96-dpi layout, the fonts with them.
// Controls anchored to the right keep their scaled distance to the page's right edge; the command rows
// are kept at 96 dpi by AddCommandRows and scaled where they are shown.

#include "platform/DisplayScale.h"

namespace vandrel {

struct AddPageLayout {
  DisplayScale scale;
  int iconFrameLeft, iconFrameTop, iconFrameSize;  // Shape1, the grey square around Image3
  int iconInset, iconSize;                         // Image3 inside it
  int captionLeft, captionWidth, captionHeight;    // Label2, Label3; Label1 at pathLeft
  int pathCaptionTop, pathTop;                     // Label1, Edit1 and the browse buttons
  int paramsCaptionTop, paramsTop;                 // Label2, Edit2
  int commandsCaptionTop, rowsTop;                 // Label3, ScrollBox1
  int pathLeft;                                    // Edit1, right of the icon
  int boxHeight;                                   // Edit1, Edit2
  int browseSize;                                  // Image1, Image2 and their pictures
  int pathRightGap;                                // from Edit1's right edge to the page's
  int browseFileGap;                               // from Image1's left edge to the page's right edge
  int browseFolderGap;                             // Image2's left edge likewise; Image1 ends where it begins
  int rightGap;           // Edit2, ScrollBox1, Image2 and Add end this far from the right edge
  int rowsBottomGap;      // from ScrollBox1's bottom to the page's
  int footHeight;         // Panel5 at the bottom
  int addTop, addHeight;  // Label6 inside Panel5, from captionLeft
  int rowHeight, rowButtonWidth;
  int captionFontHeight;  // MS Sans Serif 8 pt bold
  int boxFontHeight;      // Arial 10 pt, and its bold form on the row labels
  int buttonFontHeight;   // Arial 8 pt bold, of Add

  bool operator==(const AddPageLayout&) const = default;
};

AddPageLayout AddPageLayoutAt(DisplayScale scale);

}  // namespace vandrel
