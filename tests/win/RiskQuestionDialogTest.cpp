// The risk question, shown as the program shows it and answered from a second thread as a user would:
// what it shows, that No is the default and Escape's answer, that the rest of the program waits, and the
// list that shows a few entries whole and scrolls through many.

#include <windows.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "WindowTesting.h"
#include "platform/ui/Palette.h"
#include "platform/ui/RiskQuestionDialog.h"
#include "platform/win32/Utf16.h"

namespace vandrel::ui {
namespace {

// What the open dialog showed, read from another thread.
struct SeenQuestion {
  std::wstring caption;
  std::vector<std::wstring> texts;  // of its static controls, in order
  std::wstring list;
  int listLines = 0;
  bool listScrolls = false;
  LRESULT defaultButton = 0;
  int focusedId = 0;
  bool othersEnabled = true;
  unsigned backgroundPixel = 0;
  unsigned listPixel = 0;
};

HWND FindQuestion(DWORD thread) {
  for (int tries = 0; tries < 500; ++tries) {
    HWND box = nullptr;
    while ((box = FindWindowExW(nullptr, box, L"#32770", L"Confirm")) != nullptr)
      if (GetWindowThreadProcessId(box, nullptr) == thread && IsWindowVisible(box)) return box;
    Sleep(10);
  }
  return nullptr;
}

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

SeenQuestion Read(HWND dialog, DWORD thread, HWND other) {
  SeenQuestion seen;
  seen.caption = TextOf(dialog);
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[32];
    GetClassNameW(child, name, 32);
    if (std::wstring(name) == L"Static") seen.texts.push_back(TextOf(child));
    if (std::wstring(name) != L"Edit" || !IsWindowVisible(child)) continue;
    seen.list = TextOf(child);
    seen.listLines = static_cast<int>(SendMessageW(child, EM_GETLINECOUNT, 0, 0));
    SCROLLINFO scroll{};
    scroll.cbSize = sizeof scroll;
    scroll.fMask = SIF_ALL;
    GetScrollInfo(child, SB_VERT, &scroll);
    seen.listScrolls = static_cast<int>(scroll.nPage) < scroll.nMax - scroll.nMin + 1;
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    RECT client;
    GetClientRect(dialog, &client);
    seen.listPixel = testing::PrintedPixel(dialog, client.right, client.bottom, r.left + 1, r.bottom - 2);
    seen.backgroundPixel = testing::PrintedPixel(dialog, client.right, client.bottom, 2, 2);
  }
  seen.defaultButton = SendMessageW(dialog, DM_GETDEFID, 0, 0);
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  if (GetGUIThreadInfo(thread, &gui) && gui.hwndFocus) seen.focusedId = GetDlgCtrlID(gui.hwndFocus);
  seen.othersEnabled = IsWindowEnabled(other) != FALSE;
  return seen;
}

class RiskQuestionDialogTest : public ::testing::Test {
 protected:
  // Asks `question`; meanwhile a second thread reads the dialog and then does `answer` to it.
  bool ask(const RiskQuestion& question, const std::function<void(HWND dialog)>& answer) {
    const DWORD thread = GetCurrentThreadId();
    std::thread user([&] {
      HWND dialog = FindQuestion(thread);
      if (!dialog) return;
      seen = Read(dialog, thread, other);
      answer(dialog);
    });
    const bool yes = AskRiskQuestion(question);
    user.join();
    return yes;
  }
  static void press(HWND dialog, UINT message, WPARAM key) {
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &gui);
    PostMessageW(gui.hwndFocus ? gui.hwndFocus : dialog, message, key, 1);
  }

  testing::DesktopLock desktop;
  // Another window of the program, which waits while the question is open.
  HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                               nullptr, nullptr);
  SeenQuestion seen;
  // The second entry wraps, at blanks, hyphens and where a run of letters meets the edge.
  const std::string wrapping = "np -> C:\\np.exe --from-a-very-long-folder-name-" + std::string(150, 'x');
  const RiskQuestion three{"The command file \"C:\\x.rcf\" was saved from the Internet.",
                           {"notepad -> C:\\Users\\Public\\x.exe", wrapping, "news -> www.news.example"},
                           "Import it?"};

  ~RiskQuestionDialogTest() override { DestroyWindow(other); }
};

