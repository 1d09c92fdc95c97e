// The program session on the application window, with the program's windows: the start-up sequence,
// commands.xml read beside the bar, later starts' hand-overs and their command files, the update check,
// the program's own messages, and the store's notice reaching every window.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "ProgramRig.h"
#include "WindowTesting.h"
#include "platform/Error.h"
#include "platform/ErrorReportText.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/OwnMessage.h"
#include "platform/win32/Utf16.h"
#include "session/CommandFile.h"

namespace vandrel {

using testing::Height;
using testing::PumpUntil;
using testing::QuitPosted;
using testing::RunKey;
using testing::ShellFolders;
using testing::TypeChars;

namespace {

using ApplicationSessionTest = testing::ProgramTest;

TEST_F(ApplicationSessionTest, ClosingAWindowHidesItAndOnlyTheBarEndsTheProgram) {
  for (HWND other : {panel().hwnd(), popup().hwnd(), about().hwnd()}) {
    ShowWindow(other, SW_SHOW);
    SendMessageW(other, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(other));
    EXPECT_FALSE(IsWindowVisible(other));
  }
  EXPECT_FALSE(QuitPosted());
  SendMessageW(bar.hwnd(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(bar.hwnd()));
  EXPECT_FALSE(IsWindowVisible(bar.hwnd()));
  EXPECT_TRUE(QuitPosted());
}

TEST_F(ApplicationSessionTest, FirstShowingRunsTheStartUpSequenceAndWelcomes) {
  registry.createKey(RunKey);
  registry.set(ShellFolders, "AppData", "C:\\roaming");
  program->show();
  ASSERT_TRUE(PumpUntil([&] { return files.fileExists("C:\\roaming\\Vandrel1.0\\notes.txt"); }));
  EXPECT_EQ(registry.readString("SOFTWARE\\Vandrel", "VandrelLocation"), "C:\\vandrel\\Vandel.exe");
  EXPECT_EQ(paths.CommandsPath, "C:\\roaming\\Vandrel1.0\\commands.xml");
  EXPECT_EQ(Height(bar.hwnd()), 17);
  EXPECT_EQ(Text(), L"\\help");
  EXPECT_TRUE(bar.JvBalloonHint1().showing());
  EXPECT_FALSE(RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, 'R'));  // the default hot key is the bar's
  // Load gave the input line its completion words: the built-in commands first.
  Type(L"\\");
  EXPECT_EQ(Text(), L"\\help");
  EXPECT_EQ(Selection().start, 1);
}

// commands.xml is read while the bar already answers; a line entered before it is in waits for it and
// finds its shortcut, and the lists come with it.
TEST_F(ApplicationSessionTest, ALineEnteredWhileTheDocumentIsReadWaitsForIt) {
  registry.createKey(RunKey);
  registry.set(ShellFolders, "AppData", "C:\\roaming");
  registry.set("SOFTWARE\\Vandrel", "VandrelLocation", "C:\\vandrel\\Vandel.exe");
  files.files["C:\\tools\\np.exe"] = "";
  files.files["C:\\roaming\\Vandrel1.0\\commands.xml"] =
      "<vandel><shortcut><path>C:\\tools\\np.exe</path><param/><commands><command>np</command>"
      "</commands></shortcut></vandel>";
  session.FormShow();  // as the first showing runs it, without the message loop in between
  EXPECT_FALSE(shortcuts.isOpen());
  bar.ExecuteCommand("np");
  EXPECT_TRUE(shortcuts.isOpen());
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0].file, "C:\\tools\\np.exe");
  EXPECT_TRUE(files.fileExists("C:\\roaming\\Vandrel1.0\\notes.txt"));  // the whole sequence ran
  bar.FormClick();
  Type(L"n");
  EXPECT_EQ(Text(), L"np");
}

