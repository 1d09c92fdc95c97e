#include <gtest/gtest.h>

#include "fakes/FixedTextWidth.h"
#include "panel/ShortcutListText.h"

namespace vandrel::panel {
namespace {

struct ListTextCase {
  const char* name;
  std::string path;
  std::string param;
  std::vector<std::string> words;
  int maxLineWidth;  // one pixel per character
  std::string expected;
};

TEST(ShortcutListText, BuildsLinesAndWrapsWords) {
  const ListTextCase cases[] = {
      {"no parameters, no words: ends with CR", "C:\\Windows", "", {}, 100, "C:\\Windows\r"},
      {"one word", "C:\\Windows", "", {"win"}, 100, "C:\\Windows\rcommands: win"},
      {"parameters and two words",
       "C:\\Windows\\notepad.exe",
       "C:\\list.txt",
       {"list", "notes"},
       100,
       "C:\\Windows\\notepad.exe\rparams: C:\\list.txt\rcommands: list, notes"},
      {"parameters without words", "p", "-x", {}, 100, "p\rparams: -x\r"},
      {"the first word never breaks",
       "p",
       "",
       {"averyveryverylongword"},
       5,
       "p\rcommands: averyveryverylongword"},
      // "commands: ab, cd" is 16 characters wide.
      {"a line exactly at the limit stays", "p", "", {"ab", "cd"}, 16, "p\rcommands: ab, cd"},
      {"one pixel over moves the word, and later words continue on its line",
       "p",
       "",
       {"ab", "cd", "ef"},
       15,
       "p\rcommands: ab, \rcd, ef"},
      {"a word wider than the limit gets a line of its own, unbroken",
       "p",
       "",
       {"ab", "abcdefghijklmnopqrstu", "x"},
       15,
       "p\rcommands: ab, \rabcdefghijklmnopqrstu, \rx"},
  };
  fakes::FixedTextWidth width;
  for (const ListTextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShortcutListText({c.path, c.param, c.words}, width, DisplayScale(), c.maxLineWidth),
              c.expected);
  }
}

TEST(ShortcutListText, WrapsWordsToTheListWidthLess37PixelsBothAtTheListsScale) {
  const std::vector<store::ShortcutFields> shortcuts = {{"p", "", {"ab", "cd"}}};
  fakes::FixedTextWidth width;
  // "commands: ab, cd" is 16 pixels wide at 96 dpi, 32 at 144; the margin 37, then 56.
  struct Case {
    int dpi, listWidth;
    const char* expected;
  } const cases[] = {
      {96, 37 + 16, "p\rcommands: ab, cd"},
      {96, 37 + 15, "p\rcommands: ab, \rcd"},
      {144, 56 + 32, "p\rcommands: ab, cd"},
      {144, 56 + 31, "p\rcommands: ab, \rcd"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShortcutListTexts(shortcuts, width, c.listWidth, DisplayScale(c.dpi)).front(), c.expected)
        << c.dpi << " dpi, " << c.listWidth;
}

}  // namespace
}  // namespace vandrel::panel
