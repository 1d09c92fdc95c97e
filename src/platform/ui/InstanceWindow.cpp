#include "platform/ui/InstanceWindow.h"

#include <string_view>

#include "platform/HandOverMessage.h"
#include "platform/win32/SingleInstance.h"

namespace vandrel::ui {

std::unique_ptr<InstanceWindow> InstanceWindow::Create(const std::wstring& identity, Receiver receiver) {
  return MakeWhole(std::unique_ptr<InstanceWindow>(new InstanceWindow(identity, std::move(receiver))));
}

InstanceWindow::InstanceWindow(const std::wstring& identity, Receiver receiver)
    : identity_(identity), receiver_(std::move(receiver)) {}

bool InstanceWindow::build() {
  return createWindow({.className = win32::kInstanceWindowClass,
                       .title = identity_.c_str(),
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
