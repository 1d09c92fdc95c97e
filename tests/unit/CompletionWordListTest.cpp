#include <gtest/gtest.h>

#include <random>

#include "fakes/AsciiTextCase.h"
#include "text/CompletionWordList.h"

namespace vandrel {
namespace {

// Upper-cases a few letters outside ASCII as well, so that the platform's answer differs from A to Z
// folding: the dotless i and the long s upper-case to ASCII letters, as by the system's tables.
fakes::AsciiTextCase WiderTextCase() {
  fakes::AsciiTextCase textCase;
  textCase.alsoUpper = {{u'\u0131', u'I'}, {u'\u017F', u'S'}, {u'\u00E9', u'\u00C9'}};
  return textCase;
}

// The first word in order that begins with `text`, by going through every one.
std::optional<std::size_t> FirstByWalking(const CompletionWordList& words, std::u16string_view text,
                                          TextCase& textCase) {
  for (std::size_t i = 0; i < words.size(); ++i)
    if (words[i].size() >= text.size() && textCase.equalIgnoringCase(words[i].substr(0, text.size()), text))
      return i;
  return std::nullopt;
}

TEST(CompletionWordList, FindsTheFirstWordInOrderNotTheFirstInSortedOrder) {
  const CompletionWordList words{u"\\help",    u"zulu",    u"Alpha2", u"alpha1",   u"al",
                                 u"caf\u00E9", u"\u0131x", u"six",    u"\u017Fiy", u"ALPHA"};
  fakes::AsciiTextCase textCase = WiderTextCase();
  const struct {
    std::u16string_view text;
    std::optional<std::size_t> expected;
  } cases[] = {
      {u"a", 2},
      {u"ALPHA1", 3},
      {u"alpha", 2},
      {u"alp", 2},
      {u"al", 2},
      {u"alphA", 2},
      {u"\\H", 0},
      {u"z", 1},
      {u"zz", std::nullopt},
      {u"cafe", std::nullopt},  // the last letter is no e
      {u"CAF\u00C9", 5},
      {u"ca", 5},  // a word beyond ASCII only after the typed text
      {u"ix", 6},
      {u"i", 6},  // the dotless i is an I to the platform
      {u"si", 7},
      {u"siy", 8},
      {u"S", 7},
      {u"", 0},
      {u"alpha10", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(words.firstBeginningWith(c.text, textCase), c.expected)
        << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(FirstByWalking(words, c.text, textCase), c.expected) << "the case itself is wrong";
  }
}

TEST(CompletionWordList, AgreesWithWalkingTheWholeListOnRandomWords) {
  // Few letters, so that many words share their beginnings; some beyond ASCII.
  const std::u16string letters = u"aAbBi-\u00E9\u0131";
  std::mt19937 random(7);
  auto word = [&](std::size_t longest) {
    std::u16string w;
    for (std::size_t n = random() % (longest + 1); n > 0; --n) w += letters[random() % letters.size()];
    return w;
  };
  CompletionWordList words;
  for (int i = 0; i < 3000; ++i) words.add(word(6));
  words.index();
  fakes::AsciiTextCase wider = WiderTextCase();
  fakes::AsciiTextCase ascii;
  for (int i = 0; i < 3000; ++i) {
    const std::u16string text = word(4);
    for (TextCase* textCase : {static_cast<TextCase*>(&wider), static_cast<TextCase*>(&ascii)})
      ASSERT_EQ(words.firstBeginningWith(text, *textCase), FirstByWalking(words, text, *textCase));
  }
  // A word added after the index is found too.
  words.add(u"bbbbbbbbb");
  EXPECT_EQ(words.firstBeginningWith(u"bbbbbbbb", ascii), words.size() - 1);
}

}  // namespace
}  // namespace vandrel
