#include "panel/ShortcutEntryName.h"

namespace vandrel::panel {

std::string ShortcutEntryName(std::string_view listText, PathKind kind) {
  // Only the texts are read: the heights and the scale play no part.
  const EntryLayout shown = LayOutEntry(listText, kind, 0, DisplayScale());
  std::string name = shown.title.text;
  for (const EntryLine& line : shown.details) {
    if (line.text.empty()) continue;
    // A wrapped line of words ends with the comma that joins it to the next word.
    name += name.empty() ? "" : name.back() == ',' ? " " : ", ";
    name += line.text;
  }
  return name;
}

}  // namespace vandrel::panel
