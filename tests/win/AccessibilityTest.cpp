// The windows as a screen reader reads them: every control a user can reach has a name, a role of its
// own and the default action its role promises, and that action does what a click does.
#include <windows.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include "AccessibleTree.h"
#include "PanelRig.h"
#include "WindowTesting.h"
#include "platform/win32/ComApartment.h"
#include "platform/win32/Utf16.h"
#include "popups/window/TForm3.h"
#include "popups/window/TForm4.h"

namespace vandrel {
namespace {

using testing::AccessibleNode;

constexpr char kCommands[] = "C:\\data\\commands.xml";

struct Expected {
  const wchar_t* name;
  long role;
  const wchar_t* action = L"";
  size_t count = 1;  // a label button with a keyboard stand-in reads twice: the label, and the stand-in
};

void ExpectAnswered(const std::vector<AccessibleNode>& nodes, const std::vector<Expected>& expected,
                    const std::string& where) {
  for (const AccessibleNode& node : testing::Unanswered(nodes))
    ADD_FAILURE() << where << ": unanswered " << testing::Described(node);
  for (const Expected& each : expected) {
    const std::vector<AccessibleNode> named = testing::Named(nodes, each.name, each.role);
    EXPECT_EQ(named.size(), each.count) << where << ": " << win32::toUtf8(each.name) << " role " << each.role;
    for (const AccessibleNode& node : named)
      EXPECT_EQ(node.defaultAction, each.action) << where << ": " << testing::Described(node);
  }
}

IAccessible* ClientObject(HWND window) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible,
                                        reinterpret_cast<void**>(&object))))
    throw std::runtime_error("no accessible object");
  return object;
}

HRESULT DoDefaultAction(HWND window, long child = CHILDID_SELF) {
  IAccessible* object = ClientObject(window);
  VARIANT id{};
  id.vt = VT_I4;
  id.lVal = child;
  const HRESULT done = object->accDoDefaultAction(id);
  object->Release();
  return done;
}

class AccessibilityTest : public ::testing::Test {
 protected:
  AccessibilityTest() {
    ports.files.folders = {"C:\\Tools"};
    ports.files.files["C:\\Tools\\app.exe"] = "";
    ports.files.files[kCommands] =
        "<?xml version=\"1.0\" ?>\r\n<vandel>"
        "<shortcut><path>C:\\Tools</path><param></param><commands><command>tools</command>"
        "<command>tl</command></commands></shortcut>"
        "<shortcut><path>C:\\Tools\\app.exe</path><param>-v</param><commands><command>app</command>"
        "</commands></shortcut></vandel>\r\n";
    ports.computer.facts.computerName = "DESK-7";
    ports.shortcuts.open(kCommands);
    ports.shortcuts.setListsChanged([this](const store::LoadResult& lists) { panel.ShowLists(lists); });
    panel.ShowLists(ports.shortcuts.Load());
  }

  // An entry is named by what it shows, which for a folder changes once its path has been looked at.
  void OpenEditPageWithItsLooks() {
    panel.OpenEditPage();
    const panel::ShortcutList& list = panel.editPage().shortcutList();
    ASSERT_TRUE(testing::PumpUntil([&] {
      return list.size() == 2 && list.lookOf(0).kind != panel::PathKind::Pending &&
             list.lookOf(1).kind != panel::PathKind::Pending;
    }));
  }

  win32::ComApartment com;
  testing::DesktopLock desktop;
  testing::PanelPorts ports;
  std::unique_ptr<TForm1> panelWindow = testing::Made(TForm1::Create(nullptr, ports.services()));
  TForm1& panel = *panelWindow;
};

