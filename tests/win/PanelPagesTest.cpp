// The manager panel's pages on the real windows, over in-memory ports.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>

#include "PanelRig.h"
#include "WindowTesting.h"
#include "panel/HelpText.h"
#include "panel/ShortcutListText.h"
#include "platform/Error.h"
#include "platform/ui/TabNavigation.h"
#include "platform/win32/Utf16.h"

namespace vandrel {
namespace {

constexpr char kCommands[] = "C:\\data\\commands.xml";

std::string Commands(const std::string& shortcuts) {
  return "<?xml version=\"1.0\" ?>\r\n<vandel>" + shortcuts + "</vandel>\r\n";
}

class PagesTest : public ::testing::Test {
 protected:
  PagesTest() {
    // C:\windows is also on the machine, whose shell gives its icon.
    ports.files.folders = {"C:\\Tools", "C:\\Tools params: x", "C:\\windows"};
    ports.files.files[kCommands] = Commands(
        "<shortcut><path>C:\\Tools</path><param></param><commands><command>tools</command></commands></"
        "shortcut>"
        "<shortcut><path>C:\\Tools params: x</path><param>commands: y</param><commands><command>odd</command>"
        "</commands></shortcut>"
        "<shortcut><path>C:\\Tools</path><param>-v</param><commands><command>verbose</command></commands>"
        "</shortcut>");
    ports.shortcuts.open(kCommands);
    ports.shortcuts.setListsChanged([this](const store::LoadResult& lists) {
      ++announced;
      panel.ShowLists(lists);
    });
    panel.ShowLists(ports.shortcuts.Load());
  }
  std::string Saved() { return ports.files.files[kCommands]; }

