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
  SendMessageW(box.hwnd(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L""));
}

}  // namespace

CompletionWords toCompletionWords(const std::vector<std::string>& utf8Words) {
  auto words = std::make_shared<std::vector<std::wstring>>();
  words->reserve(utf8Words.size());
  for (const std::string& word : utf8Words) words->push_back(win32::toUtf16(word));
  return words;
}

void InlineCompletion::setWords(CompletionWords words) { words_ = std::move(words); }

const std::wstring* InlineCompletion::firstWordBeginningWith(const std::wstring& candidate) const {
  const int length = static_cast<int>(candidate.size());
  // Two ASCII first characters that differ, ignoring the case of A to Z, rule a word out without asking
  // the system: most words of a long list go that way. (The candidate always holds the typed character.)
  const auto foldAscii = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + 32) : c; };
  const wchar_t first = foldAscii(candidate.front());
  for (const std::wstring& word : *words_) {
    if (word.size() < candidate.size()) continue;
    const wchar_t wordFirst = foldAscii(word.front());
    if (first < 0x80 && wordFirst < 0x80 && first != wordFirst) continue;
    if (CompareStringOrdinal(word.data(), length, candidate.data(), length, TRUE) == CSTR_EQUAL) return &word;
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
  std::wstring candidate =
      (selection.start != selection.end ? text.substr(0, selection.start) : text) + character;
  const std::wstring* word = firstWordBeginningWith(candidate);
  if (!word) return false;
  box.setText(candidate + word->substr(candidate.size()));
  box.select(static_cast<int>(candidate.size()), -1);
  return true;
}

}  // namespace vandrel::ui
