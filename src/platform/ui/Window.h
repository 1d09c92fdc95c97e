#pragma once
// Base of the program's windows: creates the window with `this` in GWLP_USERDATA and dispatches its
// messages to handleMessage, each one under the general error report.

#include <windows.h>

namespace vandrel::ui {

struct WindowCreation {
  const wchar_t* className;
  const wchar_t* title = L"";
  DWORD style = WS_POPUP;
  DWORD exStyle = 0;
  RECT bounds{};  // left, top, right, bottom in screen coordinates (or the parent's client area)
  HWND parent = nullptr;  // the owner of a top-level window, the parent of a child
};

class Window {
 public:
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  HWND hwnd() const { return hwnd_; }

 protected:
  Window() = default;
  // Called from the most derived constructor, so that creation messages reach its handleMessage.
  // Throws vandrel::Error when the window cannot be created.
  void create(const WindowCreation& creation);
  virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  HWND hwnd_ = nullptr;
};

}  // namespace vandrel::ui
