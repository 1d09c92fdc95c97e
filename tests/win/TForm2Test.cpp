#include <gtest/gtest.h>

#include "AccessibleTree.h"
#include "ProgramRig.h"
#include "WindowTesting.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/WorkArea.h"
#include "platform/win32/ComApartment.h"
#include "platform/win32/Utf16.h"

namespace vandrel {

using testing::Height;
using testing::PumpUntil;
using testing::QuitPosted;
using testing::SetKeysHeld;
using testing::TypeChars;

namespace {

RECT ClientRectOf(HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

class TForm2Test : public testing::ProgramTest {
 protected:
  void KeyDown(UINT key) { SendMessageW(bar.Edit3().hwnd(), WM_KEYDOWN, key, 1); }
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

TEST_F(TForm2Test, UpAndDownBringBackTheLinesEnteredBeforeAndEscPutsBackWhatWasTyped) {
  // A line written in capitals by hand shows in lower case, and the walk goes on past it.
  files.files["C:\\users\\me\\AppData\\Local\\Vandrel1.0\\history.txt"] = "NotePad\r\ng fox\r\n";
  bar.FormClick();
  Type(L"no");
  KeyDown(VK_UP);
  EXPECT_EQ(Text(), L"notepad");
  KeyDown(VK_UP);
  EXPECT_EQ(Text(), L"g fox");
  // The box itself takes no Up: its caret stays at the end.
  EXPECT_EQ(Selection().start, 5);
  EXPECT_EQ(Selection().end, 5);
  Press(27);
  EXPECT_EQ(Text(), L"no");
  EXPECT_EQ(Height(bar.hwnd()), bar.layout().openHeight);
  Press(27);
  EXPECT_EQ(Height(bar.hwnd()), 1);

  bar.FormClick();
  KeyDown(VK_UP);
  Press(13);
  EXPECT_EQ(files.files["C:\\users\\me\\AppData\\Local\\Vandrel1.0\\history.txt"], "notepad\r\ng fox\r\n");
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
  keyNames.names = {{'Q', "Q"}};  // as the keyboard layout names it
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