  testing::DesktopLock desktop;
  testing::PanelPorts ports;
  std::unique_ptr<TForm1> panelWindow = testing::Made(TForm1::Create(nullptr, ports.services()));
  TForm1& panel = *panelWindow;
  int announced = 0;  // the store's notices
};

std::string Text(const ui::TextBox& box) { return win32::toUtf8(box.text()); }

TEST_F(PagesTest, AddPageGrowsAndRenamesItsRowsAndAdds) {
  panel.OpenAddPage();
  AddPage& add = panel.addPage();
  add.Edit1().setText(L"C:\\windows");
  EXPECT_NE(add.Image3(), nullptr) << "a valid path shows its icon";
  add.Edit1().setText(L"C:\\nowhere");
  EXPECT_EQ(add.Image3(), nullptr);
  add.Edit1().setText(L"C:\\Tools");
  testing::TypeChars(add.Cmd(1).hwnd(), L"A1\r");  // lower case; Enter adds a row and focuses it
  ASSERT_EQ(add.rows().count(), 2);
  EXPECT_EQ(GetFocus(), add.Cmd(2).hwnd());
  testing::TypeChars(add.Cmd(2).hwnd(), L"tools\r");  // bound already: red, and left out
  testing::TypeChars(add.Cmd(3).hwnd(), L"b2");
  EXPECT_EQ(add.rows().colour(2), panel::RowColour::Bound);
  EXPECT_EQ(add.Cmd(2).colours()->text.rgb(), RGB(0xFF, 0x80, 0x80));
  EXPECT_EQ(add.Cmd(3).colours()->text.rgb(), RGB(0x00, 0x9C, 0xFF));

  // Removing row 2 moves row 3 up into its place, with its name; "+" stays on the last row.
  RECT before;
  GetWindowRect(add.Cmd(3).hwnd(), &before);
  HWND third = add.Cmd(3).hwnd();
  add.RowLabel(2).click();
  ASSERT_EQ(add.rows().count(), 2);
  EXPECT_EQ(add.Cmd(2).hwnd(), third);
  RECT after;
  GetWindowRect(third, &after);
  EXPECT_EQ(before.top - after.top, 30);
  EXPECT_EQ(add.RowLabel(2).caption(), "+");
  EXPECT_EQ(add.RowLabel(1).caption(), "-");

  add.Edit2().setText(L"-n");
  testing::MessageBoxWatcher boxes;
  add.Label6Click();
  ASSERT_TRUE(testing::PumpUntil([&] { return boxes.seen().size() == 1; }));
  EXPECT_EQ(boxes.seen()[0].text, L"Adding succesfull.");
  EXPECT_NE(Saved().find("<path>C:\\Tools</path><param>-n</param><commands><command>a1</command>"
                         "<command>b2</command></commands>"),
            std::string::npos)
      << Saved();
  EXPECT_EQ(announced, 1);
  panel.OpenEditPage();
  EXPECT_EQ(panel.editPage().JvListBox1().count(), 4) << "the edit page's list holds it";
  EXPECT_EQ(add.rows().count(), 1);
  EXPECT_EQ(Text(add.Edit1()), "");
  EXPECT_EQ(add.Image3(), nullptr);
}

TEST_F(PagesTest, AddPageRefusals) {
  const struct {
    const wchar_t* path;
    const wchar_t* word;
    const wchar_t* message;
  } kCases[] = {
      {L"C:\\nowhere", L"x", L"Incorrect path!"},
      {L"C:\\Tools", L"  ", L"Error! No commands. \rPlease assign at leats one command."},
      {L"C:\\Tools", L"tools", L"Error! No commands. \rPlease assign at leats one command."},
  };
  for (const auto& c : kCases) {
    panel.OpenAddPage();
    AddPage& add = panel.addPage();
    add.Edit1().setText(c.path);
    testing::TypeChars(add.Cmd(1).hwnd(), c.word);
    const std::string before = Saved();
    testing::MessageBoxWatcher boxes;
    add.Label6Click();
    ASSERT_TRUE(testing::PumpUntil([&] { return boxes.seen().size() == 1; }));
    EXPECT_EQ(boxes.seen()[0].text, c.message);
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(win32::toUtf16(Text(add.Edit1())), c.path) << "the fields keep their contents";
  }
}

TEST_F(PagesTest, AddPageIntoADocumentThatCouldNotBeOpenedTellsWhyAndKeepsWhatWasTyped) {
  ports.files.files[kCommands] = "<vandel>";
  EXPECT_THROW(ports.shortcuts.open(kCommands), Error);
  panel.OpenAddPage();
  AddPage& add = panel.addPage();
  add.Edit1().setText(L"C:\\Tools");
  testing::TypeChars(add.Cmd(1).hwnd(), L"new");
  testing::MessageBoxWatcher boxes;
  // A click as the mouse makes it, so that the general error report has it.
  SendMessageW(add.Label6().hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(add.Label6().hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  ASSERT_TRUE(testing::PumpUntil([&] { return boxes.seen().size() == 1; }));
  EXPECT_EQ(boxes.seen()[0].text.rfind(L"Nothing was saved: the shortcut file could not be read (", 0), 0u);
  EXPECT_TRUE(boxes.seen()[0].hasIcon) << "the error box";
  EXPECT_EQ(Saved(), "<vandel>");
  EXPECT_EQ(Text(add.Edit1()), "C:\\Tools");
  EXPECT_EQ(Text(add.Cmd(1)), "new");
  EXPECT_EQ(announced, 0);
}

// Where row k's box sits in the scroll box's client area, top and bottom.
std::pair<int, int> RowSpan(AddPage& add, int row) {
  RECT box;
  GetWindowRect(add.Cmd(row).hwnd(), &box);
  MapWindowPoints(nullptr, add.ScrollBox1().hwnd(), reinterpret_cast<POINT*>(&box), 2);
  return {box.top, box.bottom};
}

TEST_F(PagesTest, AddPageScrollsTheFocusedRowIntoView) {
  panel.OpenAddPage();
  AddPage& add = panel.addPage();
  RECT view;
  GetClientRect(add.ScrollBox1().hwnd(), &view);
  auto inView = [&](int row) {
    auto [top, bottom] = RowSpan(add, row);
    return top >= 0 && bottom <= view.bottom;
  };
  const int fitting = (view.bottom - panel::AddCommandRows::FirstTop) / panel::AddCommandRows::RowPitch;
  ASSERT_GT(fitting, 2) << "the scroll box holds a few rows";
  const int rows = fitting + 3;
  for (int row = 1; row < rows; ++row) testing::TypeChars(add.Cmd(row).hwnd(), L"\r");
  ASSERT_EQ(add.rows().count(), rows);
  EXPECT_EQ(GetFocus(), add.Cmd(rows).hwnd());
  EXPECT_TRUE(inView(rows));
  EXPECT_EQ(RowSpan(add, rows).second, view.bottom) << "scrolled no further than the row needs";
  EXPECT_FALSE(inView(1));
  EXPECT_FALSE(GetWindowLongW(add.ScrollBox1().hwnd(), GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL));

  // Tab from the parameters reaches the first row, which comes back into view at the top.
  SetFocus(add.Edit2().hwnd());
  MSG tab{add.Edit2().hwnd(), WM_KEYDOWN, VK_TAB, 1, 0, {}};
  ASSERT_TRUE(ui::MoveFocusOnTab(tab));
  EXPECT_EQ(GetFocus(), add.Cmd(1).hwnd());
  EXPECT_EQ(RowSpan(add, 1).first, 0);
  EXPECT_FALSE(inView(rows));

  // Removing a row pulls the rest back within the view; clearing puts the one row back at its place.
  SetFocus(add.Cmd(rows).hwnd());
  add.RowLabel(rows - 1).click();
  EXPECT_EQ(RowSpan(add, add.rows().count()).second, view.bottom);
  add.ClearAddPanel();
  EXPECT_EQ(RowSpan(add, 1).first, panel::AddCommandRows::FirstTop);
}

// The hints of this thread's tooltips, by the window they hint.
struct Hint {
  HWND tip;
  HWND tool;
  std::wstring text;
};

std::vector<Hint> WindowHints() {
  std::vector<HWND> tips;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) {
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        if (_wcsicmp(name, TOOLTIPS_CLASSW) == 0)
          reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&tips));
  std::vector<Hint> hints;
  for (HWND tip : tips) {
    const auto tools = SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0);
    for (int i = 0; i < tools; ++i) {
      TTTOOLINFOW info{};
      info.cbSize = sizeof info;
      if (!SendMessageW(tip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&info)) ||
          !(info.uFlags & TTF_IDISHWND))
        continue;
      wchar_t text[256] = {};
      info.lpszText = text;
      SendMessageW(tip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&info));
      hints.push_back({tip, reinterpret_cast<HWND>(info.uId), text});
    }
  }
  return hints;
}

