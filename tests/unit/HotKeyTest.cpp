#include <gtest/gtest.h>

#include "commandbar/HotKey.h"
#include "fakes/FakeKeyNames.h"

namespace vandrel {
namespace {

struct HotKeyCase {
  const char* text;
  HotKey expected;
};

constexpr HotKey kEmpty{};
constexpr HotKey Key(unsigned vk, bool shift, bool ctrl, bool alt) { return HotKey{shift, ctrl, alt, vk}; }

const HotKeyCase kCases[] = {
    {"ctrl+alt+r", Key('R', false, true, true)},
    {"alt+ctrl+r", Key('R', false, true, true)},
    {"CTRL+Alt+R", Key('R', false, true, true)},
    {"^q", Key('Q', false, true, false)},
    {"^f12", Key(123, false, true, false)},
    {"shift+f12", Key(123, true, false, false)},
    {"shift+alt+^0", Key('0', true, true, true)},
    {"shift+shift+a", Key('A', true, false, false)},
    {"r", Key('R', false, false, false)},
    {"f1", Key(112, false, false, false)},
    {"f24", Key(135, false, false, false)},
    {"ctrl+bksp", Key(8, false, true, false)},
    {"ctrl+tab", Key(9, false, true, false)},
    {"enter", Key(13, false, false, false)},
    {"alt+esc", Key(27, false, false, true)},
    {"ctrl+space", Key(32, false, true, false)},
    {"pgup", Key(33, false, false, false)},
    {"ctrl+pgdn", Key(34, false, true, false)},
    {"end", Key(35, false, false, false)},
    {"home", Key(36, false, false, false)},
    {"left", Key(37, false, false, false)},
    {"up", Key(38, false, false, false)},
    {"right", Key(39, false, false, false)},
    {"down", Key(40, false, false, false)},
    {"ins", Key(45, false, false, false)},
    {"shift+del", Key(46, true, false, false)},
    // Keys named by the layout, compared by the platform's lower case.
    {"ctrl+\xC3\xBC", Key(0xBA, false, true, false)},
    {"ctrl+Num 5", Key(12, false, true, false)},
    // Nothing, or nothing usable, after the modifiers.
    {"", kEmpty},
    {"alt+", kEmpty},
    {"ctrl+alt+", kEmpty},
    {"ctrl + r", kEmpty},
    {"ctrl+alt+r ", kEmpty},
    {" ctrl+alt+r", kEmpty},
    {"f25", kEmpty},
    {"f0", kEmpty},
    {"ctrl+rr", kEmpty},
    {"ctrl-r", kEmpty},
    {"win+r", kEmpty},
};

TEST(HotKeyFromText, ConvertsEachTextOfTheTable) {
  fakes::FakeKeyNames names;
  names.names = {{12, "Num 5"}, {0xBA, "\xC3\x9C"}, {0x6E, "Del"}, {0x90, "Num Lock"}};
  for (const HotKeyCase& c : kCases) {
    HotKey got = HotKeyFromText(c.text, names);
    EXPECT_EQ(got, c.expected) << '"' << c.text << "\" gave shift " << got.shift << " ctrl " << got.ctrl
                               << " alt " << got.alt << " key " << got.virtualKey;
  }
}

TEST(HotKeyFromText, TakesTheFirstCodeWhoseNameMatches) {
  // The layout names the decimal key "Del" as well; the program's own name for code 46 comes first.
  fakes::FakeKeyNames names;
  names.names = {{0x6E, "Del"}, {0xBB, "+"}, {0xBC, "+"}};
  EXPECT_EQ(HotKeyFromText("del", names).virtualKey, 46u);
  EXPECT_EQ(HotKeyFromText("ctrl++", names), Key(0xBB, false, true, false));
}

TEST(HotKeyText, NamesTheModifiersInOrderThenTheLayoutsKeyName) {
  fakes::FakeKeyNames names;
  names.names = {{'R', "R"}, {123, "F12"}, {0xBA, "\xC3\x9C"}};
  const std::pair<HotKey, const char*> cases[] = {
      {Key('R', false, true, true), "Ctrl+Alt+R"},       {Key(123, true, true, true), "Ctrl+Alt+Shift+F12"},
      {Key(0xBA, true, false, false), "Shift+\xC3\x9C"}, {Key('R', false, false, false), "R"},
      {Key(0x90, false, true, false), "Ctrl+"},  // a key the layout has no name for
  };
  for (const auto& [key, text] : cases) EXPECT_EQ(HotKeyText(key, names), text);
  // What the text names, HotKeyFromText reads back.
  EXPECT_EQ(HotKeyFromText(HotKeyText(Key(123, true, true, true), names), names), Key(123, true, true, true));
}

}  // namespace
}  // namespace vandrel