// Start-up makes only the bar. The notes file is created all the same, and a panel made later shows the
// notes and the lists that came before it.
TEST_F(ApplicationSessionTest, ThePanelIsMadeWhenFirstWantedWithTheNotesAndListsOfTheStart) {
  files.files["C:\\roaming\\Vandrel1.0\\commands.xml"] =
      "<vandel><shortcut><path>C:\\np.exe</path><param/><commands><command>np</command>"
      "</commands></shortcut></vandel>";
  ASSERT_TRUE(StartedAfterAnEarlierRun());
  ASSERT_TRUE(PumpUntil([&] { return shortcuts.isOpen(); }));
  bool panelMade = false;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM made) {
        wchar_t name[16];
        if (GetClassNameW(window, name, 16) && std::wstring_view(name) == L"TForm1")
          *reinterpret_cast<bool*>(made) = true;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&panelMade));
  EXPECT_FALSE(panelMade);
  EXPECT_EQ(files.files.at("C:\\roaming\\Vandrel1.0\\notes.txt"), "");
  files.files["C:\\roaming\\Vandrel1.0\\notes.txt"] = "a note\r\n";

  bar.ExecuteCommand("\\e");
  EXPECT_TRUE(IsWindowVisible(panel().hwnd()));
  EXPECT_GT(GetWindowTextLengthW(panel().Memo1().hwnd()), 0);
  panel().editPage().LabeledEdit3().setText(L"");
  TypeChars(panel().editPage().LabeledEdit3().hwnd(), L"n");
  EXPECT_EQ(panel().editPage().LabeledEdit3().text(), L"np");
  EXPECT_EQ(panel().editPage().AutoComplete().words(), bar.AutoComplete().words()) << "one list, shared";
}

TEST_F(ApplicationSessionTest, AFailingStartUpStepIsReportedAndTheRemainingStepsAreSkipped) {
  registry.createKey(RunKey);
  registry.set(ShellFolders, "AppData", "C:\\roaming");
  registry.set("SOFTWARE\\Vandrel", "VandrelLocation", "C:\\vandrel\\Vandel.exe");
  files.files["C:\\roaming\\Vandrel1.0\\commands.xml"] = "<vandel><shortcut>";
  files.files["C:\\roaming\\Vandrel1.0\\notes.txt"] = "a note\r\n";
  testing::MessageBoxWatcher boxes;
  program->show();
  ASSERT_TRUE(PumpUntil([&] { return !boxes.seen().empty(); }));
  const testing::SeenMessageBox box = boxes.seen()[0];
  EXPECT_TRUE(box.hasIcon);
  EXPECT_EQ(box.caption, ui::ProgramTitle());
  std::string reason;
  try {
    store::ShortcutStore(files, collation).open("C:\\roaming\\Vandrel1.0\\commands.xml");
  } catch (const Error& error) {
    reason = error.what();
  }
  ASSERT_FALSE(reason.empty());
  EXPECT_EQ(box.text, win32::toUtf16(ErrorReportText(reason)));
  EXPECT_EQ(GetWindowTextLengthW(panel().Memo1().hwnd()), 0);  // step 14 did not run
  EXPECT_TRUE(IsWindow(bar.hwnd()));
  EXPECT_EQ(Height(bar.hwnd()), 1);
  EXPECT_EQ(files.files["C:\\roaming\\Vandrel1.0\\commands.xml"], "<vandel><shortcut>");
}

TEST_F(ApplicationSessionTest, AHandOverDuringAFailingStartUpIsStillActedOn) {
  registry.createKey(RunKey);
  registry.set(ShellFolders, "AppData", "C:\\roaming");
  registry.set("SOFTWARE\\Vandrel", "VandrelLocation", "C:\\vandrel\\Vandel.exe");
  files.files["C:\\roaming\\Vandrel1.0\\commands.xml"] = "<vandel><shortcut>";
  testing::MessageBoxWatcher boxes;
  // Arrives while the start-up sequence runs: it waits for its end.
  program->JvAppInstances1CmdLineReceived({"\\x"});
  EXPECT_FALSE(QuitPosted());
  program->show();
  // The bar closes, ending the program (the error box then ends with the message loop).
  EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(bar.hwnd()); }));
}

