#include "store/ShortcutListText.h"

namespace vandrel::store {

std::string shortcutListText(std::string_view path, std::string_view param,
                             const std::vector<std::string_view>& words, TextWidth& textWidth,
                             DisplayScale scale, int maxLineWidth) {
  std::string item(path);
  if (!param.empty()) {
    item += "\rparams: ";
    item += param;
  }
  item += '\r';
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

}  // namespace vandrel::store
