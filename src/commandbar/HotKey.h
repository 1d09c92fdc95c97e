#pragma once
// A key combination of the global hot key, and its text form ("ctrl+alt+r", "^f12", "shift+f12").

#include <string>
#include <string_view>

#include "platform/ports/KeyNames.h"

namespace vandrel {

struct HotKey {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  unsigned virtualKey = 0;  // 0: the empty combination, which no key fires

  bool empty() const { return virtualKey == 0; }
  bool operator==(const HotKey&) const = default;
};

// Modifier names ("Shift+", "Ctrl+" or "^", "Alt+", any order, any case) then one key name (a letter, a
// digit, F1 to F24, BkSp, Tab, Enter, Esc, Space, PgUp, PgDn, End, Home, Left, Up, Right, Down, Ins, Del,
// or the keyboard layout's name of any other key). Anything else gives the empty combination.
HotKey HotKeyFromText(std::string_view text, KeyNames& names);

// The combination as messages name it: "Ctrl+", "Alt+", "Shift+" for the held modifiers, in this order,
// then the keyboard layout's name of the key ("Ctrl+Alt+R").
std::string HotKeyText(const HotKey& key, KeyNames& names);

}  // namespace vandrel
