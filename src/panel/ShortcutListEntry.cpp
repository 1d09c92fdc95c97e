#include "panel/ShortcutListEntry.h"

#include "text/AsciiCase.h"

namespace vandrel::panel {

namespace {

std::string TrimmedBlanks(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string_view FileName(std::string_view path) {
  size_t separator = path.find_last_of("\\/");
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

bool IsWebAddress(std::string_view path) {
  for (std::string_view prefix : {"http://", "https://", "ftp://", "www."})
    if (startsWithIgnoreAsciiCase(path, prefix)) return true;
  return false;
}

}  // namespace

std::vector<std::string_view> EntryLines(std::string_view listText) {
  std::vector<std::string_view> lines;
  for (;;) {
    size_t end = listText.find('\r');
    lines.push_back(listText.substr(0, end));
    if (end == std::string_view::npos) return lines;
    listText.remove_prefix(end + 1);
  }
}

int EntryHeight(std::string_view listText, int lineHeight, DisplayScale scale) {
  // The first line's height, the gap of 6 below the title, the detail lines, 2 below.
  const int lines = static_cast<int>(EntryLines(listText).size());
  return lineHeight + scale.px(6) + lineHeight * (lines - 1) + scale.px(2);
}

EntryLayout LayOutEntry(std::string_view listText, PathKind kind, int lineHeight, DisplayScale scale) {
  std::vector<std::string_view> lines = EntryLines(listText);
  const std::string_view path = lines.front();
  EntryLayout layout;
  const bool nameOnly = kind == PathKind::File || kind == PathKind::Missing || kind == PathKind::Pending;
  layout.title = {TrimmedBlanks(nameOnly ? FileName(path) : path), 0};
  layout.titlePoints = kind == PathKind::Missing ? 11 : 12;
  layout.dimmed = kind == PathKind::Missing;
  layout.textLeft = scale.px(35);
  layout.iconSize = EntryIconSize(scale);
  int y = lineHeight + scale.px(6);
  for (size_t i = 1; i < lines.size(); ++i) {
    layout.details.push_back({TrimmedBlanks(lines[i]), y});
    y += lineHeight;
  }
  if (kind == PathKind::Pending)
    layout.icon = EntryIcon::None;
  else if (kind == PathKind::Folder || kind == PathKind::File)
    layout.icon = EntryIcon::Associated;
  else
    layout.icon = IsWebAddress(path) ? EntryIcon::Html : EntryIcon::NotExist;
  return layout;
}

int EntryIconSize(DisplayScale scale) { return scale.px(32); }

}  // namespace vandrel::panel
