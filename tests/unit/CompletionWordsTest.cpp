#include <gtest/gtest.h>

#include "WordListAsUtf8.h"
#include "fakes/LatinCollation.h"
#include "store/CompletionWords.h"

namespace vandrel::store {
namespace {

using vandrel::testing::WordListAsUtf8;

const std::vector<std::string> kExpectedBuiltIns = {"\\help",
                                                    "\\hlp",
                                                    "\\h",
                                                    "\\?",
                                                    "\\update",
                                                    "\\u",
                                                    "\\info",
                                                    "\\i",
                                                    "\\edit",
                                                    "\\e",
                                                    "\\add",
                                                    "\\a",
                                                    "\\exit",
                                                    "\\x",
                                                    "\\control panel",
                                                    "\\c",
                                                    "\\+",
                                                    "\\-",
                                                    "\\key",
                                                    "\\k",
                                                    "\\turnoff",
                                                    "\\shutdown",
                                                    "\\t",
                                                    "\\s",
                                                    "\\restart",
                                                    "\\reboot",
                                                    "\\r",
                                                    "\\log off",
                                                    "\\logoff",
                                                    "\\log out",
                                                    "\\logout",
                                                    "\\l",
                                                    "\\notes",
                                                    "\\n",
                                                    "\\about",
                                                    "\\import",
                                                    "\\history clear"};

TEST(CompletionWords, WithoutCommandWordsHoldsExactlyTheBuiltInWords) {
  fakes::LatinCollation collation;
  EXPECT_EQ(WordListAsUtf8(completionWords({}, collation)), kExpectedBuiltIns);
}

TEST(CompletionWords, SortsIgnoringCaseAndKeepsTheFirstOfEqualWordsInDocumentOrder) {
  fakes::LatinCollation collation;
  const std::vector<std::string> words = WordListAsUtf8(
      completionWords({"Mail", "zeta", "alpha", "mail", "Ärger", "ärger", "Beta", "MAIL"}, collation));
  std::vector<std::string> expected = kExpectedBuiltIns;
  for (const char* w : {"alpha", "Beta", "Mail", "zeta", "Ärger"}) expected.push_back(w);
  EXPECT_EQ(words, expected);
}

TEST(CompletionWords, KeepsTheFirstInDocumentOrderAlsoInALongList) {
  // Long enough that the sort cannot get by with insertion sort, which would hide an unstable one.
  std::vector<std::string> documentOrder;
  std::vector<std::string> expected = kExpectedBuiltIns;
  for (int i = 0; i < 60; ++i) {
    const std::string word = "Word" + std::to_string(100 + i);
    std::string lower = word;
    lower[0] = 'w';
    const bool upperFirst = (i * 7) % 3 == 0;
    documentOrder.push_back(upperFirst ? word : lower);
    expected.push_back(upperFirst ? word : lower);
  }
  for (int i = 59; i >= 0; --i) {
    std::string later = documentOrder[i];
    later[0] = later[0] == 'W' ? 'w' : 'W';
    documentOrder.push_back(later);
  }
  fakes::LatinCollation collation;
  EXPECT_EQ(WordListAsUtf8(completionWords({documentOrder.begin(), documentOrder.end()}, collation)),
            expected);
}

TEST(CompletionWords, BuiltInWordsAreNotComparedWithCommandWords) {
  fakes::LatinCollation collation;
  const std::vector<std::string> words = WordListAsUtf8(completionWords({"\\HELP", "\\a"}, collation));
  ASSERT_EQ(words.size(), kExpectedBuiltIns.size() + 2);
  // After every built-in word, the shortcut words in their own order.
  EXPECT_EQ(words[kExpectedBuiltIns.size()], "\\a");
  EXPECT_EQ(words[kExpectedBuiltIns.size() + 1], "\\HELP");
}

}  // namespace
}  // namespace vandrel::store
