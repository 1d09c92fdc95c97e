#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "PanelRig.h"
#include "WindowTesting.h"
#include "panel/window/TForm1.h"
#include "platform/ui/WorkArea.h"

namespace vandrel {

namespace {

using TForm1Test = testing::PanelTest;

std::array<ui::Page*, 4> Pages(TForm1& panel) {
  return {&panel.addPage(), &panel.editPage(), &panel.notesPage(), &panel.infoPage()};
}

TEST_F(TForm1Test, IsHiddenAtTheLeftOfTheWorkAreaBelowTheClosedBar) {
  EXPECT_FALSE(IsWindowVisible(panel.hwnd()));
  RECT area = ui::PrimaryWorkArea(), r;
  GetWindowRect(panel.hwnd(), &r);
  EXPECT_EQ(r.left, area.left);
  EXPECT_EQ(r.top, area.top + 1);
  EXPECT_EQ(r.right - r.left, 376);
  EXPECT_EQ(r.bottom, area.bottom);
  EXPECT_FALSE(GetWindowLongW(panel.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  for (ui::Page* page : Pages(panel)) EXPECT_FALSE(page->enabled());
}

TEST_F(TForm1Test, EachOpeningNamesItsPageBringsItToTheFrontAndShowsTheWindow) {
  struct Opening {
    void (TForm1::*open)();
    const wchar_t* caption;
    ui::Page& page;
  };
  const Opening openings[] = {
      {&TForm1::OpenAddPage, L"Add commands", panel.addPage()},
      {&TForm1::OpenEditPage, L"Edit commands", panel.editPage()},
      {&TForm1::OpenNotesPage, L"notes", panel.notesPage()},
      {&TForm1::OpenHelpPage, L"list of all commands", panel.notesPage()},
      {&TForm1::OpenInfoPage, L"computer info", panel.infoPage()},
  };
  for (const Opening& opening : openings) {
    (panel.*opening.open)();
    ui::Page& page = opening.page;
    EXPECT_EQ(panel.Panel2Caption(), opening.caption);
    EXPECT_TRUE(IsWindowVisible(panel.hwnd()));
    EXPECT_TRUE(page.enabled());
    EXPECT_EQ(GetWindow(panel.hwnd(), GW_CHILD), page.hwnd())
        << "front page for " << ::testing::PrintToString(opening.caption);
  }
  // The title strip: #232323 with the caption in silver.
  EXPECT_EQ(testing::PrintedPixel(panel.hwnd(), 376, 17, 300, 1), 0x232323u);
  EXPECT_TRUE(GetWindowLongW(panel.Memo1().hwnd(), GWL_STYLE) & ES_READONLY) << "the help page is read-only";
  panel.OpenNotesPage();
  EXPECT_FALSE(GetWindowLongW(panel.Memo1().hwnd(), GWL_STYLE) & ES_READONLY);

  // The "x" hides the window and disables every page; the next opening enables only its own.
  testing::ClickAt(panel.hwnd(), {376 - 8, 8});
  EXPECT_FALSE(IsWindowVisible(panel.hwnd()));
  for (ui::Page* page : Pages(panel)) EXPECT_FALSE(page->enabled());
  panel.OpenAddPage();
  EXPECT_TRUE(panel.addPage().enabled());
  EXPECT_FALSE(panel.editPage().enabled());
}

TEST_F(TForm1Test, MakesEachPageWhenItIsFirstWanted) {
  auto windows = [&] {
    int count = 0;
    EnumChildWindows(
        panel.hwnd(),
        [](HWND, LPARAM each) {
          ++*reinterpret_cast<int*>(each);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
  };
  EXPECT_EQ(windows(), 2) << "the title strip's two labels alone";
  // A file dropped on the panel goes to the add page, which is made for it, and only that page.
  panel.TakeDroppedFile("C:\\dropped.txt");
  const int withAddPage = windows();
  EXPECT_GT(withAddPage, 2);
  EXPECT_EQ(panel.addPage().Edit1().text(), L"C:\\dropped.txt");
  EXPECT_FALSE(panel.addPage().enabled());
  EXPECT_FALSE(GetWindowLongW(panel.addPage().hwnd(), GWL_STYLE) & WS_VISIBLE);
  EXPECT_EQ(windows(), withAddPage) << "no other page made";
}

// A page behind the front one is shown, and within reach of Tab, only while it is enabled: from its
// opening to the next close.
TEST_F(TForm1Test, OnlyThePagesOpenedSinceTheLastCloseAreShown) {
  auto shown = [&] {
    std::vector<ui::Page*> pages;
    for (ui::Page* page : Pages(panel))
      if (GetWindowLongW(page->hwnd(), GWL_STYLE) & WS_VISIBLE) pages.push_back(page);
    return pages;
  };
  auto reachedByTab = [&](HWND from, HWND control) {
    HWND at = from;
    for (int step = 0; step < 100; ++step) {
      at = GetNextDlgTabItem(panel.hwnd(), at, FALSE);
      if (at == control) return true;
    }
    return false;
  };
  EXPECT_TRUE(shown().empty());
  panel.OpenEditPage();
  panel.OpenAddPage();
  EXPECT_EQ(shown(), (std::vector<ui::Page*>{&panel.addPage(), &panel.editPage()}));
  HWND add = panel.addPage().Edit1().hwnd(), find = panel.editPage().LabeledEdit3().hwnd();
  EXPECT_TRUE(reachedByTab(add, find)) << "the edit page behind the add page";
  EXPECT_FALSE(reachedByTab(add, panel.Memo1().hwnd())) << "the notes page, not opened";

  panel.Label4Click();
  EXPECT_TRUE(shown().empty());
  panel.OpenNotesPage();
  EXPECT_EQ(shown(), std::vector<ui::Page*>{&panel.notesPage()});
  EXPECT_FALSE(reachedByTab(panel.Memo1().hwnd(), find)) << "closed since it was opened";
}

TEST_F(TForm1Test, NotesAreShownWithTheirLineEnds) {
  const struct {
    const char* file;
    const wchar_t* shown;
  } kCases[] = {
      {"first\r\nsecond\nthird\rlast\r\n", L"first\r\nsecond\r\nthird\r\nlast"},
      {"caf\xE9", L"caf\u00e9"},  // not UTF-8: the ANSI code page
      {"\xE2\x82\xAC", L"\u20ac"},
  };
  for (const auto& c : kCases) {
    ports.files.files["C:\\data\\notes.txt"] = c.file;
    panel.LoadNotes();
    EXPECT_EQ(panel.Memo1().text(), c.shown);
  }
  // Silver on #424242, editable or read-only, as the page hands the question to the window.
  for (UINT question : {WM_CTLCOLOREDIT, WM_CTLCOLORSTATIC}) {
    HDC dc = CreateCompatibleDC(nullptr);
    SendMessageW(panel.notesPage().hwnd(), question, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(panel.Memo1().hwnd()));
    EXPECT_EQ(GetTextColor(dc), RGB(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(GetBkColor(dc), RGB(0x42, 0x42, 0x42));
    DeleteDC(dc);
  }
}

}  // namespace
}  // namespace vandrel