TEST_F(ApplicationSessionTest, OnlyTheEndOfTheRunningUpdateCheckIsActedOnWhoeverPostsIt) {
  // Nothing listens on port 1: the check fails at once.
  registry.set("SOFTWARE\\Vandrel", "VandrelUpdateUrl", "http://127.0.0.1:1/u.php");
  constexpr UINT kUpdateAnswered = WM_APP + 2;
  // What another program could post, before, during and after the one check: any number, any lParam.
  const auto forge = [&] {
    for (WPARAM job = 0; job < 8; ++job) SendMessageW(application.hwnd(), kUpdateAnswered, job, 0x12345678);
  };
  forge();
  EXPECT_TRUE(dialogs.shown.empty());
  bool told = false;
  session.UpdateCheck([&] { told = true; });
  forge();
  ASSERT_TRUE(PumpUntil([&] { return told; }, 10000));
  forge();
  PumpUntil([] { return false; }, 200);
  EXPECT_EQ(dialogs.shown,
            std::vector<std::string>{
                "error: Updating faild!\rPlease check your internet connection and try again."});
}

TEST_F(ApplicationSessionTest, TheProgramsOwnMessagesActOnlyWhenTheProgramPostedThem) {
  ASSERT_TRUE(StartedAfterAnEarlierRun());
  // The start-up sequence, run again, would make the notes file anew.
  const std::string notes = "C:\\roaming\\Vandrel1.0\\notes.txt";
  files.files.erase(notes);
  // Another program's messages of the numbers the program posts itself, with any parameters.
  for (HWND window : {application.hwnd(), bar.hwnd()})
    for (UINT message = WM_APP + 1; message <= WM_APP + 6; ++message)
      for (LPARAM lParam : {LPARAM(0), LPARAM(1), LPARAM(-1)}) {
        SendMessageW(window, message, 1, lParam);
        PostMessageW(window, message, 0, lParam);
      }
  EXPECT_FALSE(PumpUntil([&] { return files.fileExists(notes); }, 500)) << "the start-up sequence ran again";
  ASSERT_TRUE(ui::PostOwnMessage(application.hwnd(), WM_APP + 1));
  EXPECT_TRUE(PumpUntil([&] { return files.fileExists(notes); }));
}

// The question of a downloaded file is a modal box whose loop runs the program's messages.
TEST_F(ApplicationSessionTest, WhileADownloadsQuestionIsOpenOnlyItsAnswerMovesTheImportOn) {
  ASSERT_TRUE(StartedAfterAnEarlierRun());
  constexpr UINT kImport = WM_APP + 3;
  constexpr UINT_PTR kImportSliceTimer = 1;
  files.files["C:\\np.exe"] = "MZ";
  const char* kMark = "[ZoneTransfer]\r\nZoneId=3\r\n";
  for (const std::string name : {"first", "second"}) {
    files.files["C:\\" + name + ".rcf"] = "C:\\np.exe\r\n\r\n" + name + "\r\n";
    files.streams["C:\\" + name + ".rcf:Zone.Identifier"] = kMark;
  }
  int open = 0, deepest = 0, questions = 0;
  dialogs.whileOpen = [&] {
    deepest = std::max(deepest, ++open);
    if (++questions == 1) {
      // The import's messages with every job number it has had, its timer's tick, and another file
      // handed over, all while the question waits.
      for (WPARAM job = 0; job < 8; ++job) ui::PostOwnMessage(application.hwnd(), kImport, job);
      PostMessageW(application.hwnd(), WM_TIMER, kImportSliceTimer, 0);
      program->JvAppInstances1CmdLineReceived({"C:\\second.rcf"});
      testing::PumpMessages(300);
    }
    --open;
  };
  dialogs.answers = {true, true};
  program->JvAppInstances1CmdLineReceived({"C:\\first.rcf"});
  ASSERT_TRUE(PumpUntil([&] { return !shortcuts.FindPathByCommand("second").path.empty(); }, 10000));
  EXPECT_EQ(deepest, 1) << "a question was asked inside another";
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(shortcuts.FindPathByCommand("first").path, "C:\\np.exe");
}

