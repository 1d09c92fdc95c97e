#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include "AccessibleTree.h"
#include "WindowTesting.h"
#include "app/ProgramWindows.h"
#include "fakes/CountingShellNotifications.h"
#include "fakes/FakePower.h"
#include "fakes/FixedClock.h"
#include "fakes/FixedComputerInformation.h"
#include "fakes/FixedFileOrigin.h"
#include "fakes/FixedKnownFolders.h"
#include "fakes/FixedTextWidth.h"
#include "fakes/Latin1CodePage.h"
#include "fakes/LatinCollation.h"
#include "fakes/MemoryDrives.h"
#include "fakes/MemoryEnvironment.h"
#include "fakes/MemoryFileSystem.h"
#include "fakes/MemoryRegistry.h"
#include "fakes/MemoryShellLinks.h"
#include "fakes/RecordingShell.h"
#include "fakes/ScriptedDialogs.h"
#include "platform/Error.h"
#include "platform/ErrorReportText.h"
#include "platform/ui/ApplicationWindow.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/OwnMessage.h"
#include "platform/ui/WorkArea.h"
#include "platform/win32/ComApartment.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32KeyNames.h"

namespace vandrel {

using testing::PumpUntil;
using testing::TypeChars;

namespace {

int Height(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return r.bottom - r.top;
}

RECT ClientRectOf(HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

bool QuitPosted() {
  MSG message;
  return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
}

void SetKeysHeld(std::initializer_list<int> keys) {
  BYTE state[256] = {};
  for (int key : keys) state[key] = 0x80;
  SetKeyboardState(state);
}

constexpr const char* RunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* ShellFolders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

class TForm2Test : public ::testing::Test {
 protected:
  TForm2Test() {
    // Shown as the program shows it, without the first showing's start-up sequence.
    ShowWindow(bar.hwnd(), SW_SHOWNORMAL);
    SetForegroundWindow(bar.hwnd());
  }
  ~TForm2Test() override { SetKeysHeld({}); }

  std::wstring Text() { return bar.Edit3().text(); }
  ui::Selection Selection() { return bar.Edit3().selection(); }
  void Type(const std::wstring& text) { TypeChars(bar.Edit3().hwnd(), text); }
  void Press(wchar_t key) { SendMessageW(bar.Edit3().hwnd(), WM_CHAR, key, 1); }
  void KeyDown(UINT key) { SendMessageW(bar.Edit3().hwnd(), WM_KEYDOWN, key, 1); }
  // The first showing after an earlier run: the start-up sequence opens an empty document.
  bool StartedAfterAnEarlierRun() {
    registry.createKey(RunKey);
    registry.set(ShellFolders, "AppData", "C:\\roaming");
    registry.set("SOFTWARE\\Vandrel", "VandrelLocation", "C:\\vandrel\\Vandel.exe");
    bar.Show();
    return PumpUntil([&] { return files.fileExists("C:\\roaming\\Vandrel1.0\\notes.txt"); });
  }

  testing::DesktopLock desktop;
  std::unique_ptr<ui::ApplicationWindow> applicationWindow = testing::Made(ui::ApplicationWindow::Create());
  ui::ApplicationWindow& application = *applicationWindow;
  fakes::MemoryRegistry registry;
  // Shared, as the bar and the panel share them with their workers.
  std::shared_ptr<fakes::MemoryFileSystem> sharedFiles = std::make_shared<fakes::MemoryFileSystem>();
  fakes::MemoryFileSystem& files = *sharedFiles;
  fakes::FixedKnownFolders knownFolders{"C:\\users\\me\\AppData\\Roaming"};
  win32::Win32KeyNames keyNames;
  fakes::CountingShellNotifications notifications;
  fakes::FixedTextWidth textWidth;
  fakes::LatinCollation collation;
  store::ShortcutStore shortcuts{files, collation};
  fakes::MemoryDrives drives;
  const std::shared_ptr<fakes::FixedFileOrigin> origin = std::make_shared<fakes::FixedFileOrigin>();
  fakes::RecordingShell shell;
  fakes::FakePower power;
  fakes::ScriptedDialogs dialogs;
  fakes::FixedClock clock;
  ProgramPaths paths;
  fakes::MemoryShellLinks links;
  fakes::FixedComputerInformation computer;
  fakes::Latin1CodePage codePage;
  std::shared_ptr<fakes::MemoryEnvironment> sharedEnvironment = std::make_shared<fakes::MemoryEnvironment>();
  std::vector<std::string> arguments;
  std::unique_ptr<ProgramWindows> windows = testing::Made(ProgramWindows::Create(
      application.hwnd(),
      {.bar = {.ports = {registry, files, knownFolders, keyNames, notifications, dialogs, clock},
               .importFiles = sharedFiles,
               .drives = drives,
               .origin = origin,
               .store = shortcuts,
               .shell = shell,
               .power = power,
               .dialogs = dialogs,
               .paths = paths,
               .programPath = "C:\\vandrel\\Vandel.exe",
               .arguments = arguments},
       .panel = {shortcuts, sharedFiles, links, computer, codePage, shell, paths, textWidth,
                 sharedEnvironment, clock}}));
  TForm2& bar = windows->bar();
  // Made when first asked for, as in the program.
  TForm1& panel() { return windows->panel(); }
  TForm3& popup() { return windows->popup(); }
  TForm4& about() { return windows->about(); }
};

TEST_F(TForm2Test, IsAnAlwaysOnTopStripAcrossTheWorkAreaOneOrSeventeenPixelsHigh) {
  RECT area = ui::PrimaryWorkArea(), r;
  GetWindowRect(bar.hwnd(), &r);
  EXPECT_EQ(r.left, area.left);
  EXPECT_EQ(r.top, area.top);
  EXPECT_EQ(r.right, area.right);
  EXPECT_EQ(r.bottom - r.top, 1);
  EXPECT_FALSE(IsWindowVisible(bar.Edit3().hwnd()));
  wchar_t title[64];
  GetWindowTextW(bar.hwnd(), title, 64);
  EXPECT_STREQ(title, L"Vandrel 1.001");
  LONG ex = GetWindowLongW(bar.hwnd(), GWL_EXSTYLE);
  EXPECT_TRUE(ex & WS_EX_TOPMOST);
  EXPECT_TRUE(ex & WS_EX_TOOLWINDOW);  // no taskbar button
  EXPECT_EQ(GetWindow(bar.hwnd(), GW_OWNER), application.hwnd());
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(bar.hwnd(), nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 240);
  EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA));

