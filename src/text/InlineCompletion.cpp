#include "text/InlineCompletion.h"

namespace vandrel {

namespace {

constexpr char16_t kBackspace = 8, kTab = 9, kEscape = 27;

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

CompletionStep DeleteBackwards(const BoxText& box) {
  TextRange deleted = box.selection;
  if (deleted.start == deleted.end) {
    if (deleted.start == 0) return {.consumed = true};
    deleted.start = deleted.end - 1;
    // A character outside the basic plane is two UTF-16 units; remove both.
    if (deleted.start > 0 && IsLowSurrogate(box.text[deleted.start]) &&
        IsHighSurrogate(box.text[deleted.start - 1]))
      --deleted.start;
  }
  return {.consumed = true,
          .edit = BoxEdit{.replacement = Replacement{.range = deleted},
                          .selection = {deleted.start, deleted.start}}};
}

enum class PrefixMatch { No, Yes, AskTheSystem };

// Whether `word` begins with `candidate` ignoring case, decided here while the characters are ASCII (two
// ASCII characters are equal ignoring case exactly when they are after folding A to Z); the platform's
// comparison decides from the first other character on. Most words of a long list go without a call.
PrefixMatch AsciiPrefixMatch(std::u16string_view word, std::u16string_view candidate) {
  const auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
  for (std::size_t i = 0; i < candidate.size(); ++i) {
    if (word[i] >= 0x80 || candidate[i] >= 0x80) return PrefixMatch::AskTheSystem;
    if (fold(word[i]) != fold(candidate[i])) return PrefixMatch::No;
  }
  return PrefixMatch::Yes;
}

}  // namespace

std::u16string_view InlineCompletion::firstWordBeginningWith(std::u16string_view candidate) const {
  const CompletionWordList& words = *words_;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::u16string_view word = words[i];
    if (word.size() < candidate.size()) continue;
    const PrefixMatch match = AsciiPrefixMatch(word, candidate);
    if (match == PrefixMatch::Yes ||
        (match == PrefixMatch::AskTheSystem &&
         textCase_.equalIgnoringCase(word.substr(0, candidate.size()), candidate)))
      return word;
  }
  return {};
}

CompletionStep InlineCompletion::complete(const BoxText& box, char16_t character) const {
  if (character == kBackspace) return DeleteBackwards(box);
  if (character == kTab || character == kEscape) return {};
  const TextRange& selection = box.selection;
  std::u16string candidate =
      (selection.start != selection.end ? box.text.substr(0, static_cast<size_t>(selection.start))
                                        : box.text) +
      character;
  const std::u16string_view word = firstWordBeginningWith(candidate);
  if (!word.data()) return {};
  const int typed = static_cast<int>(candidate.size());
  std::u16string completed = candidate + std::u16string(word.substr(candidate.size()));
  const int length = static_cast<int>(completed.size());
  return {.consumed = true,
          .edit = BoxEdit{.replacement = Replacement{.range = {0, static_cast<int>(box.text.size())},
                                                     .text = std::move(completed),
                                                     .undoable = false},
                          .selection = {typed, length}}};
}

}  // namespace vandrel
