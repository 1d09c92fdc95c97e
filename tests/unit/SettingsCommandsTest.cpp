#include <gtest/gtest.h>

#include <vector>

#include "commandbar/SettingsCommands.h"
#include "fakes/FakeKeyNames.h"
#include "fakes/MemoryRegistry.h"
#include "platform/Error.h"

namespace vandrel {
namespace {

constexpr const char* kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kSettingsKey = "SOFTWARE\\Vandrel";
constexpr const char* kProgram = "C:\\Tools\\Vandrel\\Vandel.exe";

class RecordingHotKey : public BarHotKey {
 public:
  void switchHotKeyOff() override { events.push_back("off"); }
  void setHotKey(const HotKey& key) override {
    events.push_back("set");
    current = key;
  }
  std::vector<std::string> events;
  HotKey current{true, true, true, 1};  // anything but what a test expects
};

class SettingsCommands : public ::testing::Test {
 protected:
  SettingsCommands() { registry.createKey(kRunKey); }
  fakes::MemoryRegistry registry;
  fakes::FakeKeyNames names;
  RecordingHotKey bar;
};

TEST_F(SettingsCommands, RunAtLogonWritesTheProgramPathOnceQuotedWhenItHoldsABlank) {
  RunAtLogon(registry, kProgram);
  RunAtLogon(registry, kProgram);
  EXPECT_EQ(registry.readString(kRunKey, "Vandrel"), kProgram);
  RunAtLogon(registry, "C:\\Program Files\\Vandrel\\Vandel.exe");
  EXPECT_EQ(registry.readString(kRunKey, "Vandrel"), "\"C:\\Program Files\\Vandrel\\Vandel.exe\"");
}

TEST_F(SettingsCommands, RunAtLogonReportsAMissingRunKeyAndCreatesNothing) {
  fakes::MemoryRegistry bare;
  try {
    RunAtLogon(bare, kProgram);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Failed to set data for 'Vandrel'");
  }
  EXPECT_FALSE(bare.hasKey(kRunKey));
}

TEST_F(SettingsCommands, StopRunAtLogonDeletesTheValueAndIgnoresItsAbsence) {
  registry.set(kRunKey, "Vandrel", kProgram);
  registry.set(kRunKey, "Other", "x.exe");
  StopRunAtLogon(registry);
  EXPECT_EQ(registry.readString(kRunKey, "Vandrel"), std::nullopt);
  EXPECT_EQ(registry.readString(kRunKey, "Other"), "x.exe");
  StopRunAtLogon(registry);
  fakes::MemoryRegistry bare;
  StopRunAtLogon(bare);
  EXPECT_FALSE(bare.hasKey(kRunKey));
}

struct HotKeyTextCase {
  const char* text;
  HotKey key;
};

// The interpreter takes the text from the line (CommandInterpreterTest); here it is stored and applied.
const HotKeyTextCase kHotKeyTexts[] = {
    {"ctrl+alt+r", {false, true, true, 'R'}},
    {"alt+ctrl+x", {false, true, true, 'X'}},
    {"^q", {false, true, false, 'Q'}},
    {"shift+f12", {true, false, false, 123}},
    // Stored as typed, even when it names no key.
    {"ctrl+alt+r ", {}},
    {" ctrl+alt+r", {}},
    {"", {}},
};

TEST_F(SettingsCommands, HotKeyTextIsStoredAsTypedAndItsCombinationSet) {
  for (const HotKeyTextCase& c : kHotKeyTexts) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    fakes::MemoryRegistry fresh;  // the settings key does not exist yet
    RecordingHotKey hotKey;
    SetHotKeyFromText(c.text, fresh, names, hotKey);
    EXPECT_EQ(fresh.readString(kSettingsKey, "VandrelHotKey"), c.text);
    EXPECT_EQ(hotKey.events, (std::vector<std::string>{"off", "set"}));
    EXPECT_EQ(hotKey.current, c.key);
  }
}

TEST_F(SettingsCommands, HotKeyTextWhoseWriteFailsLeavesTheHotKeyOff) {
  registry.failingValues = {"VandrelHotKey"};
  try {
    SetHotKeyFromText("ctrl+alt+x", registry, names, bar);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Failed to set data for 'VandrelHotKey'");
  }
  EXPECT_EQ(bar.events, std::vector<std::string>{"off"});
}

}  // namespace
}  // namespace vandrel
