#pragma once
// What a screen reader is told about one control or one item drawn inside a control: its name, role,
// value, the states the control knows of itself and its default action. The window layer turns it into
// the system's accessibility answers; what it says is decided here.

#include <optional>
#include <string>
#include <string_view>

namespace vandrel {

enum class AccessibleRole {
  PushButton,
  Link,
  CheckButton,
  EditableText,
  List,
  ListItem,
  Graphic,
  Alert,
  Dialog
};

struct AccessibleItem {
  std::string name;
  AccessibleRole role = AccessibleRole::PushButton;
  std::optional<std::string> value = {};  // nothing: the system's, if it knows one
  bool selectable = false;
  bool selected = false;
  bool checked = false;

  // The words of the action a double click or Enter would take; empty: none.
  std::string defaultAction() const;
};

// A label or flat button: a push button named by its caption; a caption that is one symbol is read as the
// word it stands for.
AccessibleItem ButtonItem(std::string_view caption);
// A picture that acts as a button, named by what it does; a picture without a click is a graphic.
AccessibleItem PictureItem(std::string_view name, bool clickable);
// An entry of a list: selectable, named by what it shows.
AccessibleItem ListEntryItem(std::string name, bool selected);
// A row of a two-column grid read as its name and its value; a row of a grid that takes no input is not
// selectable. The name is read without the blanks that indent it and the colon that ends it; a row with
// no name (where a new word is typed) is read as "blank".
AccessibleItem NameValueRowItem(std::string name, std::string value, bool selectable, bool selected);

}  // namespace vandrel
