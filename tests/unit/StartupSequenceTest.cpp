#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "WordListAsUtf8.h"
#include "fakes/CountingShellNotifications.h"
#include "fakes/FakeKeyNames.h"
#include "fakes/FixedClock.h"
#include "fakes/FixedKnownFolders.h"
#include "fakes/LatinCollation.h"
#include "fakes/MemoryFileSystem.h"
#include "fakes/MemoryRegistry.h"
#include "fakes/ScriptedDialogs.h"
#include "platform/Error.h"
#include "session/StartupSequence.h"
#include "store/CommandsFileFormat.h"
#include "store/CompletionWords.h"

namespace vandrel {
namespace {

using Events = std::vector<std::string>;

constexpr const char* kProgram = "C:\\Tools\\Vandrel\\Vandel.exe";
constexpr const char* kSettings = "SOFTWARE\\Vandrel";
constexpr const char* kRun = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kShellFolders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr const char* kDataDir = "C:\\Users\\ann\\AppData\\Roaming\\Vandrel1.0\\";
constexpr const char* kInstalledCommands =
    "<vandel><shortcut><path>C:\\Windows\\notepad.exe</path><param></param>"
    "<commands><command>np</command></commands></shortcut></vandel>";

class RecordingWindow : public StartupWindow {
 public:
  void switchHotKeyOff() override { events.push_back("switchHotKeyOff"); }
  void setHotKey(const HotKey& key) override {
    events.push_back("setHotKey");
    hotKey = key;
  }
  void closeBar() override { events.push_back("closeBar"); }
  void hideApplicationWindow() override { events.push_back("hideApplicationWindow"); }
  void dockBar() override { events.push_back("dockBar"); }
  void showWelcome() override { events.push_back("showWelcome"); }
  // The store's notice, which the rig brings here among the window's own events.
  void showLists(const store::LoadResult& lists) {
    // Counted past the built-in words: the command words that the document gave.
    events.push_back("showLists " +
                     std::to_string(lists.commandBarWords->size() - store::kBuiltInWords.size()));
    commandBarWords = testing::WordListAsUtf8(*lists.commandBarWords);
  }
  void loadNotes() override { events.push_back("loadNotes"); }
  void setSearchHosts(const SearchHosts& hosts) override {
    events.push_back("setSearchHosts " + hosts.google);
  }
  void showMessage(const std::string& text) override { events.push_back("showMessage " + text); }

  Events events;
  HotKey hotKey{true, true, true, 1};
  std::vector<std::string> commandBarWords;
};

// A user profile as a fresh machine has it: the Run and Shell Folders keys, the schema beside the program.
struct StartupRig {
  StartupRig() {
    registry.createKey(kRun);
    registry.set(kShellFolders, "AppData", "C:\\Users\\ann\\AppData\\Roaming");
    files.files["C:\\Tools\\Vandrel\\structure.xsd"] = "<schema/>";
  }
  // A program that has run here before.
  void installed() {
    registry.set(kSettings, "VandrelLocation", kProgram);
    registry.set(kSettings, "VandrelHotKey", "ctrl+alt+x");
    files.folders.insert(kDataDir);
    files.files[std::string(kDataDir) + "commands.xml"] = kInstalledCommands;
    files.files[std::string(kDataDir) + "structure.xsd"] = "<old-schema/>";
  }
  void run(const std::vector<std::string>& arguments = {}) { runWith(window, arguments); }
  // Both halves, with the document prepared between them as the bar's worker thread does.
  void runWith(RecordingWindow& shown, const std::vector<std::string>& arguments) {
    store.setListsChanged([&shown](const store::LoadResult& lists) { shown.showLists(lists); });
    BeginStartupSequence(kProgram, arguments, ports, shown, paths);
    FinishStartupSequence(store.prepare(paths.CommandsPath), kProgram, ports, store, shown, paths);
  }
  std::string fileAt(const std::string& name) { return files.files.at(kDataDir + name); }
  bool hasFile(const std::string& name) { return files.files.count(kDataDir + name) != 0; }

