#pragma once
// How the edit page's shortcut list lays out one entry: its lines (the list text split at CR), its
// height, the first line's text, size and colours, where the detail lines go, and which icon it shows,
// all at the list's display scale.

#include <string>
#include <string_view>
#include <vector>

#include "platform/DisplayScale.h"

namespace vandrel::panel {

// What the entry's path (its first line) names on this machine.
enum class PathKind {
  Folder,      // an existing folder
  File,        // an existing file
  OtherValid,  // accepted by PathValid without existing: a drive root, a web address
  Missing,
  Pending,  // not looked at yet: drawn as a file, without an icon, until it is
};

enum class EntryIcon { Associated, Html, NotExist, None };

struct EntryLine {
  std::string text;  // trimmed of blanks
  int y = 0;         // from the entry's top
};

struct EntryLayout {
  EntryLine title;
  int titlePoints = 12;
  bool dimmed = false;  // #858585 for every line instead of white and silver
  std::vector<EntryLine> details;
  int textLeft = 0;  // every line's left edge, right of the icon
  EntryIcon icon = EntryIcon::NotExist;
  int iconSize = 0;  // at the entry's top left
};

std::vector<std::string_view> EntryLines(std::string_view listText);
// `lineHeight`: the height of a line in the detail lines' font (Arial 8 pt at the scale).
int EntryHeight(std::string_view listText, int lineHeight, DisplayScale scale);
EntryLayout LayOutEntry(std::string_view listText, PathKind kind, int lineHeight, DisplayScale scale);
// The icons' size: every entry's icon is drawn at it.
int EntryIconSize(DisplayScale scale);

}  // namespace vandrel::panel
