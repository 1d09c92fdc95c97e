#pragma once
// Inline completion of an edit box from a word list: a typed character that makes the text the
// beginning of a listed word brings in the rest of the first such word, selected, so that typing on
// narrows the match and Enter takes it.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/EditBox.h"

namespace vandrel::ui {

// A word list in order of preference, in the edit box's UTF-16; one list may serve several boxes.
using CompletionWords = std::shared_ptr<const std::vector<std::wstring>>;
CompletionWords toCompletionWords(const std::vector<std::string>& utf8Words);

class InlineCompletion {
 public:
  // The first word that matches wins.
  void setWords(CompletionWords words);
  const CompletionWords& words() const { return words_; }
  // The completion step for `character` typed into `box`; true when it consumed the character.
  bool complete(EditBox& box, wchar_t character) const;

 private:
  const std::wstring* firstWordBeginningWith(const std::wstring& candidate) const;
  CompletionWords words_ = std::make_shared<const std::vector<std::wstring>>();
};

}  // namespace vandrel::ui