TEST_F(RiskQuestionDialogTest, ShowsTheTextTheEntriesAndTheQuestionWithNoTheDefault) {
  EXPECT_FALSE(ask(three, [](HWND dialog) { press(dialog, WM_KEYDOWN, VK_RETURN); }));
  EXPECT_EQ(seen.caption, L"Confirm");
  EXPECT_EQ(seen.texts, (std::vector<std::wstring>{
                            L"The command file \"C:\\x.rcf\" was saved from the Internet.", L"Import it?"}));
  EXPECT_EQ(seen.list, L"notepad -> C:\\Users\\Public\\x.exe\r\n" + win32::toUtf16(wrapping) +
                           L"\r\nnews -> www.news.example");
  // Every line in view: a few entries do not scroll.
  EXPECT_GT(seen.listLines, 4);
  EXPECT_FALSE(seen.listScrolls);
  EXPECT_EQ(seen.defaultButton, MAKELRESULT(IDNO, DC_HASDEFID));
  EXPECT_EQ(seen.focusedId, IDNO);
  EXPECT_FALSE(seen.othersEnabled);
  EXPECT_TRUE(IsWindowEnabled(other));
  // In the program's palette (high contrast is off here).
  EXPECT_EQ(seen.backgroundPixel, 0x333333u);
  EXPECT_EQ(seen.listPixel, 0x424242u);
}

TEST_F(RiskQuestionDialogTest, OnlyYesChosenAnswersYes) {
  const struct {
    const char* name;
    std::function<void(HWND)> answer;
    bool yes;
  } cases[] = {
      {"Enter", [](HWND d) { press(d, WM_KEYDOWN, VK_RETURN); }, false},
      {"Escape", [](HWND d) { press(d, WM_KEYDOWN, VK_ESCAPE); }, false},
      {"the close box", [](HWND d) { PostMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0); }, false},
      {"N", [](HWND d) { press(d, WM_CHAR, 'n'); }, false},
      {"Y", [](HWND d) { press(d, WM_CHAR, 'y'); }, true},
      {"Tab past the list to Yes, then Enter",
       [](HWND d) {
         for (int i = 0; i < 2; ++i) {
           press(d, WM_KEYDOWN, VK_TAB);
           Sleep(100);
         }
         press(d, WM_KEYDOWN, VK_RETURN);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ask(three, c.answer), c.yes);
  }
}

TEST_F(RiskQuestionDialogTest, ManyEntriesScrollAndALongOneWrapsWhole) {
  RiskQuestion many{"Many.", {}, "Import it?"};
  for (int i = 0; i < 300; ++i)
    many.entries.push_back("w" + std::to_string(i) + " -> C:\\t\\" + std::to_string(i) + ".exe");
  many.entries.push_back("deep -> C:\\" + std::string(400, 'p') + "\\tool.exe");
  EXPECT_FALSE(ask(many, [](HWND d) { press(d, WM_KEYDOWN, VK_ESCAPE); }));
  EXPECT_TRUE(seen.listScrolls);
  EXPECT_GT(seen.listLines, 301);  // the deep path takes lines of its own
  EXPECT_NE(
      seen.list.find(L"w299 -> C:\\t\\299.exe\r\ndeep -> C:\\" + std::wstring(400, L'p') + L"\\tool.exe"),
      std::wstring::npos);

  const RiskQuestion none{"None of them.", {}, "Import it?"};
  EXPECT_FALSE(ask(none, [](HWND d) { press(d, WM_KEYDOWN, VK_RETURN); }));
  EXPECT_EQ(seen.list, L"");  // no list shown
}

}  // namespace
}  // namespace vandrel::ui