TEST_F(AccessibilityTest, EveryControlOfEveryPageHasANameARoleAndItsDefaultAction) {
  const struct {
    const char* page;
    void (TForm1::*open)();
    HWND (*panel)(TForm1&);
    std::vector<Expected> expected;
  } pages[] = {
      {"add",
       &TForm1::OpenAddPage,
       [](TForm1& f) { return f.addPage().hwnd(); },
       {{L"Path:", ROLE_SYSTEM_TEXT},
        {L"Parameters:", ROLE_SYSTEM_TEXT},
        {L"Command word", ROLE_SYSTEM_TEXT},
        {L"Browse file/application...", ROLE_SYSTEM_PUSHBUTTON, L"Press"},
        {L"Browse directory...", ROLE_SYSTEM_PUSHBUTTON, L"Press"},
        {L"Icon of the path", ROLE_SYSTEM_GRAPHIC},
        {L"Add a command word", ROLE_SYSTEM_PUSHBUTTON, L"Press"},
        {L"Add", ROLE_SYSTEM_PUSHBUTTON, L"Press", 2}}},
      {"edit",
       nullptr,
       [](TForm1& f) { return f.editPage().hwnd(); },
       {{L"Find:", ROLE_SYSTEM_TEXT},
        {L"Shortcuts", ROLE_SYSTEM_LIST},
        {L"C:\\Tools, commands: tools, tl", ROLE_SYSTEM_LISTITEM, L"Select"},
        {L"app.exe, params: -v, commands: app", ROLE_SYSTEM_LISTITEM, L"Select"},
        {L"Path:", ROLE_SYSTEM_TEXT},
        {L"Parameters:", ROLE_SYSTEM_TEXT},
        {L"Command words", ROLE_SYSTEM_LIST},
        {L"blank", ROLE_SYSTEM_LISTITEM, L"Select"},
        {L"save", ROLE_SYSTEM_PUSHBUTTON, L"Press", 4},
        {L"delete", ROLE_SYSTEM_PUSHBUTTON, L"Press", 2}}},
      {"notes",
       &TForm1::OpenNotesPage,
       [](TForm1& f) { return f.notesPage().hwnd(); },
       {{L"Notes", ROLE_SYSTEM_TEXT},
        {L"auto save on exit", ROLE_SYSTEM_CHECKBUTTON, L"Uncheck"},
        {L"save", ROLE_SYSTEM_PUSHBUTTON, L"Press"},
        {L"clear", ROLE_SYSTEM_PUSHBUTTON, L"Press"},
        {L"export...", ROLE_SYSTEM_PUSHBUTTON, L"Press"}}},
      {"help",
       &TForm1::OpenHelpPage,
       [](TForm1& f) { return f.notesPage().hwnd(); },
       {{L"List of all commands", ROLE_SYSTEM_TEXT},
        {L"Open the help file", ROLE_SYSTEM_PUSHBUTTON, L"Press"}}},
      {"info",
       &TForm1::OpenInfoPage,
       [](TForm1& f) { return f.infoPage().hwnd(); },
       {{L"Computer information", ROLE_SYSTEM_LIST}, {L"Computer name", ROLE_SYSTEM_LISTITEM}}},
  };
  for (const auto& page : pages) {
    if (page.open)
      (panel.*page.open)();
    else
      OpenEditPageWithItsLooks();
    ExpectAnswered(testing::WalkAccessibleTree(page.panel(panel)), page.expected, page.page);
  }
  ExpectAnswered(testing::WalkAccessibleTree(panel.hwnd()),
                 {{L"Close", ROLE_SYSTEM_PUSHBUTTON, L"Press"},
                  {L"Wider or narrower", ROLE_SYSTEM_PUSHBUTTON, L"Press"}},
                 "title strip");
}

TEST_F(AccessibilityTest, ListEntriesAndGridRowsTellTheirSelectionAndValue) {
  OpenEditPageWithItsLooks();
  EditPage& edit = panel.editPage();
  edit.JvListBox1().select(1);
  edit.JvListBox1Click();
  const std::vector<AccessibleNode> nodes = testing::WalkAccessibleTree(panel.editPage().hwnd());
  const auto state = [&](const wchar_t* name) {
    return testing::Named(nodes, name, ROLE_SYSTEM_LISTITEM).at(0).state;
  };
  EXPECT_TRUE(state(L"app.exe, params: -v, commands: app") & STATE_SYSTEM_SELECTED);
  EXPECT_FALSE(state(L"C:\\Tools, commands: tools, tl") & STATE_SYSTEM_SELECTED);
  const AccessibleNode row = testing::Named(nodes, L"app", ROLE_SYSTEM_LISTITEM).at(0);
  EXPECT_EQ(row.value, L"yes") << "the Exists column";
  EXPECT_TRUE(row.state & STATE_SYSTEM_SELECTED);

  panel.OpenInfoPage();
  const AccessibleNode fact = testing::Named(testing::WalkAccessibleTree(panel.infoPage().hwnd()),
                                             L"Computer name", ROLE_SYSTEM_LISTITEM)
                                  .at(0);
  EXPECT_EQ(fact.value, L"DESK-7");
  EXPECT_FALSE(fact.state & STATE_SYSTEM_SELECTABLE) << "the report takes no input";
}

