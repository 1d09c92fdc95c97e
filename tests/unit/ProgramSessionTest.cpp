// The program session's own decisions, apart from any window: later starts' arguments wait for the end of
// the start-up sequence, and a changed commands.xml in the data folder is looked at again until it has
// settled, then taken in.

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "fakes/CountingShellNotifications.h"
#include "fakes/FakeKeyNames.h"
#include "fakes/FixedClock.h"
#include "fakes/FixedKnownFolders.h"
#include "fakes/LatinCollation.h"
#include "fakes/MemoryEnvironment.h"
#include "fakes/MemoryFileSystem.h"
#include "fakes/MemoryRegistry.h"
#include "fakes/ScriptedDialogs.h"
#include "session/ProgramSession.h"
#include "store/CompletionWords.h"

namespace vandrel {
namespace {

using Events = std::vector<std::string>;

constexpr char kDataDir[] = "C:\\roaming\\Vandrel1.0\\";
constexpr char kCommands[] = "C:\\roaming\\Vandrel1.0\\commands.xml";

std::string CommandsXml(const std::string& word) {
  return "<vandel><shortcut><path>C:\\" + word + ".exe</path><param/><commands><command>" + word +
         "</command></commands></shortcut></vandel>";
}

// The windows and the message loop as the session sees them, recording what it asks of them in order.
class RecordingSide : public SessionWindows, public SessionPlatform {
 public:
  // SessionWindows
  void closeBar() override { events.push_back("closeBar"); }
  void hideApplicationWindow() override {}
  void dockBar() override {}
  void showWelcome() override {}
  void loadNotes() override { events.push_back("loadNotes"); }
  void setSearchHosts(const SearchHosts&) override {}
  void showMessage(const std::string& text) override { events.push_back("showMessage " + text); }
  void switchHotKeyOff() override {}
  void setHotKey(const HotKey&) override {}
  void showNewShortcuts() override {}
  void notesFileChanged() override { events.push_back("notesFileChanged"); }
  void prepareInputLine() override {}
  void openAddress(const std::string&) override {}
  // SessionPlatform
  void documentPrepared() override {}
  void watchDataFolder(const std::string& folder) override { events.push_back("watch " + folder); }
  void dataFolderNoticeTaken() override {}
  void lookAtDataFolderAgain(std::optional<std::chrono::milliseconds> wait) override { lookAgainIn = wait; }
  bool startUpdateRequest(const HttpRequest&) override { return false; }
  void importCommandFile(const std::string& path) override { events.push_back("import " + path); }
  void endProgram() override { events.push_back("endProgram"); }

  Events events;
  std::optional<std::chrono::milliseconds> lookAgainIn;
};

// A user profile where the program has run before, and the session over it.
struct SessionRig {
  SessionRig() {
    registry.createKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
    registry.set("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "AppData",
                 "C:\\roaming");
    registry.set("SOFTWARE\\Vandrel", "VandrelLocation", "C:\\vandrel\\Vandel.exe");
    files.folders.insert(kDataDir);
    files.files[kCommands] = CommandsXml("first");
    // Counted past the built-in words: the command words that the document gave.
    store.setListsChanged([this](const store::LoadResult& lists) {
      side.events.push_back("lists of " +
                            std::to_string(lists.commandBarWords->size() - store::kBuiltInWords.size()));
    });
  }
  void startUp() {
    session.FormShow();
    session.FormShowDocumentPrepared();
  }

