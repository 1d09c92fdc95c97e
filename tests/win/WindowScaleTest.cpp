// The launch popup, the manager panel and the about box when their display changes scale.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PanelRig.h"
#include "WindowTesting.h"
#include "panel/ShortcutListText.h"
#include "panel/window/TForm1.h"
#include "platform/ui/WindowScale.h"
#include "platform/ui/WorkArea.h"
#include "popups/window/TForm3.h"
#include "popups/window/TForm4.h"

namespace vandrel {
namespace {

void ChangeDpi(HWND window, int dpi, RECT suggested) {
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

RECT WindowRect(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return r;
}

// A control's place within `page`, in the page's client pixels.
RECT PlaceIn(HWND page, HWND control) {
  RECT r = WindowRect(control);
  MapWindowPoints(HWND_DESKTOP, page, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void ExpectPlace(RECT actual, RECT expected) {
  EXPECT_EQ(actual.left, expected.left);
  EXPECT_EQ(actual.top, expected.top);
  EXPECT_EQ(actual.right, expected.right);
  EXPECT_EQ(actual.bottom, expected.bottom);
}

int FontHeight(HWND control) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  return -font.lfHeight;
}

// The height of a line of the control's text, leading included: what the control must show whole.
int LineHeight(HWND control) {
  HDC dc = GetDC(control);
  HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(control, dc);
  return metrics.tmHeight;
}

TEST(WindowScale, TheTestDisplayIsAt96Dpi) { EXPECT_EQ(ui::WindowScale(GetDesktopWindow()).dpi(), 96); }

TEST(WindowScale, PopupGrowsInTheCornerWithItsPictureAtTheNewSize) {
  struct Case {
    int dpi, size, outline, pictureOffset;
  } const cases[] = {{144, 51, 1, 1}, {192, 68, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    std::unique_ptr<TForm3> made = testing::Made(TForm3::Create(nullptr));
    TForm3& popup = *made;
    popup.Show(0);
    ChangeDpi(popup.hwnd(), c.dpi, WindowRect(popup.hwnd()));
    popup.SetStoredPicture(StoredPicture::GoogleIco);
    RECT r = WindowRect(popup.hwnd());
    EXPECT_EQ(r.left, GetSystemMetrics(SM_CXSCREEN) - c.size);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right - r.left, c.size);
    EXPECT_EQ(r.bottom - r.top, c.size);
    HWND w = popup.hwnd();
    const int last = c.size - 1;
    for (int i = 0; i < c.outline; ++i)
      for (auto [x, y] : {std::pair{i, i}, {last - i, last - i}, {c.size / 2, i}, {i, c.size / 2}})
        EXPECT_EQ(testing::PrintedPixel(w, c.size, c.size, x, y), 0u) << x << "," << y;
    // Inside the outline the transparent corner of the picture, then the letter's blue where the
    // 96-dpi picture has it (9, 13), scaled.
    EXPECT_EQ(testing::PrintedPixel(w, c.size, c.size, c.outline, c.outline), 0x333333u);
    unsigned middle = testing::PrintedPixel(w, c.size, c.size, c.pictureOffset + 8 * c.dpi / 96,
                                            c.pictureOffset + 12 * c.dpi / 96);
    EXPECT_GT(middle & 0xFF, (middle >> 16) + 0x40) << std::hex << middle;
  }
}

TEST(WindowScale, PanelDocksAgainWithItsFrameAtTheNewScale) {
  testing::DesktopLock desktop;
  struct Case {
    int dpi, width, top, titleHeight;
  } const cases[] = {{144, 564, 1, 26}, {192, 752, 2, 34}, {96, 376, 1, 17}};
  RECT area = ui::PrimaryWorkArea();
  testing::PanelPorts ports;
  std::unique_ptr<TForm1> made = testing::Made(TForm1::Create(nullptr, ports.services()));
  TForm1& panel = *made;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    ChangeDpi(panel.hwnd(), c.dpi, WindowRect(panel.hwnd()));
    RECT r = WindowRect(panel.hwnd());
    EXPECT_EQ(r.left, area.left);
    EXPECT_EQ(r.top, area.top + c.top);
    EXPECT_EQ(r.right - r.left, c.width);
    EXPECT_EQ(r.bottom, area.bottom);
    RECT page = WindowRect(panel.editPage().hwnd());
    EXPECT_EQ(page.top - r.top, c.titleHeight);
    EXPECT_EQ(r.right - page.right, panel.layout().rightMargin);
    const int height = r.bottom - r.top;
    // The strip down to its scaled height, then the right margin.
    EXPECT_EQ(testing::PrintedPixel(panel.hwnd(), c.width, height, c.width - 1, c.titleHeight - 1),
              0x232323u);
    EXPECT_EQ(testing::PrintedPixel(panel.hwnd(), c.width, height, c.width - 1, c.titleHeight), 0x333333u);
  }
}

// The panel's pages as WM_DPICHANGED finds them, on a panel made at the test display's 96 dpi.
using PanelPagesAtScale = testing::PanelTest;

TEST_F(PanelPagesAtScale, AddPageFollowsThePanelWithItsPlacesAndFonts) {
  AddPage& add = panel.addPage();
  add.AddCmdBtn0Click();  // a second row made at 96 dpi, which must follow as well
  struct Case {
    int dpi;
    RECT path, parameters, firstRow, secondRow;  // rows within the scroll box
    int boxFont;
  } const cases[] = {
      // Right edges as distances from the page's right edge.
      {144, {72, 36, 71, 68}, {12, 108, 11, 140}, {0, 15, 30, 45}, {0, 60, 30, 90}, 20},
      {96, {48, 24, 47, 45}, {8, 72, 7, 93}, {0, 10, 20, 30}, {0, 40, 20, 60}, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    ChangeDpi(panel.hwnd(), c.dpi, WindowRect(panel.hwnd()));
    HWND page = panel.addPage().hwnd(), rows = add.ScrollBox1().hwnd();
    RECT pageClient, rowsClient;
    GetClientRect(page, &pageClient);
    GetClientRect(rows, &rowsClient);
    auto fromRight = [](RECT r, int width) { return RECT{r.left, r.top, width - r.right, r.bottom}; };
    ExpectPlace(fromRight(PlaceIn(page, add.Edit1().hwnd()), pageClient.right), c.path);
    ExpectPlace(fromRight(PlaceIn(page, add.Edit2().hwnd()), pageClient.right), c.parameters);
    ExpectPlace(fromRight(PlaceIn(rows, add.Cmd(1).hwnd()), rowsClient.right), c.firstRow);
    ExpectPlace(fromRight(PlaceIn(rows, add.Cmd(2).hwnd()), rowsClient.right), c.secondRow);
    // The boxes' fonts are made at the scale, and a line of their text shows whole.
    for (HWND box : {add.Edit1().hwnd(), add.Edit2().hwnd(), add.Cmd(1).hwnd(), add.Cmd(2).hwnd()}) {
      EXPECT_EQ(FontHeight(box), c.boxFont);
      RECT client;
      GetClientRect(box, &client);
      EXPECT_LE(LineHeight(box), client.bottom);
    }
  }
}

TEST_F(PanelPagesAtScale, EditPageFollowsThePanelWithItsPlacesFontsAndEntries) {
  // Words enough to wrap: 7 pixels a character at 96 dpi and 11 at 144 wrap them apart.
  const char commands[] = "C:\\data\\commands.xml";
  std::string shortcuts;
  for (const char* path : {"C:\\one.exe", "C:\\two.exe"}) {
    shortcuts += std::string("<shortcut><path>") + path + "</path><param></param><commands>";
    for (const char* word : {"alpha", "bravo", "charlie", "delt", "e", "foxtrot", "golf", "hotel", "india"})
      shortcuts += std::string("<command>") + word + path[3] + "</command>";
    shortcuts += "</commands></shortcut>";
  }
  ports.files.files[commands] = "<?xml version=\"1.0\" ?>\r\n<vandel>" + shortcuts + "</vandel>\r\n";
  ports.shortcuts.open(commands);
  panel.ShowLists(ports.shortcuts.Load());
  panel.OpenEditPage();
  EditPage& edit = panel.editPage();
  edit.JvListBox1().select(1);
  edit.JvListBox1Click();
  const std::string textAt96 = edit.shortcutList().text(1);
  struct Case {
    int dpi;
    RECT find, path, parameters, grid;  // right edges as distances from the right edge
    int deleteLeft, listTop, areaHeight, boxFont, listFont, buttonFont, existsWidth, entryGaps;
  } const cases[] = {
      // clang-format off
      {144, {60, 6, 5, 38}, {12, 36, 218, 68}, {12, 96, 153, 128}, {12, 156, 153, 338},
       556 - 75, 42, 347, 20, 17, 17, 65, 12},
      {96, {40, 4, 3, 25}, {8, 24, 145, 45}, {8, 64, 102, 85}, {8, 104, 102, 225},
       371 - 50, 28, 231, 13, 11, 11, 43, 8},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    ChangeDpi(panel.hwnd(), c.dpi, WindowRect(panel.hwnd()));
    HWND page = panel.editPage().hwnd(), area = edit.Panel4().hwnd();
    RECT pageClient;
    GetClientRect(page, &pageClient);
    const int width = pageClient.right;
    auto fromRight = [&](RECT r) { return RECT{r.left, r.top, width - r.right, r.bottom}; };
    ExpectPlace(fromRight(PlaceIn(page, edit.LabeledEdit3().hwnd())), c.find);
    ExpectPlace(fromRight(PlaceIn(area, edit.LabeledEdit1().hwnd())), c.path);
    ExpectPlace(fromRight(PlaceIn(area, edit.LabeledEdit2().hwnd())), c.parameters);
    ExpectPlace(fromRight(PlaceIn(area, edit.ValueListEditor2().hwnd())), c.grid);
    EXPECT_EQ(PlaceIn(area, edit.Label9().hwnd()).left, c.deleteLeft);
    const RECT list = PlaceIn(page, edit.JvListBox1().hwnd()), areaPlace = PlaceIn(page, area);
    EXPECT_EQ(list.top, c.listTop);
    EXPECT_EQ(list.bottom, areaPlace.top);
    EXPECT_EQ(areaPlace.bottom - areaPlace.top, c.areaHeight);
    for (HWND box : {edit.LabeledEdit3().hwnd(), edit.LabeledEdit1().hwnd(), edit.LabeledEdit2().hwnd(),
                     edit.ValueListEditor2().hwnd()}) {
      EXPECT_EQ(FontHeight(box), c.boxFont);
      RECT client;
      GetClientRect(box, &client);
      EXPECT_LE(LineHeight(box), client.bottom);
    }
    EXPECT_EQ(FontHeight(edit.JvListBox1().hwnd()), c.listFont);
    EXPECT_EQ(FontHeight(edit.Label9().hwnd()), c.buttonFont);
    // The key column takes what the Exists column and the grid's scroll bar leave: no sideways scrolling.
    EXPECT_EQ(edit.ValueListEditor2().columnWidth(1), c.existsWidth);
    RECT grid;
    GetClientRect(edit.ValueListEditor2().hwnd(), &grid);
    EXPECT_EQ(edit.ValueListEditor2().columnWidth(0) + c.existsWidth, grid.right);
    EXPECT_FALSE(GetWindowLongPtrW(edit.ValueListEditor2().hwnd(), GWL_STYLE) & WS_HSCROLL);
    // The entries are wrapped and measured again at the scale while the program waits, the same one
    // selected.
    ASSERT_TRUE(testing::PumpUntil([&] { return edit.JvListBox1().count() == 2; }));
    EXPECT_EQ(edit.JvListBox1().selectedIndex(), 1);
    const std::string text = edit.shortcutList().text(1);
    EXPECT_EQ(text, panel::ShortcutListTexts(ports.shortcuts.Shortcuts(), ports.textWidth, edit.ListWidth(),
                                             DisplayScale(c.dpi))[1]);
    if (c.dpi != 96) {
      EXPECT_NE(text, textAt96);
    }
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\r')) + 1;
    EXPECT_EQ(edit.JvListBox1().itemHeight(1), lines * LineHeight(edit.JvListBox1().hwnd()) + c.entryGaps);
  }
}

TEST_F(PanelPagesAtScale, InfoPageRowsKeyColumnAndFontFollowThePanel) {
  panel.OpenInfoPage();
  HWND report = panel.infoPage().CompInfo().hwnd();
  ASSERT_GT(SendMessageW(report, LVM_GETITEMCOUNT, 0, 0), 1);
  struct Case {
    int dpi, keyWidth, rowHeight, font;
  } const cases[] = {{144, 209, 27, 17}, {192, 278, 36, 22}, {96, 139, 18, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    ChangeDpi(panel.hwnd(), c.dpi, WindowRect(panel.hwnd()));
    EXPECT_EQ(panel.infoPage().CompInfo().columnWidth(0), c.keyWidth);
    RECT first{LVIR_BOUNDS, 0, 0, 0}, second{LVIR_BOUNDS, 0, 0, 0};
    SendMessageW(report, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    SendMessageW(report, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    EXPECT_EQ(second.top - first.top, c.rowHeight + 1);  // and the grid line below
    EXPECT_EQ(FontHeight(report), c.font);
    EXPECT_LE(LineHeight(report), c.rowHeight);
    // The value column takes what the key column leaves.
    RECT client;
    GetClientRect(report, &client);
    EXPECT_EQ(panel.infoPage().CompInfo().columnWidth(1), client.right - c.keyWidth - 2);
  }
}

TEST_F(PanelPagesAtScale, NotesAndHelpStripsFollowThePanel) {
  NotesPage& notes = panel.notesPage();
  HWND page = panel.notesPage().hwnd();
  struct Case {
    int dpi;
    int memoTopForNotes, memoTopForHelp;
    RECT checkBox, helpButton;
    int windowFont, memoFont;
    int pictureLeft;  // the help picture's rendering, centred: 152, 228 or 304 wide
  } const cases[] = {
      {144, 38 + 47, 81, {6, 6, 170, 32}, {146, 11, 388, 59}, 17, 20, (242 - 228) / 2},
      {96, 25 + 31, 54, {4, 4, 113, 21}, {97, 7, 258, 39}, 11, 13, (161 - 152) / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    ChangeDpi(panel.hwnd(), c.dpi, WindowRect(panel.hwnd()));
    panel.OpenNotesPage();
    EXPECT_EQ(PlaceIn(page, notes.Memo1().hwnd()).top, c.memoTopForNotes);
    ExpectPlace(PlaceIn(notes.Panel6().hwnd(), notes.CheckBox1().hwnd()), c.checkBox);
    EXPECT_EQ(FontHeight(notes.CheckBox1().hwnd()), c.windowFont);
    EXPECT_EQ(FontHeight(notes.Memo1().hwnd()), c.memoFont);
    panel.OpenHelpPage();
    EXPECT_EQ(PlaceIn(page, notes.Memo1().hwnd()).top, c.memoTopForHelp);
    ExpectPlace(PlaceIn(notes.Panel9().hwnd(), notes.JvImage1().hwnd()), c.helpButton);
    // The picture's outline starts its first column, on the button's #424242.
    const int width = c.helpButton.right - c.helpButton.left, height = c.helpButton.bottom - c.helpButton.top;
    HWND help = notes.JvImage1().hwnd();
    EXPECT_EQ(testing::PrintedPixel(help, width, height, c.pictureLeft - 1, height / 2), 0x424242u);
    EXPECT_EQ(testing::PrintedPixel(help, width, height, c.pictureLeft, height / 2), 0x5A5A5Au);
  }
}

TEST(WindowScale, AboutBoxTakesTheSuggestedPlaceWithItsPictureAndLabelsAtTheNewSize) {
  fakes::FakeServices fakes;
  std::unique_ptr<TForm4> made =
      testing::Made(TForm4::Create(nullptr, AboutServicesOf(fakes.services(), [](std::function<void()>) {})));
  TForm4& about = *made;
  ChangeDpi(about.hwnd(), 144, {40, 30, 790, 630});
  RECT r = WindowRect(about.hwnd());
  EXPECT_EQ(r.left, 40);
  EXPECT_EQ(r.top, 30);
  EXPECT_EQ(r.right - r.left, 750);
  EXPECT_EQ(r.bottom - r.top, 600);
  // "Check for updates..." where the picture has it at 150 %, in its font at that scale; the picture
  // itself where the label was at 96 dpi.
  HWND label4 = ChildWindowFromPoint(about.hwnd(), {282 + 97, 470 + 18});
  ASSERT_NE(label4, about.hwnd());
  RECT bounds = WindowRect(label4);
  EXPECT_EQ(bounds.left - r.left, 282);
  EXPECT_EQ(bounds.top - r.top, 470);
  EXPECT_EQ(bounds.right - r.left, 476);
  EXPECT_EQ(bounds.bottom - r.top, 506);
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(label4, WM_GETFONT, 0, 0)), sizeof font, &font);
  EXPECT_EQ(font.lfHeight, -20);
  EXPECT_EQ(ChildWindowFromPoint(about.hwnd(), {188 + 4, 313 + 4}), about.hwnd());
}

}  // namespace
}  // namespace vandrel
