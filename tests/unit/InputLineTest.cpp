#include <gtest/gtest.h>

#include "commandbar/InputLine.h"
#include "fakes/AsciiTextCase.h"
#include "fakes/FixedKnownFolders.h"
#include "fakes/MemoryFileSystem.h"
#include "fakes/MemoryRegistry.h"

namespace vandrel {
namespace {

constexpr char16_t kEnter = 13, kLineFeed = 10, kEscape = 27, kBackspace = 8, kTab = 9;

class InputLineTest : public ::testing::Test {
 protected:
  InputLineTest() {
    line.AutoComplete().setWords(std::make_shared<const CompletionWordList>(
        CompletionWordList{u"\\help", u"\\hlp", u"\\h", u"NotePad"}));
  }
  static constexpr char kHistoryPath[] = "C:\\users\\me\\AppData\\Local\\Vandrel1.0\\history.txt";
  fakes::AsciiTextCase textCase;
  fakes::MemoryFileSystem files;
  fakes::MemoryRegistry registry;
  fakes::FixedKnownFolders folders;
  KeptHistory history{{.files = files, .registry = registry, .knownFolders = folders, .traceProblem = {}}};
  InputLine line{textCase, history};
};

struct KeyCase {
  const char* name;
  BoxText box;
  char16_t key;
  bool consumed;
  std::optional<BoxEdit> edit;
};

TEST_F(InputLineTest, CompletesAndDeletesAsTheCharactersComeIn) {
  // Only what follows the text before the typed character is replaced: the selection itself, when the
  // last completion selected it.
  auto rest = [](int from, int to, std::u16string text, TextRange selected) {
    return BoxEdit{Replacement{{from, to}, std::move(text), false}, selected};
  };
  const KeyCase cases[] = {
      {"a backslash brings the first built-in word",
       {u"", {0, 0}},
       u'\\',
       true,
       rest(0, 0, u"\\help", {1, 5})},
      {"typing on narrows within the first match",
       {u"\\help", {2, 5}},
       u'e',
       true,
       rest(2, 5, u"elp", {3, 5})},
      {"the next match when the first no longer fits",
       {u"\\help", {2, 5}},
       u'l',
       true,
       rest(2, 5, u"lp", {3, 4})},
      {"a selection after the caret is replaced",
       {u"\\hxyz", {2, 3}},
       u'e',
       true,
       rest(2, 5, u"elp", {3, 5})},
      {"case is ignored, the word's own rest comes in",
       {u"n", {1, 1}},
       u'o',
       true,
       rest(1, 1, u"otePad", {2, 7})},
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

// What the box does with an edit, and with a character no one consumed: it types it over the selection.
void Apply(BoxText& box, const BoxEdit& edit) {
  if (const std::optional<Replacement>& r = edit.replacement)
    box.text.replace(static_cast<std::size_t>(r->range.start),
                     static_cast<std::size_t>(r->range.end - r->range.start), r->text);
  box.selection = edit.selection;
}

void Type(BoxText& box, char16_t character) {
  const auto start = static_cast<std::size_t>(box.selection.start);
  box.text.replace(start, static_cast<std::size_t>(box.selection.end) - start, 1, character);
  box.selection = {box.selection.start + 1, box.selection.start + 1};
}

constexpr char16_t kUp = u'\u2191', kDown = u'\u2193';

struct Walked {
  BoxText box;
  bool closed = false;
};

// `keys` one after the other: kUp, kDown, or a character typed.
Walked Walk(InputLine& line, BoxText box, const std::u16string& keys) {
  for (char16_t key : keys) {
    if (key == kUp || key == kDown) {
      InputLineKeyDown down = line.historyKey(box, key == kUp ? HistoryKey::Up : HistoryKey::Down, {});
      EXPECT_TRUE(down.consumed);
      if (down.edit) Apply(box, *down.edit);
      continue;
    }
    InputLineKeyPress press = line.keyPress(box, key);
    if (press.edit) Apply(box, *press.edit);
    if (!press.consumed) Type(box, key);
    if (press.action == InputLineAction::Close) return {box, true};
  }
  return {box, false};
}

TEST_F(InputLineTest, UpAndDownWalkTheHistoryAndEscPutsBackWhatWasTyped) {
  struct Case {
    const char* name;
    BoxText box;
    std::u16string keys;
    BoxText walked;
    bool closed = false;
  };
  files.files[kHistoryPath] = "np\r\ng fox\r\ncalc\r\n";
  const Case cases[] = {
      {"Up brings the most recent line, then older ones", {u"", {0, 0}}, {kUp, kUp}, {u"g fox", {5, 5}}},
      {"at the oldest Up stays there", {u"", {0, 0}}, {kUp, kUp, kUp, kUp}, {u"calc", {4, 4}}},
      {"Down goes back towards the newest", {u"", {0, 0}}, {kUp, kUp, kUp, kDown}, {u"g fox", {5, 5}}},
      {"Down past the newest puts back what was typed, as it was selected",
       {u"note", {0, 4}},
       {kUp, kUp, kDown, kDown},
       {u"note", {0, 4}}},
      {"Down before any Up changes nothing", {u"note", {4, 4}}, {kDown}, {u"note", {4, 4}}},
      {"Esc leaves the walk and puts back what was typed",
       {u"note", {0, 4}},
       {kUp, kUp, kEscape},
       {u"note", {0, 4}}},
      {"a second Esc closes the bar", {u"note", {0, 4}}, {kUp, kEscape, kEscape}, {u"note", {0, 4}}, true},
      {"the line already in the box is passed over", {u"np", {0, 2}}, {kUp}, {u"g fox", {5, 5}}},
      {"and comes back with Down", {u"np", {0, 2}}, {kUp, kDown}, {u"np", {0, 2}}},
      // Typing over a line brought back makes it the user's: Esc closes with it, Up begins again from
      // the newest, and Down brings the edit back.
      {"Esc after typing in a line brought back closes with the edit",
       {u"", {0, 0}},
       {kUp, u'q', kEscape},
       {u"npq", {3, 3}},
       true},
      {"Up after typing begins again from the newest", {u"", {0, 0}}, {kUp, kUp, u'q', kUp}, {u"np", {2, 2}}},
      {"Down after that brings the edit back",
       {u"", {0, 0}},
       {kUp, kUp, u'q', kUp, kDown},
       {u"g foxq", {6, 6}}},
  };
  for (const Case& c : cases) {
    line.opened();
    const Walked walked = Walk(line, c.box, c.keys);
    EXPECT_EQ(walked.box.text, c.walked.text) << c.name;
    EXPECT_EQ(walked.box.selection, c.walked.selection) << c.name;
    EXPECT_EQ(walked.closed, c.closed) << c.name;
  }
}

TEST_F(InputLineTest, AWalkTheBarClosedOnIsOverAtTheNextOpening) {
  files.files[kHistoryPath] = "np\r\ng fox\r\n";
  const Walked walked = Walk(line, {u"", {0, 0}}, {kUp, kUp});
  line.opened();
  // Esc closes with the line it shows, and Up begins from the newest.
  EXPECT_TRUE(Walk(line, walked.box, {kEscape}).closed);
  line.opened();
  EXPECT_EQ(Walk(line, walked.box, {kUp}).box.text, u"np");
}

TEST_F(InputLineTest, UpOrDownWithCtrlOrAltHeldIsTheBoxsOwn) {
  files.files[kHistoryPath] = "np\r\n";
  for (const HeldModifiers held : {HeldModifiers{.ctrl = true}, HeldModifiers{.alt = true}}) {
    const InputLineKeyDown down = line.historyKey({u"", {0, 0}}, HistoryKey::Up, held);
    EXPECT_FALSE(down.consumed);
    EXPECT_FALSE(down.edit);
  }
  EXPECT_TRUE(line.historyKey({u"", {0, 0}}, HistoryKey::Up, {.shift = true}).edit);
}

TEST_F(InputLineTest, AnEmptyHistoryBringsNothingBackAndEscClosesAtOnce) {
  const Walked walked = Walk(line, {u"note", {0, 4}}, {kUp, kDown, kEscape});
  EXPECT_EQ(walked.box.text, u"note");
  EXPECT_TRUE(walked.closed);
}

TEST_F(InputLineTest, EnterKeepsTheLineAsTypedAndEndsTheWalk) {
  files.files[kHistoryPath] = "np\r\ng fox\r\n";
  // A line brought back and entered again becomes the most recent.
  EXPECT_EQ(Walk(line, {u"", {0, 0}}, {kUp, kUp, kEnter}).box.text, u"g fox");
  EXPECT_EQ(files.files[kHistoryPath], "g fox\r\nnp\r\n");
  // Ctrl+Enter keeps it too; an empty line keeps nothing.
  line.keyPress({u"calc", {4, 4}}, kLineFeed, {.ctrl = true});
  line.keyPress({u"", {0, 0}}, kEnter);
  EXPECT_EQ(files.files[kHistoryPath], "calc\r\ng fox\r\nnp\r\n");
  // The walk begins again from the newest, passing over the line the box holds.
  EXPECT_EQ(Walk(line, {u"calc", {0, 4}}, {kUp}).box.text, u"g fox");
}

TEST_F(InputLineTest, WithTheSettingZeroUpAndDownAreTheBoxsOwnAndNothingIsKept) {
  registry.set("SOFTWARE\\Vandrel", "VandrelHistory", "0");
  files.files[kHistoryPath] = "np\r\n";
  const InputLineKeyDown down = line.historyKey({u"", {0, 0}}, HistoryKey::Up, {});
  EXPECT_FALSE(down.consumed);
  EXPECT_FALSE(down.edit);
  line.keyPress({u"calc", {4, 4}}, kEnter);
  EXPECT_EQ(files.files[kHistoryPath], "np\r\n");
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
    std::optional<BoxText> named = InputLine::keyDown(c.text, [&] { return c.held; });
    ASSERT_EQ(named.has_value(), c.named != nullptr);
    if (!named) continue;
    EXPECT_EQ(named->text, c.named);
    const int end = static_cast<int>(named->text.size());
    EXPECT_EQ(named->selection, (TextRange{end, end}));
  }
}

}  // namespace
}  // namespace vandrel
