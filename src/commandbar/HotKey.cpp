#include "commandbar/HotKey.h"

#include <string>

#include "text/AsciiCase.h"

namespace vandrel {
namespace {

// Strips `prefix` from the front of `text` when it is there (case ignored).
bool consumePrefix(std::string_view& text, std::string_view prefix) {
  if (!startsWithIgnoreAsciiCase(text, prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// The names the program itself gives keys; every other key goes by the keyboard layout's name.
std::string_view fixedName(unsigned code) {
  switch (code) {
    case 8:
      return "BkSp";
    case 9:
      return "Tab";
    case 13:
      return "Enter";
    case 27:
      return "Esc";
    case 32:
      return "Space";
    case 33:
      return "PgUp";
    case 34:
      return "PgDn";
    case 35:
      return "End";
    case 36:
      return "Home";
    case 37:
      return "Left";
    case 38:
      return "Up";
    case 39:
      return "Right";
    case 40:
      return "Down";
    case 45:
      return "Ins";
    case 46:
      return "Del";
    default:
      return {};
  }
}

constexpr unsigned kFirstKey = 8;
constexpr unsigned kLastKey = 255;
constexpr unsigned kF1 = 112;
constexpr unsigned kF24 = 135;

bool isDigitOrLetterKey(unsigned code) {
  return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
}

unsigned virtualKeyNamed(std::string_view keyName, KeyNames& names) {
  std::string layoutFolded;  // the key name as the layout's names are compared, made on first need
  for (unsigned code = kFirstKey; code <= kLastKey; ++code) {
    if (isDigitOrLetterKey(code)) {
      if (equalsIgnoreAsciiCase(keyName, std::string(1, static_cast<char>(code)))) return code;
    } else if (code >= kF1 && code <= kF24) {
      if (equalsIgnoreAsciiCase(keyName, "F" + std::to_string(code - kF1 + 1))) return code;
    } else if (std::string_view fixed = fixedName(code); !fixed.empty()) {
      if (equalsIgnoreAsciiCase(keyName, fixed)) return code;
    } else {
      std::string layoutName = names.nameOf(code);
      if (layoutName.empty()) continue;
      if (layoutFolded.empty()) layoutFolded = names.lowerCase(keyName);
      if (names.lowerCase(layoutName) == layoutFolded) return code;
    }
  }
  return 0;
}

}  // namespace

HotKey HotKeyFromText(std::string_view text, KeyNames& names) {
  HotKey key;
  for (;;) {
    if (consumePrefix(text, "Shift+"))
      key.shift = true;
    else if (consumePrefix(text, "^") || consumePrefix(text, "Ctrl+"))
      key.ctrl = true;
    else if (consumePrefix(text, "Alt+"))
      key.alt = true;
    else
      break;
  }
  if (text.empty()) return {};
  key.virtualKey = virtualKeyNamed(text, names);
  if (key.virtualKey == 0) return {};
  return key;
}

std::string HotKeyText(const HotKey& key, KeyNames& names) {
  std::string text;
  if (key.ctrl) text += "Ctrl+";
  if (key.alt) text += "Alt+";
  if (key.shift) text += "Shift+";
  return text + names.nameOf(key.virtualKey);
}

}  // namespace vandrel