TEST_F(ApplicationSessionTest, AnImportsWorkerLeftWaitingOnAShareSharesTheFilesUntilItEnds) {
  ASSERT_TRUE(StartedAfterAnEarlierRun());
  const auto gate = std::make_shared<fakes::Gate>();
  files.networkGate = gate;
  files.files["C:\\share.rcf"] = "\\\\host\\share\\tool.exe\r\n\r\nshared\r\n";
  program->JvAppInstances1CmdLineReceived({"C:\\share.rcf"});
  ASSERT_TRUE(PumpUntil([&] { return gate->waitUntilReached(std::chrono::milliseconds(0)); }));
  // The program ends while the share does not answer.
  program.reset();
  EXPECT_GT(sharedFiles.use_count(), 1) << "the worker waits in files it does not share";
  gate->open();
  EXPECT_TRUE(PumpUntil([&] { return sharedFiles.use_count() == 1; })) << "the ended worker holds the files";
}

// Asks the bar for an answer (WM_NULL, 500 ms at most: a busy machine may hold a thread that long, a
// bar that waits on the import for longer) every 10 ms from a thread of its own, as a program looking for
// a hung window does, for as long as it lives.
class BarPinger {
 public:
  explicit BarPinger(HWND bar)
      : thread_([this, bar] {
          while (!stop_) {
            DWORD_PTR result = 0;
            if (!SendMessageTimeoutW(bar, WM_NULL, 0, 0, SMTO_NORMAL, 500, &result)) ++unanswered_;
            ++asked_;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          }
        }) {}
  ~BarPinger() { stopNow(); }
  void stopNow() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  int asked() const { return asked_; }
  int unanswered() const { return unanswered_; }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<int> asked_{0}, unanswered_{0};
  std::thread thread_;
};

