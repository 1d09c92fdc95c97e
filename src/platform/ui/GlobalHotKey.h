#pragma once
// One system-wide hot key registration on a window at a time; each registration gets a fresh id, so a
// WM_HOTKEY of a replaced registration is never taken for the current one.

#include <windows.h>

#include "platform/ui/Window.h"

namespace vandrel::ui {

class GlobalHotKey {
 public:
  // `owner` gets the WM_HOTKEY messages; it may be created after this object.
  explicit GlobalHotKey(const Window& owner) : owner_(owner) {}
  GlobalHotKey(const GlobalHotKey&) = delete;
  GlobalHotKey& operator=(const GlobalHotKey&) = delete;
  ~GlobalHotKey() { remove(); }

  // Removes the current registration and registers MOD_* `modifiers` with `virtualKey`; false when the
  // system refuses (another program holds the combination), and then none is registered.
  bool replace(UINT modifiers, UINT virtualKey);
  void remove();
  // Whether a WM_HOTKEY's wParam is the current registration's.
  bool fired(WPARAM id) const { return id_ != 0 && static_cast<int>(id) == id_; }

 private:
  const Window& owner_;
  int id_ = 0;  // 0: nothing registered
  int lastId_ = 0;
};

}  // namespace vandrel::ui