  fakes::MemoryRegistry registry;
  fakes::MemoryFileSystem files;
  fakes::FixedKnownFolders knownFolders{"D:\\Profiles\\ann\\Roaming"};
  fakes::FakeKeyNames keyNames;
  fakes::CountingShellNotifications notifications;
  fakes::ScriptedDialogs dialogs;
  fakes::FixedClock clock;
  StartupPorts ports{registry, files, knownFolders, keyNames, notifications, dialogs, clock};
  fakes::LatinCollation collation;
  store::ShortcutStore store{files, collation};
  RecordingWindow window;
  ProgramPaths paths;
};

class StartupSequenceTest : public ::testing::Test, protected StartupRig {};

const Events kFileTypeWrites = {
    "Software\\Classes\\.rcf\\",
    "Software\\Classes\\VandrelCommandFile\\",
    "Software\\Classes\\VandrelCommandFile\\DefaultIcon\\",
    "Software\\Classes\\VandrelCommandFile\\Shell\\Open\\",
    "Software\\Classes\\VandrelCommandFile\\Shell\\Open\\Command\\",
};

Events Concat(Events a, const Events& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(StartupSequenceTest, FirstStartEnrolsWelcomesAndCreatesTheDataFiles) {
  run();
  EXPECT_EQ(registry.writes, Concat({"SOFTWARE\\Vandrel\\VandrelLocation", std::string(kRun) + "\\Vandrel",
                                     "SOFTWARE\\Vandrel\\VandrelHotKey"},
                                    kFileTypeWrites));
  EXPECT_EQ(registry.readString(kSettings, "VandrelLocation"), kProgram);
  EXPECT_EQ(registry.readString(kRun, "Vandrel"), kProgram);
  EXPECT_EQ(registry.readString(kSettings, "VandrelHotKey"), "ctrl+alt+r");
  EXPECT_EQ(notifications.count, 1);
  EXPECT_EQ(window.events, (Events{"hideApplicationWindow", "dockBar", "showWelcome", "setHotKey",
                                   "setSearchHosts www.google.com", "showLists 0", "loadNotes"}));
  EXPECT_TRUE(store.isOpen());
  EXPECT_EQ(window.hotKey, (HotKey{false, true, true, 'R'}));

  EXPECT_EQ(paths.ProgramDir, "C:\\Tools\\Vandrel\\");
  EXPECT_EQ(paths.DataDir, kDataDir);
  EXPECT_EQ(paths.CommandsPath, std::string(kDataDir) + "commands.xml");
  EXPECT_TRUE(files.folders.count(kDataDir));
  EXPECT_EQ(fileAt("commands.xml"), store::kNewCommandsFile);
  EXPECT_EQ(fileAt("structure.xsd"), "<schema/>");
}

TEST_F(StartupSequenceTest, NormalStartWritesOnlyTheFileTypeAndKeepsTheFiles) {
  installed();
  run();
  EXPECT_EQ(registry.writes, kFileTypeWrites);
  EXPECT_EQ(window.events, (Events{"hideApplicationWindow", "dockBar", "setHotKey",
                                   "setSearchHosts www.google.com", "showLists 1", "loadNotes"}));
  EXPECT_NE(std::find(window.commandBarWords.begin(), window.commandBarWords.end(), "np"),
            window.commandBarWords.end());
  EXPECT_EQ(window.hotKey, (HotKey{false, true, true, 'X'}));
  EXPECT_EQ(fileAt("commands.xml"), kInstalledCommands);
  EXPECT_EQ(fileAt("structure.xsd"), "<old-schema/>");
  EXPECT_EQ(files.writes, 0);
}

// The first half leaves commands.xml to be read apart; the second opens the store on what was read then,
// not on a second reading of the file (the watch of the data folder takes in a later change).
TEST_F(StartupSequenceTest, TheDocumentIsReadBetweenTheTwoHalves) {
  installed();
  BeginStartupSequence(kProgram, {}, ports, window, paths);
  EXPECT_EQ(window.events,
            (Events{"hideApplicationWindow", "dockBar", "setHotKey", "setSearchHosts www.google.com"}));
  EXPECT_FALSE(store.isOpen());
  store::PreparedDocument prepared = store.prepare(paths.CommandsPath);
  files.files[paths.CommandsPath] = store::kNewCommandsFile;
  FinishStartupSequence(std::move(prepared), kProgram, ports, store, window, paths);
  EXPECT_EQ(window.events.back(), "loadNotes");
  EXPECT_TRUE(store.isOpen());
  EXPECT_EQ(store.FindPathByCommand("np").path, "C:\\Windows\\notepad.exe");
}

TEST_F(StartupSequenceTest, AMissingCommandsFileIsRestoredFromItsBackupAndTheUserTold) {
  installed();
  files.files.erase(std::string(kDataDir) + "commands.xml");
  const std::string backup =
      "<vandel><shortcut><path>C:\\a.exe</path><param/><commands><command>np</command></commands></shortcut>"
      "</vandel>";
  files.files[std::string(kDataDir) + "commands.xml.bak"] = backup;
  run();
  EXPECT_EQ(fileAt("commands.xml"), backup);
  EXPECT_EQ(window.events,
            (Events{"hideApplicationWindow", "dockBar", "setHotKey", "setSearchHosts www.google.com",
                    "showMessage commands.xml was missing. The shortcuts were restored from "
                    "commands.xml.bak.",
                    "showLists 1", "loadNotes"}));
}

TEST_F(StartupSequenceTest, AMovedOrRenamedProgramIsEnrolledAgain) {
  for (const char* stored : {"C:\\Old\\Vandel.exe", "C:\\Tools\\Vandrel\\vandel.exe", ""}) {
    SCOPED_TRACE(stored);
    installed();
    registry.set(kSettings, "VandrelLocation", stored);
    registry.deleteValue(kRun, "Vandrel");  // the user had switched it off
    window.events.clear();
    run();
    EXPECT_EQ(registry.readString(kSettings, "VandrelLocation"), kProgram);
    EXPECT_EQ(registry.readString(kRun, "Vandrel"), kProgram);
    EXPECT_EQ(std::count(window.events.begin(), window.events.end(), "showWelcome"), 1);
  }
}

TEST(StartupSequence, StoredHotKeyTextIsDefaultedOnlyWhenMissingOrEmpty) {
  const struct {
    std::optional<std::string> stored;
    std::string afterwards;
    HotKey key;
  } cases[] = {
      {std::nullopt, "ctrl+alt+r", {false, true, true, 'R'}},
      {"", "ctrl+alt+r", {false, true, true, 'R'}},
      {"^f12", "^f12", {false, true, false, 123}},
      {"alt+", "alt+", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.afterwards);
    StartupRig rig;
    if (c.stored) rig.registry.set(kSettings, "VandrelHotKey", *c.stored);
    rig.run();
    EXPECT_EQ(rig.registry.readString(kSettings, "VandrelHotKey"), c.afterwards);
    EXPECT_EQ(rig.window.hotKey, c.key);
  }
}

TEST_F(StartupSequenceTest, SearchHostsComeFromTheSettings) {
  registry.set(kSettings, "VandrelGoogleHost", "search.internal");
  run();
  EXPECT_NE(std::find(window.events.begin(), window.events.end(), "setSearchHosts search.internal"),
            window.events.end());
}

TEST_F(StartupSequenceTest, MissingOrEmptyAppDataFallsBackToTheRoamingFolder) {
  for (bool present : {true, false}) {
    if (present)
      registry.set(kShellFolders, "AppData", "");
    else
      registry.deleteValue(kShellFolders, "AppData");
    run();
    EXPECT_EQ(paths.DataDir, "D:\\Profiles\\ann\\Roaming\\Vandrel1.0\\");
    EXPECT_EQ(paths.CommandsPath, "D:\\Profiles\\ann\\Roaming\\Vandrel1.0\\commands.xml");
  }
}

TEST_F(StartupSequenceTest, TheDataFolderSettingPutsTheFilesInAFolderOfTheUsersChoice) {
  struct Case {
    const char* setting;
    const char* dataDir;
  };
  const Case cases[] = {
      {"E:\\Sync\\Vandrel", "E:\\Sync\\Vandrel\\"},
      {"E:\\Sync\\", "E:\\Sync\\"},
      {"\\\\server\\share\\ann", "\\\\server\\share\\ann\\"},
      {"", "C:\\Users\\ann\\AppData\\Roaming\\Vandrel1.0\\"},  // empty: as if not set
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    StartupRig rig;
    rig.registry.set(kSettings, "VandrelDataFolder", c.setting);
    rig.files.folders.insert("E:\\Sync");
    rig.files.folders.insert("\\\\server\\share");
    rig.run();
    EXPECT_EQ(rig.paths.DataDir, c.dataDir);
    EXPECT_EQ(rig.paths.CommandsPath, std::string(c.dataDir) + "commands.xml");
    EXPECT_TRUE(rig.files.fileExists(rig.paths.CommandsPath));
    EXPECT_TRUE(rig.store.isOpen());
    EXPECT_FALSE(std::count(rig.registry.writes.begin(), rig.registry.writes.end(),
                            "SOFTWARE\\Vandrel\\VandrelDataFolder"));
  }
  // A relative path would be read from the current folder: refused, nothing opened or made.
  for (const char* relative : {"Sync\\Vandrel", "\\Sync", "E:Sync", "\\\\\\x"}) {
    SCOPED_TRACE(relative);
    StartupRig rig;
    rig.registry.set(kSettings, "VandrelDataFolder", relative);
    EXPECT_THROW(rig.run(), Error);
    EXPECT_FALSE(rig.store.isOpen());
    EXPECT_EQ(rig.files.writes, 0);
  }
}

TEST_F(StartupSequenceTest, BackslashXClosesTheBarFirstAndStillRunsEveryStep) {
  run({"\\x", "ignored"});
  ASSERT_FALSE(window.events.empty());
  EXPECT_EQ(window.events.front(), "closeBar");
  EXPECT_EQ(window.events.back(), "loadNotes");

  RecordingWindow other;
  runWith(other, {"\\X"});
  runWith(other, {"c:\\list.rcf", "\\x"});
  EXPECT_EQ(std::count(other.events.begin(), other.events.end(), "closeBar"), 0);
}

TEST(StartupSequence, AFailingStepIsRaisedAndTheRestSkipped) {
  const struct {
    const char* name;
    void (*arrange)(StartupRig&);
    const char* error;
    const char* lastEvent;
  } cases[] = {
      {"no Run key on a first start", [](StartupRig& r) { r.registry = fakes::MemoryRegistry(); },
       "Failed to set data for 'Vandrel'", "dockBar"},
      {"hot key refused", [](StartupRig& r) { r.registry.failingValues = {"VandrelHotKey"}; },
       "Failed to set data for 'VandrelHotKey'", "showWelcome"},
      {"commands.xml cannot be created", [](StartupRig& r) { r.files.failNextWrites = 1; },
       "Cannot create file \"C:\\Users\\ann\\AppData\\Roaming\\Vandrel1.0\\commands.xml\"",
       "setSearchHosts www.google.com"},
      {"malformed commands.xml",
       [](StartupRig& r) { r.files.files[std::string(kDataDir) + "commands.xml"] = "<vandel><shortcut>"; },
       "C:\\Users\\ann\\AppData\\Roaming\\Vandrel1.0\\commands.xml: ", "setSearchHosts www.google.com"},
      {"the data folder cannot be examined",
       [](StartupRig& r) { r.files.unreachable[kDataDir] = "The network path was not found"; },
       "Cannot reach \"C:\\Users\\ann\\AppData\\Roaming\\Vandrel1.0\\\". The network path was not found",
       "setSearchHosts www.google.com"},
      {"commands.xml cannot be examined",
       [](StartupRig& r) {
         r.installed();
         r.files.files.erase(std::string(kDataDir) + "structure.xsd");
         r.files.files.erase(std::string(kDataDir) + "notes.txt");
         r.files.unreachable[std::string(kDataDir) + "commands.xml"] = "Access is denied";
       },
       "Cannot reach \"C:\\Users\\ann\\AppData\\Roaming\\Vandrel1.0\\commands.xml\". Access is denied",
       "setSearchHosts www.google.com"},
      {"commands.xml missing and the data folder cannot be listed for its backup",
       [](StartupRig& r) {
         r.installed();
         const std::string commands = std::string(kDataDir) + "commands.xml";
         r.files.files[commands + ".bak"] = r.files.files.at(commands);
         r.files.files.erase(commands);
         r.files.files.erase(std::string(kDataDir) + "structure.xsd");
         r.files.unlistable[kDataDir] = "Access is denied";
       },
       "commands.xml is missing, and no copy of it can be looked for: Cannot list the folder "
       "\"C:\\Users\\ann\\AppData\\Roaming\\Vandrel1.0\\\". Access is denied",
       "setSearchHosts www.google.com"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartupRig rig;
    c.arrange(rig);
    try {
      rig.run();
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_THAT(e.what(), ::testing::StartsWith(c.error));
    }
    ASSERT_FALSE(rig.window.events.empty());
    EXPECT_EQ(rig.window.events.back(), c.lastEvent);
    EXPECT_FALSE(rig.store.isOpen());
    EXPECT_EQ(rig.paths.ProgramDir, "C:\\Tools\\Vandrel\\");
    // The steps after the failure did not run: no schema copy, no notes loaded.
    EXPECT_FALSE(rig.hasFile("structure.xsd"));
    EXPECT_EQ(rig.files.writes, 0);
  }
}

TEST_F(StartupSequenceTest, LeftoversThatCannotBeLookedForAreToldAndCostNoOtherStep) {
  installed();
  const std::string leftover = std::string(kDataDir) + "commands.xml.00000000000000ff.tmp";
  files.files[leftover] = "<vandel/>";
  files.unlistable[kDataDir] = "Access is denied";
  run();
  EXPECT_TRUE(store.isOpen());
  EXPECT_THAT(window.events, ::testing::Contains(::testing::StartsWith(
                                 "showMessage What interrupted saves left in the data folder cannot be "
                                 "cleared away: Cannot list the folder")));
  EXPECT_EQ(window.events.back(), "loadNotes");
  EXPECT_EQ(files.files.count(leftover), 1u);
  EXPECT_EQ(notifications.count, 1) << "the file type is registered all the same";
}

// The file type is the last step: refused, it is raised once everything else is done.
TEST_F(StartupSequenceTest, ARefusedFileTypeIsRaisedLast) {
  registry.failingValues = {""};
  try {
    run();
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_THAT(e.what(), ::testing::StartsWith("Failed to set data for ''"));
  }
  EXPECT_EQ(window.events.back(), "loadNotes");
  EXPECT_TRUE(store.isOpen());
  EXPECT_EQ(notifications.count, 0);
}

TEST(StartupSequence, ADamagedCommandsFileIsRestoredFromItsBackupOnlyWhenTheUserSaysYes) {
  const std::string commands = std::string(kDataDir) + "commands.xml";
  const std::string leftover = std::string(kDataDir) + "commands.xml.00000000000000ff.tmp";
  const std::string kept = std::string(kDataDir) + "commands.xml.damaged-20261226-031500";
  for (bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    StartupRig rig;
    rig.installed();
    rig.files.files[commands] = "";
    rig.files.files[commands + ".bak"] = kInstalledCommands;
    rig.files.files[leftover] = "<vandel><sho";
    rig.dialogs.answers = {yes};
    if (yes) {
      rig.run();
      EXPECT_TRUE(rig.store.isOpen());
      EXPECT_EQ(rig.files.files.at(commands), kInstalledCommands);
      EXPECT_EQ(rig.files.files.at(kept), "");
      EXPECT_EQ(rig.files.files.count(leftover), 0u);  // the document is whole again
      EXPECT_EQ(rig.window.events.back(), "loadNotes");
      EXPECT_NE(std::find(rig.window.events.begin(), rig.window.events.end(), "showLists 1"),
                rig.window.events.end());
    } else {
      EXPECT_THROW(rig.run(), Error);
      EXPECT_FALSE(rig.store.isOpen());
      EXPECT_EQ(rig.files.files.at(commands), "");
      EXPECT_EQ(rig.files.files.count(kept), 0u);
      EXPECT_EQ(rig.files.files.count(leftover), 1u);  // maybe the last copy: kept while the file is damaged
      EXPECT_EQ(rig.files.writes, 0);
    }
    ASSERT_FALSE(rig.dialogs.shown.empty());
    EXPECT_THAT(rig.dialogs.shown.front(),
                ::testing::StartsWith("confirm: commands.xml cannot be read:\n" + commands));
  }
}

}  // namespace
}  // namespace vandrel
