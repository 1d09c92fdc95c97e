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

}  // namespace

CompletionStep InlineCompletion::complete(const BoxText& box, char16_t character) const {
  if (character == kBackspace) return DeleteBackwards(box);
  if (character == kTab || character == kEscape) return {};
  const TextRange& selection = box.selection;
  std::u16string candidate =
      (selection.start != selection.end ? box.text.substr(0, static_cast<size_t>(selection.start))
                                        : box.text) +
      character;
  const std::optional<std::size_t> found = words_->firstBeginningWith(candidate, textCase_);
  if (!found) return {};
  const std::u16string_view word = (*words_)[*found];
  const int typed = static_cast<int>(candidate.size());
  const int length = static_cast<int>(word.size());
  // What comes before the typed character stays as it is: only the rest of the line is replaced, which
  // is the selection itself when the last completion selected it, so the box needs no selecting first.
  const int kept = typed - 1;
  return {.consumed = true,
          .edit = BoxEdit{
              .replacement = Replacement{.range = {kept, static_cast<int>(box.text.size())},
                                         .text = character + std::u16string(word.substr(candidate.size())),
                                         .undoable = false},
              .selection = {typed, length}}};
}

}  // namespace vandrel
