#pragma once
// Base of every window the program owns, top-level or child, of its own class or of a system class.
// A window is made by its factory in two steps: the object with all of its members, then its windows
// (build). Until both are done its messages get the default handling, so no handler ever sees a
// half-made object; a factory whose windows cannot be made returns nothing.
//
// A parent hands the messages that its children send about themselves (WM_CTLCOLOR*, WM_DRAWITEM,
// WM_MEASUREITEM, WM_NOTIFY, WM_COMMAND) back to the child's object, so that each child owns its
// colours, drawing and notifications. A window that is also an AccessibleSource answers screen readers
// (WM_GETOBJECT) itself. A message of the numbers the program posts itself reaches a handler only with
// the program's token (OwnMessage.h).

#include <windows.h>

#include <memory>
#include <optional>

namespace vandrel::ui {

struct WindowCreation {
  const wchar_t* className;
  const wchar_t* title = L"";
  DWORD style = WS_POPUP;
  DWORD exStyle = 0;
  RECT bounds{};          // left, top, right, bottom in screen coordinates (or the parent's client area)
  HWND parent = nullptr;  // the owner of a top-level window, the parent of a child
  // Of our own classes only: the cursor over the window.
  const wchar_t* cursor = IDC_ARROW;
};

class Window {
 public:
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  HWND hwnd() const { return hwnd_; }
  // The object of a window made by this layer; null for any other window.
  static Window* FromHandle(HWND window);

  void setBounds(const RECT& bounds);
  void setVisible(bool visible);
  bool visible() const { return IsWindowVisible(hwnd_) != FALSE; }
  void setEnabled(bool enabled) { EnableWindow(hwnd_, enabled); }
  bool enabled() const { return IsWindowEnabled(hwnd_) != FALSE; }
  void setFont(HFONT font);

  // A message about this child that its parent hands back; nothing: the parent handles it.
  virtual std::optional<LRESULT> reflectedMessage(UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  Window() = default;
  // A window of one of our own classes (registered at its first use) with `this` as the create parameter.
  bool createWindow(const WindowCreation& creation);
  // A control of a system class (EDIT, LISTBOX, ...), subclassed so that its messages reach
  // handleMessage as well.
  bool createControl(const WindowCreation& creation);
  // Makes the window and its children; false, with the failure traced, when one cannot be made.
  virtual bool build() = 0;
  virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  template <class W>
  friend std::unique_ptr<W> MakeWhole(std::unique_ptr<W> window);

 private:
  static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK controlProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void attach(HWND hwnd);
  void detach();
  LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT defaultHandling(UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
  WNDPROC controlClassProcedure_ = nullptr;  // a control's own, while it is subclassed
  bool whole_ = false;
};

// The second step of every factory: builds the windows of a freshly made object.
template <class W>
std::unique_ptr<W> MakeWhole(std::unique_ptr<W> window) {
  Window& base = *window;
  if (!base.build()) return nullptr;
  base.whole_ = true;
  return window;
}

}  // namespace vandrel::ui
