#pragma once
// What a screen reader reads for an entry of the edit page's shortcut list: what the entry shows, its
// title (the target) and then its detail lines (parameters, command words), the words that the list
// wrapped onto further lines read as one run.

#include <string>
#include <string_view>

#include "panel/ShortcutListEntry.h"

namespace vandrel::panel {

std::string ShortcutEntryName(std::string_view listText, PathKind kind);

}  // namespace vandrel::panel
