#pragma once
// Inline completion of a text box from a word list: a typed character that makes the text the beginning
// of a listed word brings in the rest of the first such word, selected, so that typing on narrows the
// match and Enter takes it. Backspace deletes the selection or the character before the caret.

#include <optional>
#include <string>
#include <string_view>

#include "text/BoxEdit.h"
#include "text/CompletionWordList.h"
#include "text/TextCase.h"

namespace vandrel {

struct CompletionStep {
  bool consumed = false;  // the box must not take the character itself
  std::optional<BoxEdit> edit = {};
};

class InlineCompletion {
 public:
  explicit InlineCompletion(TextCase& textCase) : textCase_(textCase) {}

  // The words in order of preference; the first one that matches wins.
  void setWords(CompletionWords words) { words_ = std::move(words); }
  const CompletionWords& words() const { return words_; }
  CompletionStep complete(const BoxText& box, char16_t character) const;

 private:
  TextCase& textCase_;
  CompletionWords words_ = std::make_shared<const CompletionWordList>();
};

}  // namespace vandrel