  bar.FormClick();
  const int width = area.right - area.left;
  EXPECT_EQ(Height(bar.hwnd()), 17);
  EXPECT_TRUE(IsWindowVisible(bar.Edit3().hwnd()));
  EXPECT_EQ(GetFocus(), bar.Edit3().hwnd());
  RECT edit = ClientRectOf(bar.Edit3().hwnd());
  EXPECT_EQ(edit.left, 4);
  EXPECT_EQ(edit.top, 0);
  EXPECT_EQ(edit.bottom, 17);
  EXPECT_EQ(edit.right, width - 143);
  RECT label = bar.Label1Rect(), image = bar.Image1Rect();
  EXPECT_EQ(label.left, width - 137);
  EXPECT_EQ(label.right, width - 17);
  EXPECT_EQ(image.left, width - 17);
  EXPECT_EQ(image.right, width);

  // #424242 everywhere but the 16 x 16 emblem at the top left of Image1.
  for (int x : {0, 300, width - 100, width - 1})
    EXPECT_EQ(testing::PrintedPixel(bar.hwnd(), width, 17, x, 5), 0x424242u);
  EXPECT_EQ(testing::PrintedPixel(bar.hwnd(), width, 17, width - 10, 16), 0x424242u);
  unsigned emblem = testing::PrintedPixel(bar.hwnd(), width, 17, width - 17 + 2, 8);
  EXPECT_GT(emblem >> 16, 0xC0u) << std::hex << emblem;  // the emblem's orange
}

// Moved to a display of another scale, the bar docks again there in the state it was in, at that
// scale's sizes, with its font and emblem to match; back at 96 dpi it is as it was.
TEST_F(TForm2Test, ADisplayOfAnotherScaleDocksItAgainAtThatScalesSizes) {
  struct Case {
    int dpi;
    bool open;
    int height, fontHeight, image1Width;
  } const cases[] = {{144, true, 26, 20, 26},
                     {192, true, 34, 26, 34},
                     {192, false, 2, 26, 34},
                     {144, false, 1, 20, 26},
                     {96, true, 17, 13, 17}};
  RECT area = ui::PrimaryWorkArea();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    if (c.open) bar.FormClick();
    RECT suggested{area.left, area.top, area.right, area.top + 1};
    SendMessageW(bar.hwnd(), WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi), reinterpret_cast<LPARAM>(&suggested));
    RECT r;
    GetWindowRect(bar.hwnd(), &r);
    EXPECT_EQ(r.left, area.left);
    EXPECT_EQ(r.top, area.top);
    EXPECT_EQ(r.right, area.right);
    EXPECT_EQ(r.bottom - r.top, c.height);
    EXPECT_EQ(bar.isOpen(), c.open);
    RECT image = bar.Image1Rect();
    EXPECT_EQ(image.right - image.left, c.image1Width);
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(bar.Edit3().hwnd(), WM_GETFONT, 0, 0)), sizeof font,
               &font);
    EXPECT_EQ(font.lfHeight, -c.fontHeight);
    if (c.open) {
      RECT edit;
      GetWindowRect(bar.Edit3().hwnd(), &edit);
      EXPECT_EQ(edit.bottom - edit.top, c.height);
      // The emblem, drawn at its scaled size, reaches the middle of Image1.
      const int width = area.right - area.left;
      unsigned emblem =
          testing::PrintedPixel(bar.hwnd(), width, c.height, width - c.image1Width / 2, c.height / 2);
      EXPECT_GT(emblem >> 16, 0xC0u) << std::hex << emblem;
      SendMessageW(bar.Edit3().hwnd(), WM_CHAR, 27, 1);  // Esc closes it for the next case
    }
  }
}