// A large file, and one whose paths name unreachable network hosts: the bar answers throughout, and
// the import still does what it did.
TEST_F(ApplicationSessionTest, AnImportLeavesTheBarAnsweringThroughout) {
  ASSERT_TRUE(StartedAfterAnEarlierRun());
  files.files["C:\\np.exe"] = "MZ";
  std::string large;
  for (int i = 0; large.size() < kMaxCommandFileBytes - 64; ++i)
    large += "C:\\missing\\" + std::to_string(i) + "\r\n\r\nw" + std::to_string(i) + "\r\n";
  files.files["C:\\large.rcf"] = large + "C:\\np.exe\r\n\r\nnp\r\n";
  std::string hosts;
  for (int i = 0; i < 40; ++i)
    hosts += "\\\\host" + std::to_string(i) + "\\share\\x.exe\r\n\r\nh" + std::to_string(i) + "\r\n";
  files.files["C:\\hosts.rcf"] = hosts + "C:\\np.exe\r\n\r\nhost-free\r\n";
  files.networkProbeDelay = std::chrono::milliseconds(50);

  const struct {
    const char* file;
    const char* word;
  } cases[] = {{"C:\\large.rcf", "np"}, {"C:\\hosts.rcf", "host-free"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    BarPinger pinger(bar.hwnd());
    const int writes = files.writes;
    program->JvAppInstances1CmdLineReceived({c.file});
    ASSERT_TRUE(PumpUntil([&] { return files.writes > writes; }, 120000)) << "saved once at the end";
    pinger.stopNow();
    EXPECT_GE(pinger.asked(), 10);
    EXPECT_EQ(pinger.unanswered(), 0);
    EXPECT_EQ(shortcuts.FindPathByCommand(c.word).path, "C:\\np.exe");
  }
  EXPECT_EQ(shortcuts.FindPathByCommand("w0").path, "");
  EXPECT_EQ(shortcuts.FindPathByCommand("h0").path, "");
}

// A command file's path with a variable is checked expanded, stored as written, and opened expanded.
TEST_F(ApplicationSessionTest, VariablesInAnImportedPathAreExpandedWhenCheckedAndOpened) {
  ASSERT_TRUE(StartedAfterAnEarlierRun());
  environment.variables["VANDREL_TEST_TOOLS"] = "C:\\tools";
  files.files["C:\\tools\\np.exe"] = "MZ";
  files.files["C:\\vars.rcf"] = "%VANDREL_TEST_TOOLS%\\np.exe\r\n\r\nnp\r\n";
  const int writes = files.writes;
  program->JvAppInstances1CmdLineReceived({"C:\\vars.rcf"});
  ASSERT_TRUE(PumpUntil([&] { return files.writes > writes; })) << "saved once at the end";
  EXPECT_EQ(shortcuts.FindPathByCommand("np").path, "%VANDREL_TEST_TOOLS%\\np.exe");
  bar.ExecuteCommand("np");
  ASSERT_FALSE(shell.requests.empty());
  EXPECT_EQ(shell.requests.back().file, "C:\\tools\\np.exe");
}

// Whoever changes the document, the bar's completion words and the panel's list both show the change.
TEST_F(ApplicationSessionTest, ChangedListsReachTheBarAndThePanelWhoeverChangedThem) {
  ASSERT_TRUE(StartedAfterAnEarlierRun());
  files.files["C:\\np.exe"] = "MZ";
  files.files["C:\\new.rcf"] = "C:\\np.exe\r\n-i\r\nzqimported\r\n";
  const struct {
    const char* by;
    std::function<void()> change;
    const wchar_t* typed;
    const wchar_t* completed;
  } cases[] = {
      {"the add page",
       [&] {
         panel().OpenAddPage();
         panel().addPage().Edit1().setText(L"C:\\np.exe");
         panel().addPage().Cmd(1).setText(L"zqadded");
         testing::MessageBoxWatcher boxes;
         panel().addPage().Label6Click();
         ASSERT_TRUE(PumpUntil([&] { return boxes.seen().size() == 1; }));
       },
       L"zqa", L"zqadded"},
      {"a command file handed over",
       [&] {
         const int writes = files.writes;
         program->JvAppInstances1CmdLineReceived({"C:\\new.rcf"});
         ASSERT_TRUE(PumpUntil([&] { return files.writes > writes; }, 20000));
       },
       L"zqi", L"zqimported"},
  };
  int shortcutsListed = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.by);
    c.change();
    panel().OpenEditPage();
    EXPECT_EQ(panel().editPage().JvListBox1().count(), ++shortcutsListed);
    bar.FormClick();
    Type(c.typed);
    EXPECT_EQ(Text(), c.completed);
    Press(27);
  }
}

// "\x" handed over while a file is imported still closes the program.
TEST_F(ApplicationSessionTest, ExitHandedOverDuringAnImportClosesTheProgram) {
  ASSERT_TRUE(StartedAfterAnEarlierRun());
  std::string hosts = "www.first.example\r\n\r\nfirst\r\n";
  for (int i = 0; i < 100; ++i)
    hosts += "\\\\host" + std::to_string(i) + "\\x\r\n\r\nh" + std::to_string(i) + "\r\n";
  files.files["C:\\hosts.rcf"] = hosts;
  files.networkProbeDelay = std::chrono::milliseconds(50);
  program->JvAppInstances1CmdLineReceived({"C:\\hosts.rcf"});
  // A second file waits its turn.
  program->JvAppInstances1CmdLineReceived({"C:\\hosts.rcf"});
  ASSERT_TRUE(PumpUntil([&] { return files.networkExaminations.value > 0; }))
      << "the paths are being checked";
  program->JvAppInstances1CmdLineReceived({"\\x"});
  EXPECT_TRUE(QuitPosted());
  // The worker ends the probe under way (one may begin as the exit comes) and tries no further path;
  // what it posts then is not acted on, nor is the file that waited.
  const int examined = files.networkExaminations.value;
  testing::PumpMessages(400);
  EXPECT_LE(files.networkExaminations.value, examined + 1);
  EXPECT_EQ(shortcuts.FindPathByCommand("first").path, "");
}

}  // namespace
}  // namespace vandrel
