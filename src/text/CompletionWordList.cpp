#include "text/CompletionWordList.h"

#include <algorithm>

#include "text/Utf8Text.h"

namespace vandrel {

namespace {

char16_t FoldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// -1, 0 or 1 as `a` sorts before, with or after `b`, A to Z folded.
int CompareFolded(std::u16string_view a, std::u16string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const char16_t x = FoldAscii(a[i]), y = FoldAscii(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

bool IsAscii(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; });
}

enum class PrefixMatch { No, Yes, AskThePlatform };

// Whether `word` begins with `text` ignoring case, decided here while the characters are ASCII (two ASCII
// characters are equal ignoring case exactly when they are after folding A to Z); the platform decides
// from the first other character on.
PrefixMatch AsciiPrefixMatch(std::u16string_view word, std::u16string_view text) {
  if (word.size() < text.size()) return PrefixMatch::No;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (word[i] >= 0x80 || text[i] >= 0x80) return PrefixMatch::AskThePlatform;
    if (FoldAscii(word[i]) != FoldAscii(text[i])) return PrefixMatch::No;
  }
  return PrefixMatch::Yes;
}

bool BeginsWith(std::u16string_view word, std::u16string_view text, TextCase& textCase) {
  const PrefixMatch match = AsciiPrefixMatch(word, text);
  return match == PrefixMatch::Yes || (match == PrefixMatch::AskThePlatform &&
                                       textCase.equalIgnoringCase(word.substr(0, text.size()), text));
}

}  // namespace

CompletionWordList::CompletionWordList(std::initializer_list<std::u16string_view> words) {
  for (std::u16string_view word : words) add(word);
  index();
}

void CompletionWordList::reserve(std::size_t units, std::size_t words) {
  characters_.reserve(units);
  ends_.reserve(words);
}

void CompletionWordList::add(std::u16string_view word) {
  characters_ += word;
  ends_.push_back(static_cast<std::uint32_t>(characters_.size()));
}

void CompletionWordList::addUtf8(std::string_view word) {
  AppendUtf16(characters_, word);
  ends_.push_back(static_cast<std::uint32_t>(characters_.size()));
}

void CompletionWordList::index() {
  byFoldedText_.resize(size());
  beyondAscii_.clear();
  for (std::uint32_t i = 0; i < size(); ++i) {
    byFoldedText_[i] = i;
    const std::u16string_view word = (*this)[i];
    const auto beyond = std::find_if(word.begin(), word.end(), [](char16_t c) { return c >= 0x80; });
    if (beyond != word.end()) beyondAscii_.emplace_back(i, static_cast<std::uint32_t>(beyond - word.begin()));
  }
  // Stable: of words equal once folded, the preferred one stays first.
  std::stable_sort(byFoldedText_.begin(), byFoldedText_.end(), [this](std::uint32_t a, std::uint32_t b) {
    return CompareFolded((*this)[a], (*this)[b]) < 0;
  });
}

std::optional<std::size_t> CompletionWordList::firstInOrderBeginningWith(std::u16string_view text,
                                                                         TextCase& textCase) const {
  for (std::size_t i = 0; i < size(); ++i)
    if (BeginsWith((*this)[i], text, textCase)) return i;
  return std::nullopt;
}

std::optional<std::size_t> CompletionWordList::firstBeginningWith(std::u16string_view text,
                                                                  TextCase& textCase) const {
  // A text outside ASCII is for the platform to compare with every word.
  if (byFoldedText_.size() != size() || !IsAscii(text)) return firstInOrderBeginningWith(text, textCase);

  // The words whose first units, A to Z folded, are the text's: one run of the sorted places.
  const auto prefix = [&](std::uint32_t i) { return (*this)[i].substr(0, text.size()); };
  const auto first = std::lower_bound(
      byFoldedText_.begin(), byFoldedText_.end(), text,
      [&](std::uint32_t i, std::u16string_view t) { return CompareFolded(prefix(i), t) < 0; });
  const auto last = std::upper_bound(
      first, byFoldedText_.end(), text,
      [&](std::u16string_view t, std::uint32_t i) { return CompareFolded(t, prefix(i)) < 0; });
  std::size_t best = size();
  for (auto i = first; i != last; ++i) best = std::min<std::size_t>(best, *i);
  // A word whose first units reach beyond ASCII may still begin with the text by the platform's rules.
  for (const auto& [i, beyond] : beyondAscii_) {
    if (i >= best) break;
    if (beyond < text.size() && BeginsWith((*this)[i], text, textCase)) {
      best = i;
      break;
    }
  }
  if (best == size()) return std::nullopt;
  return best;
}

}  // namespace vandrel