TEST_F(TForm2Test, InputLineIsArialThirteenPixelsWhiteOnTheBarColour) {
  auto font = reinterpret_cast<HFONT>(SendMessageW(bar.Edit3().hwnd(), WM_GETFONT, 0, 0));
  LOGFONTW description{};
  ASSERT_TRUE(GetObjectW(font, sizeof description, &description));
  EXPECT_STREQ(description.lfFaceName, L"Arial");
  EXPECT_EQ(description.lfHeight, -13);
  HDC dc = CreateCompatibleDC(nullptr);
  SendMessageW(bar.hwnd(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(bar.Edit3().hwnd()));
  EXPECT_EQ(GetTextColor(dc), RGB(255, 255, 255));
  EXPECT_EQ(GetBkColor(dc), RGB(0x42, 0x42, 0x42));
  DeleteDC(dc);
}

TEST_F(TForm2Test, OpensWithTheLastTextSelectedAndKeepsItLowerCase) {
  bar.FormClick();
  Type(L"NotePad");
  EXPECT_EQ(Text(), L"notepad");
  Press(27);  // Esc
  EXPECT_EQ(Height(bar.hwnd()), 1);
  EXPECT_FALSE(IsWindowVisible(bar.Edit3().hwnd()));
  bar.FormClick();
  EXPECT_EQ(Text(), L"notepad");
  EXPECT_EQ(Selection().start, 0);
  EXPECT_EQ(Selection().end, 7);
  // Esc at form level, with the focus on the bar itself.
  SetFocus(bar.hwnd());
  SendMessageW(bar.hwnd(), WM_CHAR, 27, 1);
  EXPECT_EQ(Height(bar.hwnd()), 1);
  EXPECT_TRUE(shell.requests.empty());
}

TEST_F(TForm2Test, EnterClosesTheBarAndRunsOnlyANonEmptyLine) {
  bar.FormClick();
  Press(13);
  EXPECT_EQ(Height(bar.hwnd()), 1);
  EXPECT_TRUE(shell.requests.empty());
  EXPECT_FALSE(IsWindowVisible(popup().hwnd()));

  bar.FormClick();
  Type(L"g red fox");
  Press(13);
  EXPECT_EQ(Height(bar.hwnd()), 1);
  ASSERT_EQ(shell.requests.size(), 1u);
  const ui::Shell::Request& request = shell.requests[0];
  EXPECT_EQ(request.file, "http://www.google.com/search?q=red+fox&ie=utf-8&oe=utf-8");
  EXPECT_EQ(request.parameters, "");
  EXPECT_EQ(request.owner, bar.hwnd());
  EXPECT_EQ(request.verb, nullptr);
  EXPECT_EQ(request.show, SW_SHOWNORMAL);
  EXPECT_TRUE(IsWindowVisible(popup().hwnd()));
  // The text stays, selected, for the next opening.
  EXPECT_EQ(Text(), L"g red fox");
}

TEST_F(TForm2Test, PerformsWhatTheInterpreterDecides) {
  files.files["C:\\tools\\np.exe"] = "";
  files.files["C:\\data\\commands.xml"] =
      "<vandel><shortcut><path>C:\\tools\\np.exe</path><param>a.txt</param><commands><command>np</command>"
      "</commands></shortcut><shortcut><path>C:\\gone.exe</path><param/><commands><command>old</command>"
      "</commands></shortcut></vandel>";
  shortcuts.open("C:\\data\\commands.xml");
  bar.ExecuteCommand("np");
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0].file, "C:\\tools\\np.exe");
  EXPECT_EQ(shell.requests[0].parameters, "a.txt");
  EXPECT_TRUE(IsWindowVisible(popup().hwnd()));

  {
    testing::MessageBoxWatcher boxes;
    bar.ExecuteCommand("old");
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text, L"Path don't exists or drive empty.");
    EXPECT_EQ(boxes.seen()[0].caption, ui::ProgramTitle());
    EXPECT_FALSE(boxes.seen()[0].hasIcon);
  }
  EXPECT_EQ(shell.requests.size(), 1u);

  bar.ExecuteCommand("\\help");
  EXPECT_TRUE(IsWindowVisible(panel().hwnd()));
  EXPECT_EQ(panel().Panel2Caption(), L"list of all commands");

  registry.createKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
  bar.ExecuteCommand("\\+");
  EXPECT_EQ(registry.readString("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", "Vandrel"),
            "C:\\vandrel\\Vandel.exe");

  bar.ExecuteCommand("\\about");
  EXPECT_TRUE(IsWindowVisible(about().hwnd()));

  EXPECT_FALSE(QuitPosted());
  bar.ExecuteCommand("\\x");
  EXPECT_TRUE(QuitPosted());
  EXPECT_FALSE(IsWindowVisible(bar.hwnd()));
}