TEST_F(PagesTest, BrowseButtonsHintTheirUseOnHover) {
  const struct {
    ui::Page& page;
    const wchar_t* text;
  } kCases[] = {
      {panel.addPage(), L"Browse file/application..."},
      {panel.addPage(), L"Browse directory..."},
      {panel.editPage(), L"Browse file..."},
      {panel.editPage(), L"Browse directory"},
  };
  const std::vector<Hint> hints = WindowHints();
  EXPECT_EQ(hints.size(), std::size(kCases)) << "no other window carries a hint";
  for (const auto& c : kCases) {
    auto hint = std::find_if(hints.begin(), hints.end(), [&](const Hint& h) { return h.text == c.text; });
    ASSERT_NE(hint, hints.end()) << win32::toUtf8(c.text);
    EXPECT_TRUE(IsChild(c.page.hwnd(), hint->tool)) << win32::toUtf8(c.text);
    wchar_t name[64] = {};
    GetClassNameW(hint->tool, name, 64);
    EXPECT_STREQ(name, L"VandrelPictureButton");
  }

  // The mouse resting on the add page's folder button brings its tooltip up.
  panel.OpenAddPage();
  auto folder = std::find_if(hints.begin(), hints.end(),
                             [](const Hint& h) { return h.text == L"Browse directory..."; });
  ASSERT_NE(folder, hints.end());
  RECT button;
  GetWindowRect(folder->tool, &button);
  SetCursorPos((button.left + button.right) / 2, (button.top + button.bottom) / 2);
  POINT inside{(button.right - button.left) / 2, (button.bottom - button.top) / 2};
  SendMessageW(folder->tool, WM_MOUSEMOVE, 0, MAKELPARAM(inside.x, inside.y));
  EXPECT_TRUE(testing::PumpUntil([&] { return IsWindowVisible(folder->tip) != FALSE; }));
  EXPECT_EQ(ui::WindowText(folder->tip), L"Browse directory...");
}

