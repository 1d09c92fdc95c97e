#include "platform/ui/CompletionWordList.h"

#include "platform/win32/Utf16.h"

namespace vandrel::ui {

CompletionWordList::CompletionWordList(const std::vector<std::string>& utf8Words) {
  std::size_t bytes = 0;
  for (const std::string& word : utf8Words) bytes += word.size();
  characters_.reserve(bytes);  // a UTF-8 text never has more UTF-16 units than bytes
  ends_.reserve(utf8Words.size());
  for (const std::string& word : utf8Words) {
    characters_ += win32::toUtf16(word);
    ends_.push_back(static_cast<std::uint32_t>(characters_.size()));
  }
}

}  // namespace vandrel::ui
