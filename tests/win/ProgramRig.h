#pragma once
// The whole program over the fakes (FakeServices.h), as the program entry makes it: the hidden
// application window, the session on it and the windows, made and wired by app/Program; the bar shown
// as the program shows it, without the first showing's start-up sequence.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "WindowTesting.h"
#include "app/Program.h"
#include "fakes/FakeServices.h"
#include "platform/ui/ApplicationWindow.h"

namespace vandrel::testing {

inline constexpr const char* RunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr const char* ShellFolders =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

inline int Height(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return r.bottom - r.top;
}

inline bool QuitPosted() {
  MSG message;
  return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
}

inline void SetKeysHeld(std::initializer_list<int> keys) {
  BYTE state[256] = {};
  for (int key : keys) state[key] = 0x80;
  SetKeyboardState(state);
}

class ProgramTest : public ::testing::Test, protected fakes::FakeServices {
 protected:
  ProgramTest() {
    ShowWindow(bar.hwnd(), SW_SHOWNORMAL);
    SetForegroundWindow(bar.hwnd());
  }
  ~ProgramTest() override { SetKeysHeld({}); }

  std::wstring Text() { return bar.Edit3().text(); }
  ui::Selection Selection() { return bar.Edit3().selection(); }
  void Type(const std::wstring& text) { TypeChars(bar.Edit3().hwnd(), text); }
  void Press(wchar_t key) { SendMessageW(bar.Edit3().hwnd(), WM_CHAR, key, 1); }
  // The first showing after an earlier run: the start-up sequence opens an empty document.
  bool StartedAfterAnEarlierRun() {
    registry.createKey(RunKey);
    registry.set(ShellFolders, "AppData", "C:\\roaming");
    registry.set("SOFTWARE\\Vandrel", "VandrelLocation", "C:\\vandrel\\Vandel.exe");
    program->show();
    return PumpUntil([&] { return files.fileExists("C:\\roaming\\Vandrel1.0\\notes.txt"); });
  }

  DesktopLock desktop;
  std::unique_ptr<ui::ApplicationWindow> applicationWindow = Made(ui::ApplicationWindow::Create());
  ui::ApplicationWindow& application = *applicationWindow;
  std::unique_ptr<Program> program =
      Made(Program::Create(application, services(), {"C:\\vandrel\\Vandel.exe", {}, nullptr}));
  TForm2& bar = program->bar();
  ProgramSession& session = program->session();
  // Made when first asked for, as in the program.
  TForm1& panel() { return program->panel(); }
  TForm3& popup() { return program->popup(); }
  TForm4& about() { return program->about(); }
};

}  // namespace vandrel::testing
