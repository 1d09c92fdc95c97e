#include "panel/ShortcutListText.h"

namespace vandrel::panel {

std::string ShortcutListText(const store::ShortcutFields& shortcut, TextWidth& textWidth, DisplayScale scale,
                             int maxLineWidth) {
  std::string item(shortcut.path);
  if (!shortcut.param.empty()) {
    item += "\rparams: ";
    item += shortcut.param;
  }
  item += '\r';
  const std::vector<std::string>& words = shortcut.words;
  if (words.empty()) return item;

  std::string line = "commands: ";
  line += words.front();
  item += line;
  for (auto word = words.begin() + 1; word != words.end(); ++word) {
    std::string candidate = line + ", ";
    candidate += *word;
    if (textWidth.widthOf(candidate, scale) > maxLineWidth) {
      item += ", \r";
      item += *word;
      line = *word;
    } else {
      item += ", ";
      item += *word;
      line = std::move(candidate);
    }
  }
  return item;
}

int WordsLineWidth(int listWidth, DisplayScale scale) { return listWidth - scale.px(kListTextMargin); }

std::vector<std::string> ShortcutListTexts(const std::vector<store::ShortcutFields>& shortcuts,
                                           TextWidth& textWidth, int listWidth, DisplayScale scale) {
  std::vector<std::string> items;
  items.reserve(shortcuts.size());
  for (const store::ShortcutFields& shortcut : shortcuts)
    items.push_back(ShortcutListText(shortcut, textWidth, scale, WordsLineWidth(listWidth, scale)));
  return items;
}

}  // namespace vandrel::panel
