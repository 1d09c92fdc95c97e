#include "platform/ui/TabNavigation.h"

namespace vandrel::ui {

bool MoveFocusOnTab(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
  HWND focus = GetFocus();
  HWND root = focus ? GetAncestor(focus, GA_ROOT) : nullptr;
  if (!root || !(GetWindowLongW(root, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)) return false;
  const bool backwards = GetKeyState(VK_SHIFT) < 0;
  HWND next = GetNextDlgTabItem(root, focus, backwards);
  if (next && next != focus) SetFocus(next);
  return true;
}

}  // namespace vandrel::ui