TEST_F(TForm2Test, CtrlEnterShowsTheTargetInItsFolderAndCtrlShiftEnterRunsItAsAdministrator) {
  files.files["C:\\tools\\np.exe"] = "";
  files.files["C:\\data\\commands.xml"] =
      "<vandel><shortcut><path>C:\\tools\\np.exe</path><param>a.txt</param><commands><command>np</command>"
      "</commands></shortcut></vandel>";
  shortcuts.open("C:\\data\\commands.xml");
  bar.FormClick();
  Type(L"np");
  SetKeysHeld({VK_CONTROL});
  Press(10);  // Ctrl+Enter comes as a line feed
  EXPECT_EQ(Height(bar.hwnd()), 1);
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0].file, "C:\\windows\\explorer.exe");
  EXPECT_EQ(shell.requests[0].parameters, "/select,\"C:\\tools\\np.exe\"");
  EXPECT_EQ(shell.requests[0].verb, nullptr);

  bar.FormClick();
  SetKeysHeld({VK_CONTROL, VK_SHIFT});
  Press(10);
  ASSERT_EQ(shell.requests.size(), 2u);
  EXPECT_EQ(shell.requests[1].file, "C:\\tools\\np.exe");
  EXPECT_EQ(shell.requests[1].parameters, "a.txt");
  ASSERT_NE(shell.requests[1].verb, nullptr);
  EXPECT_EQ(std::wstring(shell.requests[1].verb), L"runas");
  ShowWindow(popup().hwnd(), SW_HIDE);

  // A refused or cancelled prompt is told, and nothing seems launched.
  shell.starts = false;
  testing::MessageBoxWatcher boxes;
  bar.FormClick();
  Press(10);
  ASSERT_EQ(boxes.seen().size(), 1u);
  EXPECT_EQ(boxes.seen()[0].text, L"Not run as administrator: the request was refused or cancelled.");
  EXPECT_FALSE(IsWindowVisible(popup().hwnd()));
}