  fakes::MemoryRegistry registry;
  std::shared_ptr<fakes::MemoryFileSystem> sharedFiles = std::make_shared<fakes::MemoryFileSystem>();
  fakes::MemoryFileSystem& files = *sharedFiles;
  fakes::FixedKnownFolders knownFolders;
  fakes::FakeKeyNames keyNames;
  fakes::CountingShellNotifications notifications;
  fakes::ScriptedDialogs dialogs;
  fakes::FixedClock clock;
  fakes::LatinCollation collation;
  store::ShortcutStore store{files, collation};
  ProgramPaths paths;
  RecordingSide side;
  ProgramSession session{{.ports = {registry, files, knownFolders, keyNames, notifications, dialogs, clock},
                          .importFiles = sharedFiles,
                          .environment = std::make_shared<fakes::MemoryEnvironment>(),
                          .origin = nullptr,
                          .store = store,
                          .paths = paths,
                          .programPath = "C:\\vandrel\\Vandel.exe",
                          .arguments = {}},
                         side,
                         side};
};

TEST(ProgramSession, LaterStartsWaitForTheEndOfStartUpThenActInTheOrderTheyCame) {
  SessionRig rig;
  rig.session.JvAppInstances1CmdLineReceived({"C:\\a.rcf"});
  rig.session.JvAppInstances1CmdLineReceived({"\\help"});
  rig.session.JvAppInstances1CmdLineReceived({"\\x"});
  rig.session.FormShow();
  EXPECT_TRUE(rig.side.events.empty());
  rig.session.FormShowDocumentPrepared();
  const Events expected = {"lists of 1",       "loadNotes",        "watch C:\\roaming\\Vandrel1.0\\",
                           "notesFileChanged", "import C:\\a.rcf", "closeBar"};
  EXPECT_EQ(rig.side.events, expected);

  rig.session.JvAppInstances1CmdLineReceived({"C:\\b.rcf"});
  EXPECT_EQ(rig.side.events.back(), "import C:\\b.rcf") << "once started, at once";
  rig.session.barClosed();
  EXPECT_EQ(rig.side.events.back(), "endProgram");
}

// commands.xml read before the windows exist is kept when it is the file the sequence finds, as it was
// read; another file, or the file changed since, is read again.
TEST(ProgramSession, ADocumentReadBeforeStartUpIsKeptOnlyWhileItIsTheFileThere) {
  struct Case {
    const char* name;
    std::string readPath;
    bool changedSince;
    const char* found;  // the word whose record the open store holds
    bool readAgain;
  };
  const Case cases[] = {{"the file there", kCommands, false, "first", false},
                        {"another file", "C:\\elsewhere\\commands.xml", false, "first", true},
                        {"changed since", kCommands, true, "second", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SessionRig rig;
    rig.files.files["C:\\elsewhere\\commands.xml"] = CommandsXml("elsewhere");
    std::promise<void> readDone;
    auto read = std::make_shared<StartupDocumentLoad>(rig.store, c.readPath, [&] { readDone.set_value(); });
    readDone.get_future().wait();
    if (c.changedSince) rig.files.writeByHand(kCommands, CommandsXml("second"));
    const int readsBefore = rig.files.reads;
    ProgramSession session{{.ports = {rig.registry, rig.files, rig.knownFolders, rig.keyNames,
                                      rig.notifications, rig.dialogs, rig.clock},
                            .importFiles = rig.sharedFiles,
                            .environment = std::make_shared<fakes::MemoryEnvironment>(),
                            .origin = nullptr,
                            .store = rig.store,
                            .paths = rig.paths,
                            .programPath = "C:\\vandrel\\Vandel.exe",
                            .arguments = {},
                            .documentRead = read},
                           rig.side,
                           rig.side};
    read.reset();
    session.FormShow();
    session.FormShowDocumentPrepared();
    EXPECT_EQ(rig.store.FindPathByCommand(c.found).path, std::string("C:\\") + c.found + ".exe");
    EXPECT_EQ(rig.files.reads > readsBefore, c.readAgain);
  }
}

TEST(ProgramSession, AChangedCommandsFileIsLookedAtAgainUntilItHasSettledThenTakenIn) {
  SessionRig rig;
  rig.startUp();
  rig.side.events.clear();
  rig.files.writeByHand(kCommands, CommandsXml("second"));
  rig.session.dataFolderChanged();
  ASSERT_TRUE(rig.side.lookAgainIn.has_value()) << "taken at once, before it could settle";
  EXPECT_EQ(rig.store.FindPathByCommand("second").path, "");
  for (int look = 0; rig.side.lookAgainIn && look < 10; ++look) {
    std::this_thread::sleep_for(*rig.side.lookAgainIn);
    rig.session.dataFolderChanged();
  }
  EXPECT_FALSE(rig.side.lookAgainIn.has_value());
  EXPECT_EQ(rig.store.FindPathByCommand("second").path, "C:\\second.exe");
  EXPECT_EQ(rig.side.events.back(), "lists of 1");
  EXPECT_EQ(rig.side.events.front(), "notesFileChanged") << "the notes are looked at with every change";

  // One that does not read is told once, and the shortcuts in use stay.
  rig.side.events.clear();
  rig.files.writeByHand(kCommands, "<vandel>");
  for (int look = 0; look < 10 && (look == 0 || rig.side.lookAgainIn); ++look) {
    if (rig.side.lookAgainIn) std::this_thread::sleep_for(*rig.side.lookAgainIn);
    rig.session.dataFolderChanged();
  }
  rig.session.dataFolderChanged();
  EXPECT_EQ(std::count_if(rig.side.events.begin(), rig.side.events.end(),
                          [](const std::string& event) { return event.starts_with("showMessage "); }),
            1);
  EXPECT_EQ(rig.store.FindPathByCommand("second").path, "C:\\second.exe");
}

}  // namespace
}  // namespace vandrel
