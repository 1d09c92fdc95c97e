#include <gtest/gtest.h>

#include "commandbar/CommandInterpreter.h"
#include "commandbar/HotKey.h"
#include "fakes/FakeKeyNames.h"
#include "fakes/FixedKnownFolders.h"
#include "fakes/MemoryCommandLookups.h"
#include "panel/HelpText.h"
#include "platform/LogFile.h"
#include "platform/LogPlace.h"

namespace vandrel {
namespace {

TEST(HelpText, HasTheHundredAndElevenLinesWithTheirIndents) {
  auto lines = HelpTextLines();
  ASSERT_EQ(lines.size(), 111u);
  struct Line {
    size_t number;
    std::string_view text;
  };
  const Line kSamples[] = {
      {1, "****SYSTEM COMMANDS****"},
      {2, ""},
      {3, "  Help (this page)"},
      {36, "  Don't run on startup"},
      {61, "      \\l"},
      {62, "  About Vandel"},  // follows "\l" with no empty line
      {64, "      \\"},
      {70, "  Import another launcher's keywords"},
      {71, "      \\import optional[file]"},
      {75, "      \\history clear"},
      {78, "****WEB SEARCH COMMANDS****"},
      {80, "    For Google web search in default Web Browser type:"},
      {84, "      y yourkeyword"},
      {86, "****SHORTCUTS THAT TAKE WORDS****"},
      {100, "****KEYS****"},
      {103, "    Ctrl+Enter opens the target's folder, the target selected"},
      {106, "****WHEN SOMETHING GOES WRONG****"},
  };
  for (const Line& sample : kSamples)
    EXPECT_EQ(lines[sample.number - 1], sample.text) << "line " << sample.number;
}

// The list is the user's reference: every command it names must be one the bar runs as a built-in.
TEST(HelpText, EveryListedCommandIsABuiltInCommand) {
  fakes::MemoryCommandLookups lookups;
  int commands = 0;
  for (std::string_view line : HelpTextLines()) {
    if (!line.starts_with("      \\")) continue;
    std::string command(line.substr(6));
    const std::string_view optionalDelay = " optional[time(sec)]";
    if (command.ends_with(optionalDelay)) command.resize(command.size() - optionalDelay.size());
    Command result = InterpretCommand(command, lookups, SearchHosts{});
    // A built-in that opens something (the Control Panel) opens its own target, not the typed line.
    const bool handedToShell =
        result.action == CommandAction::Launch && result.shell && result.shell->file == command;
    EXPECT_TRUE(!handedToShell && result.action != CommandAction::RefusePath)
        << command << " is no built-in command";
    ++commands;
  }
  EXPECT_EQ(commands, 38);
}

// The example of a shortcut that takes words does what it says.
TEST(HelpText, TypedWordsExampleOpensTheAddress) {
  auto lines = HelpTextLines();
  const std::string path = "http://wiki.example/{*}";
  ASSERT_EQ(lines[90], "      EXAMPLE: path " + path + ", word wiki:");
  ASSERT_EQ(lines[91], "      type wiki red fox");
  fakes::MemoryCommandLookups lookups;
  lookups.shortcuts["wiki"] = {path, ""};
  lookups.validPaths = {path};
  EXPECT_EQ(InterpretCommand("wiki red fox", lookups, SearchHosts{}).shell,
            (ShellRequest{"http://wiki.example/red%20fox", ""}));
}

// Where the help says the log is, the program writes it.
TEST(HelpText, NamesTheLogThatTheProgramWrites) {
  fakes::FixedKnownFolders folders("%APPDATA%", "C:\\windows\\system32", "%LOCALAPPDATA%");
  auto lines = HelpTextLines();
  ASSERT_GT(lines.size(), 108u);
  EXPECT_EQ(lines[108], "      " + LogPlaceOf(folders).folder + std::string(kLogFileName));
}

TEST(HelpText, HotKeyExampleNamesARealKey) {
  auto lines = HelpTextLines();
  std::string_view example = lines[41];
  const std::string_view prefix = "      EXAMPLE: To register new HotKey type \\k ";
  ASSERT_TRUE(example.starts_with(prefix)) << example;
  fakes::FakeKeyNames names;
  HotKey key = HotKeyFromText(example.substr(prefix.size()), names);
  EXPECT_EQ(key, (HotKey{false, true, true, 'R'}));
}

}  // namespace
}  // namespace vandrel
