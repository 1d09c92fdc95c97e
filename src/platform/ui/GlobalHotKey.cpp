#include "platform/ui/GlobalHotKey.h"

#include "platform/win32/DebugTrace.h"

namespace vandrel::ui {

bool GlobalHotKey::replace(UINT modifiers, UINT virtualKey) {
  remove();
  // Application hot key ids are 0x0000 to 0xBFFF.
  lastId_ = lastId_ % 0xBFFF + 1;
  if (!RegisterHotKey(owner_.hwnd(), lastId_, modifiers, virtualKey)) return false;
  id_ = lastId_;
  return true;
}

void GlobalHotKey::remove() {
  if (id_ != 0) win32::traced(UnregisterHotKey(owner_.hwnd(), id_), L"UnregisterHotKey");
  id_ = 0;
}

}  // namespace vandrel::ui
