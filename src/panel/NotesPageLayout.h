#pragma once
// The notes and help page at one display scale: its strips docked at the top, their controls, and the
// fonts. The help button's picture keeps its stored size, centred in the scaled button.

#include "platform/DisplayScale.h"

namespace vandrel {

struct NotesPageLayout {
  int checkStripHeight;                              // Panel6
  int buttonStripHeight;                             // Panel7
  int helpStripHeight;                               // Panel9
  int checkLeft, checkTop, checkWidth, checkHeight;  // CheckBox1
  int buttonTop, buttonWidth, buttonHeight;
  int buttonLefts[5];                            // the notes buttons, left to right
  int helpLeft, helpTop, helpWidth, helpHeight;  // JvImage1
  int windowFontHeight;                          // Arial 8 pt
  int memoFontHeight;                            // Arial 10 pt

  bool operator==(const NotesPageLayout&) const = default;
};

NotesPageLayout NotesPageLayoutAt(DisplayScale scale);

}  // namespace vandrel