TEST_F(AccessibilityTest, DefaultActionsDoWhatAClickDoes) {
  OpenEditPageWithItsLooks();
  EditPage& edit = panel.editPage();
  // An entry's action selects it and shows it in the boxes.
  ASSERT_EQ(DoDefaultAction(edit.JvListBox1().hwnd(), 2), S_OK);
  EXPECT_EQ(edit.JvListBox1().selectedIndex(), 1);
  EXPECT_EQ(edit.LabeledEdit1().text(), L"C:\\Tools\\app.exe");
  // A keyboard stand-in's action is its label's click: "delete" asks first.
  {
    testing::MessageBoxWatcher boxes(IDNO);
    ASSERT_EQ(DoDefaultAction(edit.Label9().keyboardProxy()), S_OK);
    ASSERT_EQ(boxes.seen().size(), 1u);
  }
  // A text box has no action.
  EXPECT_EQ(DoDefaultAction(edit.LabeledEdit3().hwnd()), DISP_E_MEMBERNOTFOUND);
  // The title strip's "x" closes the panel.
  ASSERT_EQ(DoDefaultAction(panel.Label4().hwnd()), S_OK);
  EXPECT_FALSE(IsWindowVisible(panel.hwnd()));
}

// A default action runs the program's own handler: what that raises is told in the error box, as a
// click's error is, and never thrown back through the screen reader's call.
TEST_F(AccessibilityTest, AnErrorOfADefaultActionIsToldInTheErrorBox) {
  OpenEditPageWithItsLooks();
  EditPage& edit = panel.editPage();
  ASSERT_EQ(DoDefaultAction(edit.JvListBox1().hwnd(), 2), S_OK);
  ports.files.failNextWrites = 1;  // commands.xml cannot be written
  std::vector<testing::SeenMessageBox> seen;
  {
    testing::MessageBoxWatcher boxes(IDYES);  // Yes to the delete's question, then the error box
    EXPECT_EQ(DoDefaultAction(edit.Label9().keyboardProxy()), E_FAIL);
    seen = boxes.seen();
  }
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[1].text.find(L"There is not enough space on the disk."), std::wstring::npos)
      << win32::toUtf8(seen[1].text);
  EXPECT_TRUE(seen[1].hasIcon);
  EXPECT_NE(ports.files.files[kCommands].find("app.exe"), std::string::npos)
      << "commands.xml lost a shortcut";
}

// The events of one kind that this thread's windows raise while the recorder lives.
class WinEventRecorder {
 public:
  explicit WinEventRecorder(DWORD event)
      : hook_(SetWinEventHook(event, event, nullptr, &Record, GetCurrentProcessId(), 0,
                              WINEVENT_OUTOFCONTEXT)) {
    events().clear();
  }
  ~WinEventRecorder() { UnhookWinEvent(hook_); }
  bool hooked() const { return hook_ != nullptr; }
  static std::vector<HWND>& events() {
    static std::vector<HWND> seen;
    return seen;
  }

 private:
  static void CALLBACK Record(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG, DWORD, DWORD) {
    if (object == OBJID_CLIENT) events().push_back(window);
  }
  HWINEVENTHOOK hook_;
};

TEST(Popups, AreAnnouncedOnceAsTheyShowAndNeverTakeTheFocus) {
  win32::ComApartment com;
  testing::DesktopLock desktop;
  fakes::FakeServices fakes;
  fakes.registry.set("SOFTWARE\\Vandrel", "VandrelWebHost", "vandrel.test");
  std::unique_ptr<TForm3> popup = testing::Made(TForm3::Create(nullptr));
  std::unique_ptr<TForm4> about = testing::Made(
      TForm4::Create(nullptr, AboutServicesOf(fakes.services(), [](std::function<void()> told) { told(); })));
  // The focus stays where the user is typing.
  HWND focused = CreateWindowExW(0, L"EDIT", L"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 20, nullptr, nullptr,
                                 nullptr, nullptr);
  SetForegroundWindow(focused);
  SetFocus(focused);

  WinEventRecorder alerts(EVENT_SYSTEM_ALERT);
  ASSERT_TRUE(alerts.hooked());
  popup->DrawIconOf("C:\\Windows\\notepad.exe");
  popup->Show(0);
  popup->Show(0);  // already showing: its picture changes, nothing more is said
  about->Show();
  testing::PumpMessages(200);
  EXPECT_EQ(WinEventRecorder::events(), (std::vector<HWND>{popup->hwnd(), about->hwnd()}));
  EXPECT_EQ(GetFocus(), focused);
  EXPECT_EQ(GetForegroundWindow(), focused);

  ExpectAnswered(testing::WalkAccessibleTree(popup->hwnd()), {{L"Opening notepad.exe", ROLE_SYSTEM_ALERT}},
                 "popup");
  ExpectAnswered(testing::WalkAccessibleTree(about->hwnd()),
                 {{L"About Vandrel, version 1.001", ROLE_SYSTEM_DIALOG},
                  {L"vandrel.test/vandrel", ROLE_SYSTEM_LINK, L"Jump"},
                  {L"Check for updates...", ROLE_SYSTEM_PUSHBUTTON, L"Press"}},
                 "about box");
  DestroyWindow(focused);
}

}  // namespace
}  // namespace vandrel
