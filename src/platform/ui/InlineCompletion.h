#pragma once
// Inline completion of an edit box from a word list: a typed character that makes the text the
// beginning of a listed word brings in the rest of the first such word, selected, so that typing on
// narrows the match and Enter takes it.

#include <string>
#include <string_view>

#include "platform/ui/CompletionWordList.h"
#include "platform/ui/EditBox.h"

namespace vandrel::ui {

class InlineCompletion {
 public:
  // The first word that matches wins.
  void setWords(CompletionWords words);
  const CompletionWords& words() const { return words_; }
  // The completion step for `character` typed into `box`; true when it consumed the character.
  bool complete(EditBox& box, wchar_t character) const;

 private:
  // The first word that begins with `candidate`, ignoring case; an empty view with no data when none does.
  std::wstring_view firstWordBeginningWith(const std::wstring& candidate) const;
  CompletionWords words_ = std::make_shared<const CompletionWordList>();
};

}  // namespace vandrel::ui