// A drop handle as the shell makes one: the DROPFILES header, then the paths, each NUL-ended.
HDROP MakeDrop(const std::vector<std::wstring>& paths) {
  std::wstring list;
  for (const std::wstring& path : paths) list += path + L'\0';
  list += L'\0';
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + list.size() * sizeof(wchar_t));
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), list.data(), list.size() * sizeof(wchar_t));
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

TEST_F(PagesTest, DroppedFilesGoToTheAddPageWhateverPageIsInFront) {
  const std::wstring longPath = L"C:\\" + std::wstring(300, L'd') + L"\\file.txt";
  ports.links.targets["C:\\links\\Tools.LNK"] = "C:\\Tools";
  const struct {
    std::vector<std::wstring> dropped;
    std::wstring expected;
  } kCases[] = {
      {{L"C:\\first.txt", L"C:\\second.txt", L"C:\\third.txt"}, L"C:\\first.txt"},
      {{L"C:\\links\\Tools.LNK"}, L"C:\\Tools"},
      {{L"C:\\links\\broken.lnk"}, L""},
      {{longPath}, longPath},
  };
  panel.OpenNotesPage();
  for (const auto& c : kCases) {
    SendMessageW(panel.hwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(c.dropped)), 0);
    EXPECT_EQ(panel.addPage().Edit1().text(), c.expected);
    EXPECT_EQ(GetWindow(panel.hwnd(), GW_CHILD), panel.notesPage().hwnd()) << "the notes page stays in front";
  }
}

TEST_F(PagesTest, EditPageSelectsSavesAndDeletesTheRecordItShows) {
  panel.OpenEditPage();
  EditPage& edit = panel.editPage();
  ASSERT_EQ(edit.JvListBox1().count(), 3);
  // n lines of height h: n h + 8; the first entry has two lines, the second three.
  const int h = edit.JvListBox1().itemHeight(1) - edit.JvListBox1().itemHeight(0);
  EXPECT_GT(h, 8);
  EXPECT_EQ(edit.JvListBox1().itemHeight(1), 3 * h + 8);

  // The find box selects the owner's entry, not the first one with its path.
  testing::TypeChars(edit.LabeledEdit3().hwnd(), L"verbose\r");
  EXPECT_EQ(edit.JvListBox1().selectedIndex(), 2);
  EXPECT_EQ(Text(edit.LabeledEdit2()), "-v");
  testing::TypeChars(edit.LabeledEdit3().hwnd(), L"\\help\r");
  EXPECT_EQ(edit.JvListBox1().selectedIndex(), 2) << "a built-in word selects nothing";

  // A path and parameters that read like the list's labels still name their own record.
  edit.JvListBox1().select(1);
  edit.JvListBox1Click();
  EXPECT_EQ(Text(edit.LabeledEdit1()), "C:\\Tools params: x");
  EXPECT_EQ(Text(edit.LabeledEdit2()), "commands: y");
  EXPECT_EQ(edit.ValueListEditor2().rowCount(), 1);
  EXPECT_EQ(edit.ValueListEditor2().cell(0, 0), "odd");
  EXPECT_EQ(edit.ValueListEditor2().cell(0, 1), "yes");
  edit.LabeledEdit2().setText(L"commands: z");
  edit.Label7Click();
  EXPECT_NE(Saved().find("<path>C:\\Tools params: x</path><param>commands: z</param>"), std::string::npos);
  EXPECT_EQ(edit.JvListBox1().selectedIndex(), 1) << "the same entry stays selected";

  {
    testing::MessageBoxWatcher no(IDNO);
    edit.Label9Click();
    ASSERT_TRUE(testing::PumpUntil([&] { return no.seen().size() == 1; }));
    EXPECT_EQ(no.seen()[0].caption, L"Confirm");
    EXPECT_EQ(no.seen()[0].text, L"Are you sure you want to delete this shortcut?");
  }
  EXPECT_EQ(edit.JvListBox1().count(), 3);
  testing::MessageBoxWatcher yes(IDYES);
  edit.Label9Click();
  ASSERT_TRUE(testing::PumpUntil([&] { return yes.seen().size() == 1; }));
  EXPECT_EQ(edit.JvListBox1().count(), 2);
  EXPECT_EQ(Saved().find("odd"), std::string::npos);
  EXPECT_EQ(edit.JvListBox1().selectedIndex(), -1);
  EXPECT_EQ(Text(edit.LabeledEdit1()), "");
  edit.Label9Click();  // nothing selected: no question
  testing::PumpMessages(200);
  EXPECT_EQ(yes.seen().size(), 1u);
}

