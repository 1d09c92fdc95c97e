#pragma once
// The store's UTF-8 word lists as the UTF-16 completion list that the text boxes complete from.

#include <string>
#include <vector>

#include "text/CompletionWordList.h"

namespace vandrel::ui {

CompletionWords MakeCompletionWords(const std::vector<std::string>& utf8Words);

}  // namespace vandrel::ui
