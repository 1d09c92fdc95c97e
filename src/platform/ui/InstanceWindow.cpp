#include "platform/ui/InstanceWindow.h"

#include <string_view>

#include "commandbar/HandOver.h"
#include "platform/win32/SingleInstance.h"

namespace vandrel::ui {

InstanceWindow::InstanceWindow(const std::wstring& identity, Receiver receiver)
    : receiver_(std::move(receiver)) {
  create({.className = win32::kInstanceWindowClass,
          .title = identity.c_str(),
          .style = 0,
          .parent = HWND_MESSAGE});
}

LRESULT InstanceWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_COPYDATA) return Window::handleMessage(message, wParam, lParam);
  const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
  std::string_view bytes(static_cast<const char*>(data->lpData), data->lpData ? data->cbData : 0);
  std::optional<std::vector<std::string>> arguments = DecodeHandOver(data->dwData, bytes);
  if (!arguments) return FALSE;
  receiver_(*arguments);
  return TRUE;
}

}  // namespace vandrel::ui
