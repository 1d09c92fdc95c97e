#include "platform/AccessibleItem.h"

namespace vandrel {

std::string AccessibleItem::defaultAction() const {
  switch (role) {
    case AccessibleRole::PushButton:
      return "Press";
    case AccessibleRole::Link:
      return "Jump";
    case AccessibleRole::CheckButton:
      return checked ? "Uncheck" : "Check";
    case AccessibleRole::ListItem:
      return selectable ? "Select" : "";
    default:
      return "";
  }
}

AccessibleItem ButtonItem(std::string_view caption) {
  // Symbols the panel uses as captions; read out as themselves they say nothing of what the label does.
  static constexpr struct {
    std::string_view symbol, words;
  } kSpoken[] = {
      {"x", "Close"},
      {"+", "Add a command word"},
      {"-", "Remove this command word"},
      {"\xE2\x86\x94", "Wider or narrower"},
  };
  for (const auto& [symbol, words] : kSpoken)
    if (caption == symbol) return {.name = std::string(words)};
  return {.name = std::string(caption)};
}

AccessibleItem PictureItem(std::string_view name, bool clickable) {
  return {.name = std::string(name),
          .role = clickable ? AccessibleRole::PushButton : AccessibleRole::Graphic};
}

AccessibleItem ListEntryItem(std::string name, bool selected) {
  return {
      .name = std::move(name), .role = AccessibleRole::ListItem, .selectable = true, .selected = selected};
}

AccessibleItem NameValueRowItem(std::string name, std::string value, bool selectable, bool selected) {
  std::string_view label = name;
  while (!label.empty() && (label.back() == ' ' || label.back() == ':')) label.remove_suffix(1);
  while (!label.empty() && label.front() == ' ') label.remove_prefix(1);
  return {.name = label.empty() ? "blank" : std::string(label),
          .role = AccessibleRole::ListItem,
          .value = std::move(value),
          .selectable = selectable,
          .selected = selectable && selected};
}

}  // namespace vandrel