// The list keeps no texts of its own, so its owner says where a typed character goes.
TEST_F(PagesTest, ACharacterTypedInTheShortcutListGoesToTheNextEntryBeginningWithIt) {
  panel.OpenEditPage();
  EditPage& edit = panel.editPage();
  ASSERT_EQ(edit.JvListBox1().count(), 3);
  edit.JvListBox1().select(0);
  testing::TypeChars(edit.JvListBox1().hwnd(), L"c");
  EXPECT_EQ(edit.JvListBox1().selectedIndex(), 1);
  EXPECT_EQ(Text(edit.LabeledEdit1()), "C:\\Tools params: x") << "selected as by a click";
  testing::TypeChars(edit.JvListBox1().hwnd(), L"x");
  EXPECT_EQ(edit.JvListBox1().selectedIndex(), 1) << "no entry begins with x";
}

TEST_F(PagesTest, EditPageSavesTheGridsWords) {
  panel.OpenEditPage();
  EditPage& edit = panel.editPage();
  edit.JvListBox1().select(0);
  edit.JvListBox1Click();
  panel::CommandGrid& grid = edit.model().grid();
  ASSERT_TRUE(grid.AppendRow());
  grid.SetWord("fresh");
  grid.AppendRow();
  grid.SetWord("verbose");  // another shortcut's: neither taken nor removed there
  edit.Label10Click();
  const std::vector<std::string> expected = {"C:\\Tools\rcommands: tools, fresh",
                                             "C:\\Tools params: x\rparams: commands: y\rcommands: odd",
                                             "C:\\Tools\rparams: -v\rcommands: verbose"};
  EXPECT_EQ(panel::ShortcutListTexts(ports.shortcuts.Shortcuts(), ports.textWidth, 10000), expected);
  EXPECT_EQ(edit.ValueListEditor2().rowCount(), 2);

  edit.LabeledEdit1().setText(L"C:\\nowhere");
  testing::MessageBoxWatcher boxes;
  edit.Label10Click();
  ASSERT_TRUE(testing::PumpUntil([&] { return boxes.seen().size() == 1; }));
  EXPECT_EQ(boxes.seen()[0].text, L"Incorrect path!");
}

TEST_F(PagesTest, NotesAreLoadedAndSavedOnCloseOnlyInNotesMode) {
  const std::string notes = "C:\\data\\notes.txt";
  ports.files.files[notes] = "kept\r\n";
  panel.OpenNotesPage();
  EXPECT_EQ(panel.Memo1().text(), L"kept");
  EXPECT_FALSE(panel.notesPage().Panel9().visible());
  panel.Memo1().setText(L"a\r\nb");
  panel.Label4Click();
  EXPECT_EQ(ports.files.files[notes], "a\r\nb\r\n");

  panel.OpenNotesPage();
  panel.Memo1().setText(L"unsaved");
  panel.OpenHelpPage();  // replaces the notes without saving them
  EXPECT_TRUE(panel.Memo1().readOnly());
  EXPECT_TRUE(panel.notesPage().Panel9().visible());
  EXPECT_FALSE(panel.notesPage().Panel7().visible());
  panel.Label4Click();
  EXPECT_EQ(ports.files.files[notes], "a\r\nb\r\n");

  panel.OpenNotesPage();
  panel.notesPage().CheckBox1().setChecked(false);
  panel.Memo1().setText(L"not saved");
  panel.Label4Click();
  EXPECT_EQ(ports.files.files[notes], "a\r\nb\r\n");
}

