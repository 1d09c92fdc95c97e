// The widget layer against real controls: factories, the messages a parent hands back to its children,
// and each widget's behaviour as its owner sees it.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "WindowTesting.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/FlatButton.h"
#include "platform/ui/KeyboardProxy.h"
#include "platform/ui/LabelButton.h"
#include "platform/ui/Memo.h"
#include "platform/ui/OwnMessage.h"
#include "platform/ui/OwnerDrawnListBox.h"
#include "platform/ui/Page.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/ReportListView.h"

namespace vandrel::ui {

namespace {

constexpr COLORREF kRed = RGB(0xFF, 0, 0), kGreen = RGB(0, 0xFF, 0), kBlue = RGB(0, 0, 0xFF);

unsigned Rgb(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

// A visible top-level window that records which messages reached its handler, to host the widgets.
class Host : public Window {
 public:
  static std::unique_ptr<Host> Create() { return MakeWhole(std::unique_ptr<Host>(new Host())); }
  std::vector<UINT> handled;
  bool handledDuringBuild = false;

 protected:
  bool build() override {
    bool made = createWindow({.className = L"VandrelWidgetsTestHost",
                              .style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
                              .exStyle = WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
                              .bounds = {0, 100, 300, 300}});
    // Creating and sizing the window sends it messages; none may reach a handler yet.
    if (made) SetWindowPos(hwnd(), nullptr, 0, 100, 320, 240, SWP_NOZORDER | SWP_NOACTIVATE);
    handledDuringBuild = !handled.empty();
    return made;
  }
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    handled.push_back(message);
    if (message == WM_PRINTCLIENT || message == WM_ERASEBKGND) {
      RECT client;
      GetClientRect(hwnd(), &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      return 1;
    }
    return Window::handleMessage(message, wParam, lParam);
  }

 private:
  Host() = default;
};

class WidgetsTest : public ::testing::Test {
 protected:
  unsigned Pixel(int x, int y) { return testing::PrintedPixel(host.hwnd(), 320, 240, x, y); }

  testing::DesktopLock desktop;
  std::unique_ptr<Host> hostWindow = testing::Made(Host::Create());
  Host& host = *hostWindow;
};

TEST_F(WidgetsTest, AWindowGetsItsMessagesOnlyOnceItIsWhole) {
  EXPECT_FALSE(host.handledDuringBuild);
  SendMessageW(host.hwnd(), WM_NULL, 0, 0);
  ASSERT_FALSE(host.handled.empty());
  EXPECT_EQ(host.handled.back(), static_cast<UINT>(WM_NULL));
  EXPECT_EQ(Window::FromHandle(host.hwnd()), &host);
  EXPECT_EQ(Window::FromHandle(GetDesktopWindow()), nullptr);
}

TEST_F(WidgetsTest, OnlyTheProgramItselfReachesAHandlerWithTheNumbersItPostsItself) {
  const auto handledOf = [&](UINT message) {
    return std::count(host.handled.begin(), host.handled.end(), message);
  };
  // What another program could send or post: those numbers with any parameters.
  for (UINT message : {UINT(WM_APP), UINT(WM_APP + 3), UINT(0xBFFF)}) {
    for (LPARAM lParam : {LPARAM(0), LPARAM(1), LPARAM(0x12345678), LPARAM(-1)}) {
      SendMessageW(host.hwnd(), message, 1, lParam);
      PostMessageW(host.hwnd(), message, 1, lParam);
    }
  }
  testing::PumpMessages(50);
  EXPECT_EQ(handledOf(WM_APP) + handledOf(WM_APP + 3) + handledOf(0xBFFF), 0);

  ASSERT_TRUE(PostOwnMessage(host.hwnd(), WM_APP + 3, 7));
  SendMessageW(host.hwnd(), WM_USER + 3, 0, 0);  // below the range: anyone's to send
  testing::PumpMessages(50);
  EXPECT_EQ(handledOf(WM_APP + 3), 1);
  EXPECT_EQ(handledOf(WM_USER + 3), 1);
}

// A child that asks its parent for its colours while its factory is still at work, as a control does
// when it is shown or given its text during build; it answers the question with a brush of its own.
class ColourAskingChild : public Window {
 public:
  static std::unique_ptr<ColourAskingChild> Create(HWND parent) {
    return MakeWhole(std::unique_ptr<ColourAskingChild>(new ColourAskingChild(parent)));
  }
  LRESULT askParent() const {
    return SendMessageW(owner, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                        reinterpret_cast<LPARAM>(hwnd()));
  }
  std::optional<LRESULT> reflectedMessage(UINT message, WPARAM, LPARAM) override {
    if (message != WM_CTLCOLOREDIT) return std::nullopt;
    ++answered;
    return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
  }
  ~ColourAskingChild() override { DeleteDC(dc); }

  HWND owner;
  HDC dc = CreateCompatibleDC(nullptr);
  int answered = 0;
  LRESULT answerDuringBuild = 0;

 protected:
  bool build() override {
    if (!createControl({.className = L"EDIT", .style = WS_CHILD, .bounds = {0, 0, 40, 20}, .parent = owner}))
      return false;
    answerDuringBuild = askParent();
    return true;
  }

 private:
  explicit ColourAskingChild(HWND parent) : owner(parent) {}
};

TEST_F(WidgetsTest, AMessageHandedBackToAChildStillBeingMadeGetsTheDefaultHandling) {
  auto child = ColourAskingChild::Create(host.hwnd());
  ASSERT_TRUE(child);
  const LRESULT defaultAnswer =
      DefWindowProcW(host.hwnd(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(child->dc),
                     reinterpret_cast<LPARAM>(child->hwnd()));
  EXPECT_EQ(child->answered, 0);
  EXPECT_EQ(child->answerDuringBuild, defaultAnswer);
  EXPECT_EQ(child->askParent(), reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(child->answered, 1);
}

// A page with one box, whose text it sets while it is being made, as a page that fills its boxes would.
class BoxPage : public Page {
 public:
  static std::unique_ptr<BoxPage> Create(HWND parent, RECT bounds) {
    return MakeWhole(std::unique_ptr<BoxPage>(new BoxPage(parent, bounds)));
  }
  std::unique_ptr<EditBox> box;
  std::vector<std::string> told;  // what reached the page, in order

 protected:
  bool buildControls() override {
    box = EditBox::Create({.parent = hwnd(), .bounds = {}, .onChange = [this](const EditBox& sender) {
                             told.push_back(&sender == box.get() ? "change" : "change of another box");
                           }});
    if (!box) return false;
    box->setText(L"made");
    return true;
  }
  void scaleChanged(DisplayScale scale) override { told.push_back("scale " + std::to_string(scale.dpi())); }
  void layOut(int width, int height) override {
    told.push_back("layout " + std::to_string(width) + "x" + std::to_string(height));
    box->setBounds({0, 0, width, 20});
  }

 private:
  BoxPage(HWND parent, RECT bounds) : Page({parent, bounds, kBlue}) {}
};

TEST_F(WidgetsTest, APageIsWholeBeforeItsControlsTellItAnything) {
  auto page = BoxPage::Create(host.hwnd(), {0, 0, 200, 100});
  ASSERT_TRUE(page);
  EXPECT_EQ(page->told, std::vector<std::string>{"layout 200x100"}) << "placed once made, told of no change";
  EXPECT_EQ(page->box->text(), L"made");

  page->told.clear();
  page->box->setText(L"typed");
  page->setBounds({0, 0, 150, 80});
  page->setBounds({0, 0, 150, 80});  // the same size: nothing to place anew
  page->setScale(DisplayScale(144));
  EXPECT_EQ(page->told, (std::vector<std::string>{"change", "layout 150x80", "scale 144", "layout 150x80"}));
}

TEST_F(WidgetsTest, EveryFactoryGivesNothingWhenItsWindowCannotBeMade) {
  // A child needs a parent that exists.
  const HWND gone = [] {
    HWND window =
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    DestroyWindow(window);
    return window;
  }();
  const RECT r{0, 0, 20, 20};
  const std::vector<std::pair<const char*, std::function<bool()>>> factories = {
      {"EditBox", [&] { return EditBox::Create({.parent = gone, .bounds = r}) != nullptr; }},
      {"Memo", [&] { return Memo::Create({.parent = gone, .bounds = r}) != nullptr; }},
      {"CheckBox", [&] { return CheckBox::Create({.parent = gone, .bounds = r}) != nullptr; }},
      {"FlatButton",
       [&] { return FlatButton::Create({.parent = gone, .bounds = r, .colours = {}}) != nullptr; }},
      {"LabelButton",
       [&] { return LabelButton::Create({.parent = gone, .bounds = r, .colours = {}}) != nullptr; }},
      {"LabelButton with stand-in",
       [&] {
         return LabelButton::Create({.parent = gone, .bounds = r, .colours = {}, .keyboardProxy = true}) !=
                nullptr;
       }},
      {"PictureButton",
       [&] { return PictureButton::Create({.parent = gone, .bounds = r, .background = 0}) != nullptr; }},
      {"OwnerDrawnListBox",
       [&] { return OwnerDrawnListBox::Create({.parent = gone, .bounds = r}) != nullptr; }},
      {"ReportListView", [&] { return ReportListView::Create({.parent = gone, .bounds = r}) != nullptr; }},
      {"Panel", [&] { return Panel::Create({.parent = gone, .bounds = r, .background = 0}) != nullptr; }},
  };
  for (const auto& [name, made] : factories) EXPECT_FALSE(made()) << name;
}

TEST_F(WidgetsTest, EachChildAnswersItsOwnColourQuestionThroughAnyParent) {
  auto page = Panel::Create({.parent = host.hwnd(), .bounds = {0, 0, 200, 200}, .background = kBlue});
  ASSERT_TRUE(page);
  auto edit =
      EditBox::Create({.parent = page->hwnd(), .bounds = {0, 0, 50, 20}, .colours = Colours{kRed, kGreen}});
  auto memo = Memo::Create({.parent = page->hwnd(),
                            .bounds = {0, 30, 50, 80},
                            .readOnly = true,
                            .colours = Colours{kGreen, kBlue}});
  auto plain = EditBox::Create({.parent = page->hwnd(), .bounds = {0, 90, 50, 110}});
  ASSERT_TRUE(edit && memo && plain);
  struct Question {
    HWND child;
    UINT message;
    COLORREF text, background;
  };
  const Question questions[] = {
      {edit->hwnd(), WM_CTLCOLOREDIT, kRed, kGreen},
      {memo->hwnd(), WM_CTLCOLORSTATIC, kGreen, kBlue},  // read-only edits ask with this one
  };
  for (const Question& q : questions) {
    HDC dc = CreateCompatibleDC(nullptr);
    auto brush = SendMessageW(page->hwnd(), q.message, reinterpret_cast<WPARAM>(dc),
                              reinterpret_cast<LPARAM>(q.child));
    EXPECT_EQ(Rgb(GetTextColor(dc)), Rgb(q.text));
    EXPECT_EQ(Rgb(GetBkColor(dc)), Rgb(q.background));
    LOGBRUSH fill{};
    ASSERT_TRUE(GetObjectW(reinterpret_cast<HBRUSH>(brush), sizeof fill, &fill));
    EXPECT_EQ(Rgb(fill.lbColor), Rgb(q.background));
    DeleteDC(dc);
  }
  // Without colours of its own a child keeps the system's.
  HDC dc = CreateCompatibleDC(nullptr);
  SendMessageW(page->hwnd(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(plain->hwnd()));
  EXPECT_EQ(Rgb(GetTextColor(dc)), Rgb(GetSysColor(COLOR_WINDOWTEXT)));
  DeleteDC(dc);
}

TEST_F(WidgetsTest, TextBoxesTellOfEachChangeOfTheirText) {
  int editChanges = 0, memoChanges = 0;
  auto edit = EditBox::Create(
      {.parent = host.hwnd(), .bounds = {0, 0, 80, 20}, .style = ES_LOWERCASE, .onChange = [&] {
         ++editChanges;
       }});
  auto memo =
      Memo::Create({.parent = host.hwnd(), .bounds = {0, 30, 80, 90}, .onChange = [&] { ++memoChanges; }});
  ASSERT_TRUE(edit && memo);
  edit->setText(L"NotePad");
  EXPECT_EQ(edit->text(), L"notepad");
  EXPECT_EQ(editChanges, 1);
  testing::TypeChars(edit->hwnd(), L"x");
  EXPECT_EQ(edit->text(), L"notepadx");
  EXPECT_EQ(editChanges, 2);
  memo->setText(L"first\r\nsecond");
  EXPECT_EQ(memo->text(), L"first\r\nsecond");
  EXPECT_EQ(memoChanges, 0) << "a multi-line edit tells only of the user's changes";
  testing::TypeChars(memo->hwnd(), L"x");
  EXPECT_EQ(memoChanges, 1);
  memo->setReadOnly(true);
  EXPECT_TRUE(memo->readOnly());
}

TEST_F(WidgetsTest, OneHandlerServesManyControlsByTheSenderTheyName) {
  std::vector<std::pair<std::string, const Window*>> told;
  auto tell = [&](const char* what) {
    return [&told, what](const Window& sender) { told.push_back({what, &sender}); };
  };
  auto boxKeyPress = [&](EditBox& sender, wchar_t character) {
    told.push_back({"key press", &sender});
    return character == L'!';  // consumed: the box never shows it
  };
  auto makeBox = [&](int top) {
    return EditBox::Create({.parent = host.hwnd(),
                            .bounds = {0, top, 80, top + 20},
                            .onKeyPress = boxKeyPress,
                            .onKeyDown =
                                [&](EditBox& sender, UINT) {
                                  told.push_back({"key down", &sender});
                                  return false;
                                },
                            .onChange = tell("change"),
                            .onFocus = tell("focus")});
  };
  auto makeLabel = [&](int top) {
    return LabelButton::Create({.parent = host.hwnd(),
                                .bounds = {100, top, 150, top + 20},
                                .colours = {kRed, kGreen},
                                .onClick = tell("click")});
  };
  auto first = makeBox(0), second = makeBox(30);
  auto left = makeLabel(0), right = makeLabel(30);
  ASSERT_TRUE(first && second && left && right);

  using Told = std::vector<std::pair<std::string, const Window*>>;
  const struct {
    std::function<void()> act;
    Told expected;
  } cases[] = {
      {[&] { testing::TypeChars(second->hwnd(), L"a"); }, {{"key press", &*second}, {"change", &*second}}},
      {[&] { testing::TypeChars(first->hwnd(), L"!"); }, {{"key press", &*first}}},
      {[&] { SendMessageW(first->hwnd(), WM_KEYDOWN, VK_LEFT, 1); }, {{"key down", &*first}}},
      {[&] { SetFocus(second->hwnd()); }, {{"focus", &*second}}},
      {[&] { right->click(); }, {{"click", &*right}}},
      {[&] { left->click(); }, {{"click", &*left}}},
  };
  SetForegroundWindow(host.hwnd());
  SetFocus(nullptr);
  for (size_t i = 0; i < std::size(cases); ++i) {
    told.clear();
    cases[i].act();
    EXPECT_EQ(told, cases[i].expected) << "case " << i;
  }
  EXPECT_EQ(first->text(), L"");
  EXPECT_EQ(second->text(), L"a");
}

TEST_F(WidgetsTest, LabelButtonHoversWithTheHandAndClicksOnlyWhenReleasedOnIt) {
  int clicks = 0;
  auto label = LabelButton::Create({.parent = host.hwnd(),
                                    .bounds = {10, 10, 60, 30},
                                    .caption = "Add",
                                    .colours = {kRed, kGreen},
                                    .onClick = [&] { ++clicks; }});
  auto framed = LabelButton::Create({.parent = host.hwnd(),
                                     .bounds = {100, 10, 150, 30},
                                     .colours = {kRed, kGreen},
                                     .hoverColours = Colours{kBlue, kRed}});
  ASSERT_TRUE(label && framed);
  EXPECT_EQ(Pixel(12, 12), Rgb(kGreen));
  EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongPtrW(label->hwnd(), GCLP_HCURSOR)),
            LoadCursorW(nullptr, IDC_HAND));

  SendMessageW(label->hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  SendMessageW(framed->hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  EXPECT_TRUE(label->hovered());
  EXPECT_EQ(Pixel(12, 12), Rgb(kRed)) << "colours swapped";
  EXPECT_EQ(Pixel(102, 12), Rgb(kRed)) << "the given hover look";
  SendMessageW(label->hwnd(), WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(label->hovered());
  EXPECT_EQ(Pixel(12, 12), Rgb(kGreen));

  struct Release {
    POINT at;
    int clicks;
  };
  const Release releases[] = {{{5, 5}, 1}, {{80, 5}, 0}, {{-1, 5}, 0}};
  for (const Release& release : releases) {
    clicks = 0;
    SendMessageW(label->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(label->hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(release.at.x, release.at.y));
    EXPECT_EQ(clicks, release.clicks) << "released at " << release.at.x;
  }
  clicks = 0;
  SendMessageW(label->hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(clicks, 0) << "a release without a press is no click";
}

TEST_F(WidgetsTest, LabelButtonsKeyboardStandInHoversItAndEnterClicksIt) {
  SetForegroundWindow(host.hwnd());
  int clicks = 0;
  auto label = LabelButton::Create({.parent = host.hwnd(),
                                    .bounds = {10, 10, 60, 30},
                                    .colours = {kRed, kGreen},
                                    .keyboardProxy = true,
                                    .onClick = [&] { ++clicks; }});
  auto other = EditBox::Create({.parent = host.hwnd(), .bounds = {10, 40, 60, 60}});
  ASSERT_TRUE(label && other);
  HWND proxy = label->keyboardProxy();
  ASSERT_NE(proxy, nullptr);
  RECT r;
  GetClientRect(proxy, &r);
  EXPECT_EQ(r.right, 0);
  EXPECT_TRUE(GetWindowLongW(proxy, GWL_STYLE) & WS_TABSTOP);

  SetFocus(proxy);
  EXPECT_TRUE(label->hovered());
  EXPECT_EQ(Pixel(12, 12), Rgb(kRed));
  SendMessageW(proxy, WM_CHAR, VK_RETURN, 1);
  EXPECT_EQ(clicks, 1);
  testing::TypeChars(proxy, L"a");
  EXPECT_EQ(clicks, 1);
  SetFocus(other->hwnd());
  EXPECT_FALSE(label->hovered());

  // Driven by a dialog loop: Tab reaches the stand-in, Enter there clicks.
  auto press = [&](HWND focused, WPARAM key) {
    MSG down{focused, WM_KEYDOWN, key, 1, 0, {}};
    EXPECT_TRUE(IsDialogMessageW(host.hwnd(), &down));
    testing::PumpMessages(50);
  };
  press(other->hwnd(), VK_TAB);
  EXPECT_EQ(GetFocus(), proxy);
  EXPECT_TRUE(label->hovered());
  press(proxy, VK_RETURN);
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, OwnerDrawnListMeasuresAndDrawsEachItemByItsIndex) {
  // What the items show is the owner's: their lines.
  const std::vector<int> lines = {1, 2, 3, 1};
  std::vector<int> drawn;
  int selectionChanges = 0;
  auto list = OwnerDrawnListBox::Create(
      {.parent = host.hwnd(),
       .bounds = {0, 0, 200, 200},
       .measureItem = [&](int index) { return 10 * lines.at(static_cast<size_t>(index)); },
       .drawItem =
           [&](const ListItemDrawing& item) {
             drawn.push_back(item.index);
             HBRUSH fill = CreateSolidBrush(item.selected ? kRed : kGreen);
             FillRect(item.dc, &item.bounds, fill);
             DeleteObject(fill);
           },
       .onSelectionChange = [&] { ++selectionChanges; }});
  ASSERT_TRUE(list);
  list->addItems(3);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->itemHeight(0), 10);
  EXPECT_EQ(list->itemHeight(1), 20);
  EXPECT_EQ(list->itemHeight(2), 30);
  list->addItems(1);  // after those
  EXPECT_EQ(list->itemHeight(3), 10);

  list->select(1);
  EXPECT_EQ(list->selectedIndex(), 1);
  EXPECT_EQ(Pixel(5, 5), Rgb(kGreen));
  EXPECT_EQ(Pixel(5, 15), Rgb(kRed));
  EXPECT_EQ(Pixel(5, 35), Rgb(kGreen));
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), 1), drawn.end());

  // Only the items asked for that exist are drawn again.
  UpdateWindow(list->hwnd());
  list->redrawItems(2, 9);
  RECT update{};
  GetUpdateRect(list->hwnd(), &update, FALSE);
  EXPECT_EQ(update.top, 30);
  EXPECT_EQ(update.bottom, 70);
  drawn.clear();
  UpdateWindow(list->hwnd());
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), 2), drawn.end());
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), 3), drawn.end());

  // A click on the third item, as the user would select it.
  SendMessageW(list->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 40));
  SendMessageW(list->hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(5, 40));
  EXPECT_EQ(list->selectedIndex(), 2);
  EXPECT_EQ(selectionChanges, 1);
  list->clear();
  EXPECT_EQ(list->count(), 0);
}

