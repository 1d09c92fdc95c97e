#include "platform/ui/InlineCompletion.h"

#include <windows.h>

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

enum class PrefixMatch { No, Yes, AskTheSystem };

// Whether `word` begins with `candidate` ignoring case, decided here while the characters are ASCII (two
// ASCII characters are equal ignoring case exactly when they are after folding A to Z); the system's
// comparison decides from the first other character on. Most words of a long list go without a call.
PrefixMatch asciiPrefixMatch(std::wstring_view word, std::wstring_view candidate) {
  const auto fold = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + 32) : c; };
  for (std::size_t i = 0; i < candidate.size(); ++i) {
    if (word[i] >= 0x80 || candidate[i] >= 0x80) return PrefixMatch::AskTheSystem;
    if (fold(word[i]) != fold(candidate[i])) return PrefixMatch::No;
  }
  return PrefixMatch::Yes;
}

}  // namespace

void InlineCompletion::setWords(CompletionWords words) { words_ = std::move(words); }

std::wstring_view InlineCompletion::firstWordBeginningWith(const std::wstring& candidate) const {
  const int length = static_cast<int>(candidate.size());
  const CompletionWordList& words = *words_;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::wstring_view word = words[i];
    if (word.size() < candidate.size()) continue;
    const PrefixMatch match = asciiPrefixMatch(word, candidate);
    if (match == PrefixMatch::No) continue;
    if (match == PrefixMatch::Yes ||
        CompareStringOrdinal(word.data(), length, candidate.data(), length, TRUE) == CSTR_EQUAL)
      return word;
  }
  return {};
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
  const std::wstring_view word = firstWordBeginningWith(candidate);
  if (!word.data()) return false;
  box.setText(candidate + std::wstring(word.substr(candidate.size())));
  box.select(static_cast<int>(candidate.size()), -1);
  return true;
}

}  // namespace vandrel::ui
