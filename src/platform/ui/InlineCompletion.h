#pragma once
// Inline completion of an edit box from a word list: a typed character that makes the text the
// beginning of a listed word brings in the rest of the first such word, selected, so that typing on
// narrows the match and Enter takes it.

#include <string>
#include <vector>

#include "platform/ui/EditBox.h"

namespace vandrel::ui {

class InlineCompletion {
 public:
  // The words in order of preference (UTF-8); the first one that matches wins.
  void setWords(const std::vector<std::string>& words);
  // The completion step for `character` typed into `box`; true when it consumed the character.
  bool complete(EditBox& box, wchar_t character) const;

 private:
  const std::wstring* firstWordBeginningWith(const std::wstring& candidate) const;
  std::vector<std::wstring> words_;
};

}  // namespace vandrel::ui