TEST_F(WidgetsTest, ReportListViewHoldsRowsOfCellsAndTellsOfSelection) {
  int selectionChanges = 0;
  auto grid = ReportListView::Create({.parent = host.hwnd(),
                                      .bounds = {0, 0, 300, 200},
                                      .columns = {{"Key", 139}, {"Value", 100}},
                                      .titleRow = false,
                                      .gridLines = true,
                                      .colours = Colours{kRed, kGreen},
                                      .onSelectionChange = [&] { ++selectionChanges; }});
  ASSERT_TRUE(grid);
  const std::string longValue(300, 'v');
  EXPECT_EQ(grid->addRow({"Processor", "x86"}), 0);
  EXPECT_EQ(grid->addRow({"Path", longValue}), 1);
  EXPECT_EQ(grid->addRow({"Only a key"}), 2);
  EXPECT_EQ(grid->rowCount(), 3);
  EXPECT_EQ(grid->cell(0, 1), "x86");
  EXPECT_EQ(grid->cell(1, 1), longValue);
  EXPECT_EQ(grid->cell(2, 1), "");
  grid->setCell(0, 1, "x64");
  EXPECT_EQ(grid->cell(0, 1), "x64");
  EXPECT_EQ(grid->columnWidth(0), 139);
  grid->setColumnWidth(1, 159);
  EXPECT_EQ(grid->columnWidth(1), 159);
  EXPECT_TRUE(GetWindowLongW(grid->hwnd(), GWL_STYLE) & LVS_NOCOLUMNHEADER);
  EXPECT_EQ(Rgb(static_cast<COLORREF>(SendMessageW(grid->hwnd(), LVM_GETBKCOLOR, 0, 0))), Rgb(kGreen));

  grid->select(1);
  EXPECT_EQ(grid->selectedRow(), 1);
  EXPECT_EQ(selectionChanges, 1);
  grid->clear();
  EXPECT_EQ(grid->rowCount(), 0);
  EXPECT_EQ(grid->selectedRow(), -1);
}

