#pragma once
// What `Load` gives the windows to show: the shortcut list's items and the two completion word lists.

#include <optional>
#include <string>
#include <vector>

namespace vandrel::store {

struct LoadResult {
  // One text item per record, in document order, for the shortcut list (JvListBox1).
  std::vector<std::string> listItems;
  // The command bar's completion list (TForm2's AutoComplete, completing Edit3).
  std::vector<std::string> commandBarWords;
  // The find box's completion list (TForm1's AutoComplete, completing LabeledEdit3); nothing means
  // "leave it as it is", which is what happens when the document is not open.
  std::optional<std::vector<std::string>> findBoxWords;
};

}  // namespace vandrel::store