// notes.txt changed from outside while the notes page is open: the untouched memo shows it, an edited
// one keeps its text, and the auto save at closing keeps both, the replaced file as notes.txt.bak.
TEST_F(PagesTest, NotesChangedOutsideAreShownOrKeptBesideTheEditedOnes) {
  const std::string notes = "C:\\data\\notes.txt";
  ports.files.files[notes] = "kept\r\n";
  panel.OpenNotesPage();
  ports.files.writeByHand(notes, "theirs\r\n");
  panel.NotesFileChanged();
  EXPECT_EQ(panel.Memo1().text(), L"theirs");

  panel.Memo1().setText(L"theirs\r\nmine");
  ports.files.writeByHand(notes, "other\r\n");
  panel.NotesFileChanged();
  EXPECT_EQ(panel.Memo1().text(), L"theirs\r\nmine");
  panel.Label4Click();
  const std::string both =
      "theirs\r\nmine\r\n\r\nnotes.txt as changed outside Vandrel, 2026-12-26 03:15:\r\nother";
  EXPECT_EQ(ports.files.files[notes], both + "\r\n");
  EXPECT_EQ(ports.files.files[notes + ".bak"], "other\r\n");
  EXPECT_EQ(panel.Memo1().text(), win32::toUtf16(both));
}

TEST_F(PagesTest, HelpPageShowsTheCommandsAndOpensTheHelpFile) {
  for (int twice = 0; twice < 2; ++twice) panel.OpenHelpPage();
  std::wstring text = panel.Memo1().text();
  std::vector<std::wstring> lines;
  for (size_t start = 0;;) {
    size_t end = text.find(L"\r\n", start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::wstring::npos) break;
    start = end + 2;
  }
  ASSERT_EQ(lines.size(), 111u);
  EXPECT_EQ(lines[41], L"      EXAMPLE: To register new HotKey type \\k ctrl+alt+r");
  EXPECT_EQ(lines[108], L"      %LOCALAPPDATA%\\Vandrel1.0\\Vandrel.log");
  EXPECT_EQ(lines.back(), L"    with your report of the fault.");
  panel.notesPage().JvImage1Click();
  ASSERT_EQ(ports.shell.requests.size(), 1u);
  EXPECT_EQ(ports.shell.requests[0].file, "C:\\vandrel\\Help\\Vandrel_Help.chm");
  EXPECT_EQ(ports.shell.requests[0].verb, nullptr);
  EXPECT_EQ(ports.shell.requests[0].show, SW_SHOWMAXIMIZED);
}

TEST_F(PagesTest, InfoPageReadsTheFactsAtEveryOpening) {
  ports.computer.facts.computerName = "FIRST";
  panel.OpenInfoPage();
  ports.computer.facts.computerName = "SECOND";
  panel.OpenInfoPage();
  ui::ReportListView& grid = panel.infoPage().CompInfo();
  ASSERT_EQ(grid.rowCount(), 31);
  EXPECT_EQ(grid.cell(0, 0), "COMPUTER");
  EXPECT_EQ(grid.cell(4, 0), "   Computer name : ");
  EXPECT_EQ(grid.cell(4, 1), "SECOND");
  EXPECT_EQ(grid.cell(19, 1), "0 MHz");
  EXPECT_EQ(ports.computer.reads, 2);
  EXPECT_FALSE(IsWindowEnabled(grid.hwnd()));
  RECT client;
  GetClientRect(grid.hwnd(), &client);
  EXPECT_EQ(grid.columnWidth(0), 139);
  EXPECT_EQ(grid.columnWidth(1), client.right - 139 - 2);
}

