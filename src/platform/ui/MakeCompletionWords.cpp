#include "platform/ui/MakeCompletionWords.h"

#include "platform/win32/Utf16.h"

namespace vandrel::ui {

CompletionWords MakeCompletionWords(const std::vector<std::string>& utf8Words) {
  auto list = std::make_shared<CompletionWordList>();
  std::size_t bytes = 0;
  for (const std::string& word : utf8Words) bytes += word.size();
  list->reserve(bytes, utf8Words.size());  // a UTF-8 text never has more UTF-16 units than bytes
  for (const std::string& word : utf8Words) {
    const std::wstring wide = win32::toUtf16(word);
    list->add(std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()), wide.size()));
  }
  list->index();
  return list;
}

}  // namespace vandrel::ui
