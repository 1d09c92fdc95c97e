#include "panel/NotesText.h"

namespace vandrel {

std::string NotesEditorText(std::string_view fileBytes) {
  std::string out;
  out.reserve(fileBytes.size() + fileBytes.size() / 8);
  for (size_t i = 0; i < fileBytes.size(); ++i) {
    const char c = fileBytes[i];
    if (c != '\r' && c != '\n') {
      out += c;
      continue;
    }
    if (c == '\r' && i + 1 < fileBytes.size() && fileBytes[i + 1] == '\n') ++i;
    out += "\r\n";
  }
  return out;
}

}  // namespace vandrel
