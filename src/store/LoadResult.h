#pragma once
// What `Load` gives the windows: the two completion word lists. After a load of an open document both
// are the one same list, shared rather than copied. The shortcut list's records are asked for apart
// (ShortcutStore::Shortcuts), when the edit page shows them.

#include <memory>
#include <optional>

#include "text/CompletionWordList.h"

namespace vandrel::store {

struct LoadResult {
  // The command bar's completion list (TForm2's AutoComplete, completing Edit3); never null.
  CompletionWords commandBarWords = std::make_shared<const CompletionWordList>();
  // The find box's completion list (TForm1's AutoComplete, completing LabeledEdit3); nothing means
  // "leave it as it is", which is what happens when the document is not open.
  std::optional<CompletionWords> findBoxWords;
};

}  // namespace vandrel::store