TEST_F(PagesTest, ShortcutListFillsWhileTheProgramWaits) {
  EditPage& edit = panel.editPage();
  ASSERT_TRUE(testing::PumpUntil([&] { return edit.JvListBox1().count() == 3; }));
  EXPECT_EQ(edit.shortcutList().text(2), "C:\\Tools\rparams: -v\rcommands: verbose");
}

TEST_F(PagesTest, OpeningTheEditPageShowsTheListsTopAtOnceAndTheRestWhileTheProgramWaits) {
  constexpr int kShortcuts = 2500;  // more than one part of the fill
  std::string shortcuts;
  for (int k = 0; k < kShortcuts; ++k)
    shortcuts += "<shortcut><path>C:\\s" + std::to_string(k) + "</path><param></param><commands><command>w" +
                 std::to_string(k) + "</command></commands></shortcut>";
  ports.files.files[kCommands] = Commands(shortcuts);
  ports.shortcuts.open(kCommands);
  panel.ShowLists(ports.shortcuts.Load());
  EditPage& edit = panel.editPage();
  ui::OwnerDrawnListBox& list = edit.JvListBox1();
  // An entry selected, then the list built anew at another scale, to select it again once it is in.
  edit.FillAll();
  list.select(5);
  edit.JvListBox1Click();
  edit.setScale(DisplayScale(144));
  ASSERT_EQ(list.count(), 0);

  panel.OpenEditPage();
  EXPECT_TRUE(list.itemsFillView());
  EXPECT_LT(list.count(), kShortcuts) << "no more entries at once than the view shows";
  ASSERT_TRUE(testing::PumpUntil([&] { return list.count() == kShortcuts; }));
  EXPECT_EQ(edit.shortcutList().text(kShortcuts - 1), "C:\\s2499\rcommands: w2499");
  EXPECT_EQ(list.selectedIndex(), -1) << "the opening selected nothing, also once the last part was in";
}

TEST_F(PagesTest, ShortcutListWrapsItsWordsBesideTheScrollBarItComesToShow) {
  // Enough shortcuts to scroll, each with words for several lines; the texts are built while the list is
  // still empty and shows no scroll bar.
  std::string shortcuts;
  for (int k = 0; k < 30; ++k) {
    shortcuts += "<shortcut><path>C:\\s" + std::to_string(k) + "</path><param></param><commands>";
    for (int w = 0; w < 12; ++w) shortcuts += "<command>w" + std::to_string(k * 100 + w) + "</command>";
    shortcuts += "</commands></shortcut>";
  }
  ports.files.files[kCommands] = Commands(shortcuts);
  ports.shortcuts.open(kCommands);
  panel.ShowLists(ports.shortcuts.Load());
  panel.OpenEditPage();
  HWND list = panel.editPage().JvListBox1().hwnd();
  ASSERT_EQ(panel.editPage().JvListBox1().count(), 30);
  ASSERT_TRUE(GetWindowLongPtrW(list, GWL_STYLE) & WS_VSCROLL) << "the list scrolls";
  RECT client;
  GetClientRect(list, &client);
  // 7 pixels a character in the rig; a wrapped line ends in the "," of its last word.
  for (int k = 0; k < 30; ++k) {
    const std::string text = panel.editPage().shortcutList().text(k);
    size_t start = text.find("\rcommands: ");
    ASSERT_NE(start, std::string::npos);
    for (size_t end; start != std::string::npos; start = end) {
      end = text.find('\r', start + 1);
      std::string line = text.substr(start + 1, end == std::string::npos ? end : end - start - 1);
      while (!line.empty() && (line.back() == ' ' || line.back() == ',')) line.pop_back();
      EXPECT_LE(7 * static_cast<int>(line.size()), client.right - 37) << line;
    }
  }
}

TEST_F(PagesTest, WidthToggleGoesToTheDesktopAndBackTo384) {
  auto width = [&] {
    RECT r;
    GetWindowRect(panel.hwnd(), &r);
    return r.right - r.left;
  };
  const int desktop = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  EXPECT_EQ(width(), 376);
  for (int expected : {desktop, 384, desktop}) {
    panel.Label5Click();
    EXPECT_EQ(width(), expected);
  }
}

}  // namespace
}  // namespace vandrel
