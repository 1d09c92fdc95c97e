#pragma once
// The text item of one shortcut in the shortcut list: the path; a "params: " line when there are
// parameters; then, when there are words, "commands: " and the words joined by ", ", wrapped to the list's
// width. Lines are separated by a lone CR.

#include <string>
#include <vector>

#include "platform/ports/TextWidth.h"
#include "store/ShortcutStore.h"

namespace vandrel::panel {

// The words' lines may grow to the list's width minus this many pixels at 96 dpi.
inline constexpr int kListTextMargin = 37;

// A later word moves to a new line when the line it would extend gets wider than `maxLineWidth` pixels;
// the first word stays on the "commands: " line, and a word never breaks, however wide. Widths are
// measured at `scale`, the list's.
std::string ShortcutListText(const store::ShortcutFields& shortcut, TextWidth& textWidth, DisplayScale scale,
                             int maxLineWidth);
// How wide the words' lines of a list `listWidth` pixels wide at `scale` may grow.
int WordsLineWidth(int listWidth, DisplayScale scale);
// Every shortcut's item, for a list `listWidth` pixels wide shown at `scale`.
std::vector<std::string> ShortcutListTexts(const std::vector<store::ShortcutFields>& shortcuts,
                                           TextWidth& textWidth, int listWidth,
                                           DisplayScale scale = DisplayScale());

}  // namespace vandrel::panel