TEST_F(WidgetsTest, ButtonsTellTheirOwnerOfClicksAndTheFlatOneDrawsItself) {
  int checkClicks = 0, flatClicks = 0;
  auto check = CheckBox::Create(
      {.parent = host.hwnd(), .bounds = {0, 0, 100, 20}, .caption = "Always", .onClick = [&] {
         ++checkClicks;
       }});
  auto flat = FlatButton::Create({.parent = host.hwnd(),
                                  .bounds = {0, 30, 100, 60},
                                  .caption = "OK",
                                  .colours = {kRed, kBlue},
                                  .onClick = [&] { ++flatClicks; }});
  ASSERT_TRUE(check && flat);
  EXPECT_FALSE(check->checked());
  SendMessageW(check->hwnd(), BM_CLICK, 0, 0);
  EXPECT_TRUE(check->checked());
  EXPECT_EQ(checkClicks, 1);
  check->setChecked(false);
  EXPECT_FALSE(check->checked());
  EXPECT_EQ(checkClicks, 1) << "only the user's clicks are told";

  SendMessageW(flat->hwnd(), BM_CLICK, 0, 0);
  EXPECT_EQ(flatClicks, 1);
  EXPECT_EQ(Pixel(3, 33), Rgb(kBlue));
}

}  // namespace
}  // namespace vandrel::ui
