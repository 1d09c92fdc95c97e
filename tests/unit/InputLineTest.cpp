#include <gtest/gtest.h>

#include "commandbar/InputLine.h"
#include "fakes/AsciiTextCase.h"

namespace vandrel {
namespace {

constexpr char16_t kEnter = 13, kLineFeed = 10, kEscape = 27, kBackspace = 8, kTab = 9;

class InputLineTest : public ::testing::Test {
 protected:
  InputLineTest() {
    line.AutoComplete().setWords(std::make_shared<const CompletionWordList>(
        CompletionWordList{u"\\help", u"\\hlp", u"\\h", u"NotePad"}));
  }
  fakes::AsciiTextCase textCase;
  InputLine line{textCase};
};

BoxEdit WholeLine(std::u16string text, int selectedFrom) {
  const int length = static_cast<int>(text.size());
  return {Replacement{{0, 0}, std::move(text), false}, {selectedFrom, length}};
}

struct KeyCase {
  const char* name;
  BoxText box;
  char16_t key;
  bool consumed;
  std::optional<BoxEdit> edit;
};

TEST_F(InputLineTest, CompletesAndDeletesAsTheCharactersComeIn) {
  auto whole = [](std::u16string text, int replacedLength, int selectedFrom) {
    BoxEdit edit = WholeLine(std::move(text), selectedFrom);
    edit.replacement->range.end = replacedLength;
    return edit;
  };
  const KeyCase cases[] = {
      {"a backslash brings the first built-in word", {u"", {0, 0}}, u'\\', true, whole(u"\\help", 0, 1)},
      {"typing on narrows within the first match", {u"\\help", {2, 5}}, u'e', true, whole(u"\\help", 5, 3)},
      {"the next match when the first no longer fits",
       {u"\\help", {2, 5}},
       u'l',
       true,
       whole(u"\\hlp", 5, 3)},
      {"a selection after the caret is replaced", {u"\\hxyz", {2, 5}}, u'e', true, whole(u"\\help", 5, 3)},
      {"case is ignored, the word's own rest comes in", {u"n", {1, 1}}, u'o', true, whole(u"notePad", 1, 2)},
      {"no word begins with it: typed as it is", {u"\\hx", {3, 3}}, u'q', false, std::nullopt},
      {"kTab is not completed", {u"\\", {1, 1}}, kTab, false, std::nullopt},
      {"kBackspace removes the selection",
       {u"\\hlp", {3, 4}},
       kBackspace,
       true,
       BoxEdit{Replacement{{3, 4}, u"", true}, {3, 3}}},
      {"kBackspace removes the character before the caret",
       {u"abc", {2, 2}},
       kBackspace,
       true,
       BoxEdit{Replacement{{1, 2}, u"", true}, {1, 1}}},
      {"kBackspace removes both halves of a character outside the basic plane",
       {u"a\U0001F600", {3, 3}},
       kBackspace,
       true,
       BoxEdit{Replacement{{1, 3}, u"", true}, {1, 1}}},
      {"kBackspace at the start does nothing, and beeps not",
       {u"abc", {0, 0}},
       kBackspace,
       true,
       std::nullopt},
  };
  for (const KeyCase& c : cases) {
    InputLineKeyPress press = line.keyPress(c.box, c.key);
    EXPECT_EQ(press.consumed, c.consumed) << c.name;
    EXPECT_EQ(press.edit, c.edit) << c.name;
    EXPECT_EQ(press.action, InputLineAction::None) << c.name;
  }
}

TEST_F(InputLineTest, EnterRunsALineThatIsNotEmptyAndEscCloses) {
  struct ActionCase {
    BoxText box;
    char16_t key;
    HeldModifiers held;
    InputLineAction action;
    std::optional<BoxEdit> edit;
    LaunchMode mode = LaunchMode::Open;
  };
  const BoxEdit selectAll = BoxEdit{std::nullopt, {0, 2}};
  const ActionCase cases[] = {
      // The whole line is selected, so that typing replaces it at the next opening; it is not completed.
      {{u"\\h", {2, 2}}, kEnter, {}, InputLineAction::Run, selectAll},
      {{u"", {0, 0}}, kEnter, {}, InputLineAction::Close, BoxEdit{std::nullopt, {0, 0}}},
      {{u"\\h", {1, 2}}, kEscape, {}, InputLineAction::Close, std::nullopt},
      // Ctrl+Enter comes as a line feed; Shift alone changes nothing.
      {{u"np", {2, 2}}, kLineFeed, {.ctrl = true}, InputLineAction::Run, selectAll, LaunchMode::ShowInFolder},
      {{u"np", {2, 2}},
       kLineFeed,
       {.ctrl = true, .shift = true},
       InputLineAction::Run,
       selectAll,
       LaunchMode::RunAsAdministrator},
      {{u"np", {2, 2}}, kEnter, {.shift = true}, InputLineAction::Run, selectAll},
      {{u"", {0, 0}}, kLineFeed, {.ctrl = true}, InputLineAction::Close, BoxEdit{std::nullopt, {0, 0}}},
  };
  for (const ActionCase& c : cases) {
    InputLineKeyPress press = line.keyPress(c.box, c.key, c.held);
    EXPECT_TRUE(press.consumed);
    EXPECT_EQ(press.action, c.action);
    EXPECT_EQ(press.edit, c.edit);
    if (c.action == InputLineAction::Run) EXPECT_EQ(press.mode, c.mode);
  }
}

TEST(InputLineKeyDown, AddsTheLastHeldModifiersNameAfterAHotKeyCommand) {
  struct Case {
    const char16_t* text;
    HeldModifiers held;
    const char16_t* named;  // null: unchanged
  };
  const Case cases[] = {
      {u"\\k ", {.ctrl = true}, u"\\k Ctrl+"},
      {u"\\k ctrl+", {.ctrl = true, .alt = true}, u"\\k ctrl+Alt+"},
      {u"\\key ", {.ctrl = true, .alt = true, .shift = true}, u"\\key Shift+"},
      {u"\\key ctrl+alt+", {}, nullptr},
      {u"\\kx", {.ctrl = true}, nullptr},
      {u"\\k", {.ctrl = true}, nullptr},
      {u"notepad", {.shift = true}, nullptr},
  };
  for (const Case& c : cases) {
    std::optional<BoxText> named = InputLine::keyDown(c.text, c.held);
    ASSERT_EQ(named.has_value(), c.named != nullptr);
    if (!named) continue;
    EXPECT_EQ(named->text, c.named);
    const int end = static_cast<int>(named->text.size());
    EXPECT_EQ(named->selection, (TextRange{end, end}));
  }
}

}  // namespace
}  // namespace vandrel