TEST_F(TForm2Test, ClosingAWindowHidesItAndOnlyTheBarEndsTheProgram) {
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

TEST_F(TForm2Test, CompletesFromTheFirstMatchingWordWithTheRestSelected) {
  bar.AutoComplete().setWords(std::make_shared<const CompletionWordList>(
      CompletionWordList{u"\\help", u"\\hlp", u"\\h", u"notepad"}));
  bar.FormClick();
  struct Step {
    const wchar_t* typed;
    const wchar_t* text;
    int selectionStart, selectionEnd;
  };
  const Step steps[] = {
      {L"\\", L"\\help", 1, 5},  // a backslash shows the first built-in word
      {L"h", L"\\help", 2, 5},
      {L"l", L"\\hlp", 3, 4},  // the text before the selection and the typed character
      {L"\b", L"\\hl", 3, 3},  // Backspace removes the selection
      {L"\b", L"\\h", 2, 2},   // and then the character before the caret
      {L"z", L"\\hz", 3, 3},   // a character that begins no word is inserted
      {L"\t", L"\\hz", 3, 3},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    Type(steps[i].typed);
    EXPECT_EQ(Text(), steps[i].text) << "step " << i;
    EXPECT_EQ(Selection().start, steps[i].selectionStart) << "step " << i;
    EXPECT_EQ(Selection().end, steps[i].selectionEnd) << "step " << i;
  }
  // A capital letter matches without regard to case, and the line stays lower case.
  bar.Edit3().setText(L"");
  Type(L"N");
  EXPECT_EQ(Text(), L"notepad");
  EXPECT_EQ(Selection().start, 1);
  // Beyond ASCII the system's comparison decides: an Ä begins with ä, not with a.
  bar.AutoComplete().setWords(
      std::make_shared<const CompletionWordList>(CompletionWordList{u"\u00C4pfel", u"apfel"}));
  bar.Edit3().setText(L"");
  Type(L"a");
  EXPECT_EQ(Text(), L"apfel");
  bar.Edit3().setText(L"");
  Type(L"\u00E4");
  EXPECT_EQ(Text(), L"\u00E4pfel");
}

TEST_F(TForm2Test, HeldModifiersAddTheirNamesToAHotKeyLine) {
  bar.FormClick();
  Type(L"\\k ");
  SetKeysHeld({VK_CONTROL});
  KeyDown(VK_CONTROL);
  EXPECT_EQ(Text(), L"\\k ctrl+");
  SetKeysHeld({VK_CONTROL, VK_MENU});
  KeyDown(VK_MENU);  // only the last held name is added by one key-down
  EXPECT_EQ(Text(), L"\\k ctrl+alt+");
  EXPECT_EQ(Selection().start, 12);
  SetKeysHeld({});
  KeyDown('R');
  Type(L"r");
  EXPECT_EQ(Text(), L"\\k ctrl+alt+r");

  bar.Edit3().setText(L"\\key ");
  SetKeysHeld({VK_SHIFT});
  KeyDown(VK_SHIFT);
  EXPECT_EQ(Text(), L"\\key shift+");

  bar.Edit3().setText(L"\\kx");
  SetKeysHeld({VK_CONTROL});
  KeyDown(VK_CONTROL);
  EXPECT_EQ(Text(), L"\\kx");
}

TEST_F(TForm2Test, WelcomeOpensWithHelpSelectedAndABalloonThatEscCloses) {
  bar.showWelcome();
  EXPECT_EQ(Height(bar.hwnd()), 17);
  EXPECT_EQ(Text(), L"\\help");
  EXPECT_EQ(Selection().start, 0);
  EXPECT_EQ(Selection().end, 5);
  EXPECT_EQ(GetFocus(), bar.Edit3().hwnd());
  HWND tip = bar.JvBalloonHint1().hwnd();
  ASSERT_TRUE(bar.JvBalloonHint1().showing());
  EXPECT_TRUE(GetWindowLongW(tip, GWL_STYLE) & TTS_BALLOON);
  wchar_t text[64] = {};
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = bar.hwnd();
  tool.uId = 1;
  tool.lpszText = text;
  SendMessageW(tip, TTM_GETTEXTW, 64, reinterpret_cast<LPARAM>(&tool));
  EXPECT_STREQ(text, L"Press ENTER to start.");
  // (Wine answers TTM_GETTITLE with nothing; the title and its icon are seen on the screen instead.)
  // Hanging below (10, 16) of the bar.
  POINT anchor{bar.layout().balloonAnchorX, bar.layout().balloonAnchorY};
  ClientToScreen(bar.hwnd(), &anchor);
  RECT balloon;
  GetWindowRect(tip, &balloon);
  EXPECT_GE(balloon.top, anchor.y - 1);
  EXPECT_LE(balloon.left, anchor.x);
  EXPECT_GT(balloon.right, anchor.x);

  Press(27);
  EXPECT_FALSE(bar.JvBalloonHint1().showing());
  EXPECT_EQ(Height(bar.hwnd()), 1);
}

TEST_F(TForm2Test, BalloonClosesWhenTheBarShrinks) {
  bar.showWelcome();
  Press(13);
  EXPECT_FALSE(bar.JvBalloonHint1().showing());
}

TEST_F(TForm2Test, PictureAtTheRightEndShowsTheAboutBoxOnlyWhileOpen) {
  const int width = bar.Image1Rect().right;
  auto click = [&](int x, int y) { testing::ClickAt(bar.hwnd(), {x, y}); };
  click(width - 8, 0);
  EXPECT_FALSE(IsWindowVisible(about().hwnd()));
  EXPECT_EQ(Height(bar.hwnd()), 1);
  click(width - 60, 0);  // the blank Label1: nothing
  EXPECT_EQ(Height(bar.hwnd()), 1);
  click(200, 0);  // the bar's own surface opens it
  EXPECT_EQ(Height(bar.hwnd()), 17);
  click(width - 60, 8);
  EXPECT_EQ(Height(bar.hwnd()), 17);
  click(width - 8, 8);
  EXPECT_TRUE(IsWindowVisible(about().hwnd()));
  EXPECT_EQ(Height(bar.hwnd()), 1);
}

TEST_F(TForm2Test, FollowsTheWorkArea) {
  RECT original = ui::PrimaryWorkArea();
  RECT moved = original;
  moved.top += 30;
  moved.right -= 100;
  ASSERT_TRUE(SystemParametersInfoW(SPI_SETWORKAREA, 0, &moved, 0));
  SendMessageW(bar.hwnd(), WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
  SendMessageW(panel().hwnd(), WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
  RECT r, p;
  GetWindowRect(bar.hwnd(), &r);
  GetWindowRect(panel().hwnd(), &p);
  SystemParametersInfoW(SPI_SETWORKAREA, 0, &original, 0);
  EXPECT_EQ(r.top, moved.top);
  EXPECT_EQ(r.right - r.left, moved.right - moved.left);
  EXPECT_EQ(r.bottom - r.top, 1);
  EXPECT_EQ(p.top, moved.top + 1);
  EXPECT_EQ(p.bottom, moved.bottom);
}

TEST_F(TForm2Test, HotKeyRegistrationIsReplacedAndARefusalIsReportedAndRetried) {
  const HotKey first{.ctrl = true, .alt = true, .virtualKey = 'Q'},
      second{.ctrl = true, .alt = true, .virtualKey = 'W'};
  auto othersMayRegister = [](const HotKey& key, int id) {
    return RegisterHotKey(nullptr, id, MOD_CONTROL | MOD_ALT, key.virtualKey) != FALSE;
  };
  bar.setHotKey(first);
  EXPECT_FALSE(othersMayRegister(first, 1));
  bar.setHotKey(second);  // releases the first
  ASSERT_TRUE(othersMayRegister(first, 1));
  EXPECT_FALSE(othersMayRegister(second, 2));

  {
    testing::MessageBoxWatcher boxes;
    bar.setHotKey(first);  // held by "another program" now
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text,
              L"The hot key Ctrl+Alt+Q could not be registered. Another program may hold it.");
    EXPECT_EQ(boxes.seen()[0].caption, ui::ProgramTitle());
    EXPECT_FALSE(boxes.seen()[0].hasIcon);
  }
  EXPECT_TRUE(othersMayRegister(second, 2));  // the refused one replaced the second
  UnregisterHotKey(nullptr, 2);
  UnregisterHotKey(nullptr, 1);

  // A later "\k" switches the hot key off and sets it again, which now succeeds.
  testing::MessageBoxWatcher boxes;
  bar.switchHotKeyOff();
  bar.setHotKey(first);
  EXPECT_TRUE(boxes.seen().empty());
  EXPECT_FALSE(othersMayRegister(first, 3));
}

TEST_F(TForm2Test, HotKeyBringsTheBarOpenWithTheFocusInTheInputLine) {
  bar.setHotKey({.ctrl = true, .alt = true, .virtualKey = VK_F11});
  bar.FormClick();
  Type(L"calc");
  Press(27);
  HWND other = CreateWindowExW(0, L"STATIC", L"another program", WS_POPUP | WS_VISIBLE, 300, 300, 200, 100,
                               nullptr, nullptr, nullptr, nullptr);
  SetForegroundWindow(other);
  testing::PumpMessages(100);
  ASSERT_EQ(GetForegroundWindow(), other);

  INPUT keys[6] = {};
  const WORD sequence[6] = {VK_CONTROL, VK_MENU, VK_F11, VK_F11, VK_MENU, VK_CONTROL};
  for (int i = 0; i < 6; ++i) {
    keys[i].type = INPUT_KEYBOARD;
    keys[i].ki.wVk = sequence[i];
    keys[i].ki.dwFlags = i < 3 ? 0 : KEYEVENTF_KEYUP;
  }
  SendInput(6, keys, sizeof(INPUT));
  EXPECT_TRUE(PumpUntil([&] { return Height(bar.hwnd()) == 17; }));
  EXPECT_EQ(GetForegroundWindow(), bar.hwnd());
  EXPECT_EQ(GetFocus(), bar.Edit3().hwnd());
  EXPECT_EQ(Selection().start, 0);
  EXPECT_EQ(Selection().end, 4);
  DestroyWindow(other);
}

TEST_F(TForm2Test, FirstShowingRunsTheStartUpSequenceAndWelcomes) {
  registry.createKey(RunKey);
  registry.set(ShellFolders, "AppData", "C:\\roaming");
  bar.Show();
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

// The input line is the bar's one window of the common controls, which take long to load: the bar shows
// and takes its hot key without it, and it comes once they are in, or with an opening before that.
TEST_F(TForm2Test, TheInputLineComesAfterTheHotKey) {
  auto inputLine = [&] { return FindWindowExW(bar.hwnd(), nullptr, L"Edit", nullptr); };
  ASSERT_EQ(inputLine(), nullptr);
  ASSERT_TRUE(StartedAfterAnEarlierRun());
  EXPECT_FALSE(RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, 'R'));  // the bar's
  ASSERT_TRUE(PumpUntil([&] { return inputLine() != nullptr; }));
  EXPECT_FALSE(IsWindowVisible(inputLine()));
  EXPECT_EQ(Height(bar.hwnd()), 1);
  EXPECT_EQ(SendMessageW(inputLine(), EM_GETMARGINS, 0, 0), 0);  // the text starts at its left edge
}

TEST_F(TForm2Test, AnOpeningBeforeTheStartUpMakesTheInputLine) {
  bar.FormClick();
  HWND line = FindWindowExW(bar.hwnd(), nullptr, L"Edit", nullptr);
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(IsWindowVisible(line));
  EXPECT_EQ(GetFocus(), line);
  EXPECT_EQ(ClientRectOf(line).bottom, 17);
  EXPECT_EQ(SendMessageW(line, EM_GETMARGINS, 0, 0), 0);
}

// commands.xml is read while the bar already answers; a line entered before it is in waits for it and
// finds its shortcut, and the lists come with it.
TEST_F(TForm2Test, ALineEnteredWhileTheDocumentIsReadWaitsForIt) {
  registry.createKey(RunKey);
  registry.set(ShellFolders, "AppData", "C:\\roaming");
  registry.set("SOFTWARE\\Vandrel", "VandrelLocation", "C:\\vandrel\\Vandel.exe");
  files.files["C:\\tools\\np.exe"] = "";
  files.files["C:\\roaming\\Vandrel1.0\\commands.xml"] =
      "<vandel><shortcut><path>C:\\tools\\np.exe</path><param/><commands><command>np</command>"
      "</commands></shortcut></vandel>";
  bar.FormShow();  // as the first showing runs it, without the message loop in between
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
TEST_F(TForm2Test, ThePanelIsMadeWhenFirstWantedWithTheNotesAndListsOfTheStart) {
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

TEST_F(TForm2Test, AFailingStartUpStepIsReportedAndTheRemainingStepsAreSkipped) {
  registry.createKey(RunKey);
  registry.set(ShellFolders, "AppData", "C:\\roaming");
  registry.set("SOFTWARE\\Vandrel", "VandrelLocation", "C:\\vandrel\\Vandel.exe");
  files.files["C:\\roaming\\Vandrel1.0\\commands.xml"] = "<vandel><shortcut>";
  files.files["C:\\roaming\\Vandrel1.0\\notes.txt"] = "a note\r\n";
  testing::MessageBoxWatcher boxes;
  bar.Show();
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

TEST_F(TForm2Test, AHandOverDuringAFailingStartUpIsStillActedOn) {
  registry.createKey(RunKey);
  registry.set(ShellFolders, "AppData", "C:\\roaming");
  registry.set("SOFTWARE\\Vandrel", "VandrelLocation", "C:\\vandrel\\Vandel.exe");
  files.files["C:\\roaming\\Vandrel1.0\\commands.xml"] = "<vandel><shortcut>";
  testing::MessageBoxWatcher boxes;
  // Arrives while the start-up sequence runs: it waits for its end.
  bar.JvAppInstances1CmdLineReceived({"\\x"});
  EXPECT_FALSE(QuitPosted());
  bar.Show();
  // The bar closes, ending the program (the error box then ends with the message loop).
  EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(bar.hwnd()); }));
}

TEST_F(TForm2Test, OnlyTheEndOfTheRunningUpdateCheckIsActedOnWhoeverPostsIt) {
  // Nothing listens on port 1: the check fails at once.
  registry.set("SOFTWARE\\Vandrel", "VandrelUpdateUrl", "http://127.0.0.1:1/u.php");
  constexpr UINT kUpdateAnswered = WM_APP + 2;
  // What another program could post, before, during and after the one check: any number, any lParam.
  const auto forge = [&] {
    for (WPARAM job = 0; job < 8; ++job) SendMessageW(bar.hwnd(), kUpdateAnswered, job, 0x12345678);
  };
  forge();
  EXPECT_TRUE(dialogs.shown.empty());
  bool told = false;
  bar.UpdateCheck([&] { told = true; });
  forge();
  ASSERT_TRUE(PumpUntil([&] { return told; }, 10000));
  forge();
  PumpUntil([] { return false; }, 200);
  EXPECT_EQ(dialogs.shown,
            std::vector<std::string>{
                "error: Updating faild!\rPlease check your internet connection and try again."});
}

TEST_F(TForm2Test, TheBarsOwnMessagesActOnlyWhenTheProgramPostedThem) {
  ASSERT_TRUE(StartedAfterAnEarlierRun());
  // The start-up sequence, run again, would make the notes file anew.
  const std::string notes = "C:\\roaming\\Vandrel1.0\\notes.txt";
  files.files.erase(notes);
  // Another program's messages of the numbers the bar posts itself, with any parameters.
  for (UINT message = WM_APP + 1; message <= WM_APP + 6; ++message)
    for (LPARAM lParam : {LPARAM(0), LPARAM(1), LPARAM(-1)}) {
      SendMessageW(bar.hwnd(), message, 1, lParam);
      PostMessageW(bar.hwnd(), message, 0, lParam);
    }
  EXPECT_FALSE(PumpUntil([&] { return files.fileExists(notes); }, 500)) << "the start-up sequence ran again";
  ASSERT_TRUE(ui::PostOwnMessage(bar.hwnd(), WM_APP + 1));
  EXPECT_TRUE(PumpUntil([&] { return files.fileExists(notes); }));
}

// The question of a downloaded file is a modal box whose loop runs the bar's messages.
TEST_F(TForm2Test, WhileADownloadsQuestionIsOpenOnlyItsAnswerMovesTheImportOn) {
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
      for (WPARAM job = 0; job < 8; ++job) ui::PostOwnMessage(bar.hwnd(), kImport, job);
      PostMessageW(bar.hwnd(), WM_TIMER, kImportSliceTimer, 0);
      bar.JvAppInstances1CmdLineReceived({"C:\\second.rcf"});
      testing::PumpMessages(300);
    }
    --open;
  };
  dialogs.answers = {true, true};
  bar.JvAppInstances1CmdLineReceived({"C:\\first.rcf"});
  ASSERT_TRUE(PumpUntil([&] { return !shortcuts.FindPathByCommand("second").path.empty(); }, 10000));
  EXPECT_EQ(deepest, 1) << "a question was asked inside another";
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(shortcuts.FindPathByCommand("first").path, "C:\\np.exe");
}

