#include "platform/ui/KeyboardProxy.h"

namespace vandrel::ui {

std::unique_ptr<KeyboardProxy> KeyboardProxy::Create(const KeyboardProxyArgs& args) {
  return MakeWhole(std::unique_ptr<KeyboardProxy>(new KeyboardProxy(args)));
}

bool KeyboardProxy::build() {
  return createChild(
      {.className = L"EDIT", .parent = args_.parent, .bounds = args_.bounds, .style = WS_TABSTOP});
}

bool KeyboardProxy::doAccessibleAction(std::optional<int> item) {
  if (item || !args_.onEnter) return false;
  args_.onEnter(*this);
  return true;
}

LRESULT KeyboardProxy::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      if (args_.onFocusChange) args_.onFocusChange(*this, message == WM_SETFOCUS);
      break;
    case WM_GETDLGCODE: {
      // Where a dialog loop drives the keys (IsDialogMessage), Enter must still reach the stand-in.
      auto* key = reinterpret_cast<const MSG*>(lParam);
      LRESULT code = Control::handleMessage(message, wParam, lParam);
      return key && key->wParam == VK_RETURN ? code | DLGC_WANTMESSAGE : code;
    }
    case WM_CHAR:
      if (wParam == VK_RETURN) {
        if (args_.onEnter) args_.onEnter(*this);
        return 0;  // the edit box has no use for it but a beep
      }
      break;
    default:
      break;
  }
  return Control::handleMessage(message, wParam, lParam);
}

}  // namespace vandrel::ui
