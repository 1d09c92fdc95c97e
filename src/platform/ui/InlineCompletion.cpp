#include "platform/ui/InlineCompletion.h"

#include <windows.h>

#include "platform/win32/Utf16.h"

namespace vandrel::ui {

namespace {

constexpr wchar_t Backspace = 8, Tab = 9, Escape = 27;

void DeleteBackwards(EditBox& box) {
  Selection selection = box.selection();
  if (selection.start == selection.end) {
    if (selection.start == 0) return;
    std::wstring text = box.text();
    int before = selection.start - 1;
    // A character outside the basic plane is two UTF-16 units; remove both.
    if (before > 0 && IS_LOW_SURROGATE(text[before]) && IS_HIGH_SURROGATE(text[before - 1])) --before;
    box.select(before, selection.start);
  }
  box.replaceSelection(L"");
}

}  // namespace

void InlineCompletion::setWords(const std::vector<std::string>& words) {
  words_.clear();
  words_.reserve(words.size());
  for (const std::string& word : words) words_.push_back(win32::toUtf16(word));
}

const std::wstring* InlineCompletion::firstWordBeginningWith(const std::wstring& candidate) const {
  const int length = static_cast<int>(candidate.size());
  for (const std::wstring& word : words_) {
    if (word.size() >= candidate.size() &&
        CompareStringOrdinal(word.data(), length, candidate.data(), length, TRUE) == CSTR_EQUAL)
      return &word;
  }
  return nullptr;
}

bool InlineCompletion::complete(EditBox& box, wchar_t character) const {
  if (character == Backspace) {
    DeleteBackwards(box);
    return true;
  }
  if (character == Tab || character == Escape) return false;
  Selection selection = box.selection();
  std::wstring text = box.text();
  std::wstring candidate = (selection.start != selection.end ? text.substr(0, selection.start) : text) + character;
  const std::wstring* word = firstWordBeginningWith(candidate);
  if (!word) return false;
  box.setText(candidate + word->substr(candidate.size()));
  box.select(static_cast<int>(candidate.size()), -1);
  return true;
}

}  // namespace vandrel::ui