TEST_F(TForm2Test, AnImportsWorkerLeftWaitingOnAShareSharesTheFilesUntilItEnds) {
  ASSERT_TRUE(StartedAfterAnEarlierRun());
  const auto gate = std::make_shared<fakes::Gate>();
  files.networkGate = gate;
  files.files["C:\\share.rcf"] = "\\\\host\\share\\tool.exe\r\n\r\nshared\r\n";
  bar.JvAppInstances1CmdLineReceived({"C:\\share.rcf"});
  ASSERT_TRUE(PumpUntil([&] { return gate->waitUntilReached(std::chrono::milliseconds(0)); }));
  // The program's windows end while the share does not answer.
  windows.reset();
  EXPECT_GT(sharedFiles.use_count(), 1) << "the worker waits in files it does not share";
  gate->open();
  EXPECT_TRUE(PumpUntil([&] { return sharedFiles.use_count() == 1; })) << "the ended worker holds the files";
}

// Asks the bar for an answer (WM_NULL, 100 ms at most) every 10 ms from a thread of its own, as a
// program looking for a hung window does, for as long as it lives.
class BarPinger {
 public:
  explicit BarPinger(HWND bar)
      : thread_([this, bar] {
          while (!stop_) {
            DWORD_PTR result = 0;
            if (!SendMessageTimeoutW(bar, WM_NULL, 0, 0, SMTO_NORMAL, 100, &result)) ++unanswered_;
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
TEST_F(TForm2Test, AnImportLeavesTheBarAnsweringThroughout) {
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
    bar.JvAppInstances1CmdLineReceived({c.file});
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
TEST_F(TForm2Test, VariablesInAnImportedPathAreExpandedWhenCheckedAndOpened) {
  ASSERT_TRUE(StartedAfterAnEarlierRun());
  ASSERT_TRUE(SetEnvironmentVariableW(L"VANDREL_TEST_TOOLS", L"C:\\tools"));
  files.files["C:\\tools\\np.exe"] = "MZ";
  files.files["C:\\vars.rcf"] = "%VANDREL_TEST_TOOLS%\\np.exe\r\n\r\nnp\r\n";
  const int writes = files.writes;
  bar.JvAppInstances1CmdLineReceived({"C:\\vars.rcf"});
  ASSERT_TRUE(PumpUntil([&] { return files.writes > writes; })) << "saved once at the end";
  EXPECT_EQ(shortcuts.FindPathByCommand("np").path, "%VANDREL_TEST_TOOLS%\\np.exe");
  bar.ExecuteCommand("np");
  ASSERT_FALSE(shell.requests.empty());
  EXPECT_EQ(shell.requests.back().file, "C:\\tools\\np.exe");
  SetEnvironmentVariableW(L"VANDREL_TEST_TOOLS", nullptr);
}

// Whoever changes the document, the bar's completion words and the panel's list both show the change.
TEST_F(TForm2Test, ChangedListsReachTheBarAndThePanelWhoeverChangedThem) {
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
         bar.JvAppInstances1CmdLineReceived({"C:\\new.rcf"});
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
TEST_F(TForm2Test, ExitHandedOverDuringAnImportClosesTheProgram) {
  ASSERT_TRUE(StartedAfterAnEarlierRun());
  std::string hosts = "www.first.example\r\n\r\nfirst\r\n";
  for (int i = 0; i < 100; ++i)
    hosts += "\\\\host" + std::to_string(i) + "\\x\r\n\r\nh" + std::to_string(i) + "\r\n";
  files.files["C:\\hosts.rcf"] = hosts;
  files.networkProbeDelay = std::chrono::milliseconds(50);
  bar.JvAppInstances1CmdLineReceived({"C:\\hosts.rcf"});
  // A second file waits its turn.
  bar.JvAppInstances1CmdLineReceived({"C:\\hosts.rcf"});
  ASSERT_TRUE(PumpUntil([&] { return files.networkExaminations.value > 0; }))
      << "the paths are being checked";
  bar.JvAppInstances1CmdLineReceived({"\\x"});
  EXPECT_TRUE(QuitPosted());
  // The worker ends the probe under way (one may begin as the exit comes) and tries no further path;
  // what it posts then is not acted on, nor is the file that waited.
  const int examined = files.networkExaminations.value;
  testing::PumpMessages(400);
  EXPECT_LE(files.networkExaminations.value, examined + 1);
  EXPECT_EQ(shortcuts.FindPathByCommand("first").path, "");
}

TEST_F(TForm2Test, ScreenReadersFindTheInputLineNamedAfterTheBarAndThePictureAsAButton) {
  win32::ComApartment com;
  bar.FormClick();
  Type(L"np");
  const std::vector<testing::AccessibleNode> nodes = testing::WalkAccessibleTree(bar.hwnd());
  for (const testing::AccessibleNode& node : testing::Unanswered(nodes))
    ADD_FAILURE() << "unanswered " << testing::Described(node);
  const std::vector<testing::AccessibleNode> line = testing::Named(nodes, L"Vandrel 1.001", ROLE_SYSTEM_TEXT);
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0].value, L"np");
  EXPECT_EQ(testing::Named(nodes, L"About Vandrel", ROLE_SYSTEM_PUSHBUTTON).size(), 1u);
}

}  // namespace
}  // namespace vandrel
