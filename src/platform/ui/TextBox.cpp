#include "platform/ui/TextBox.h"

#include "platform/win32/Utf16.h"

namespace vandrel::ui {

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)), L'\0');
  if (!text.empty())
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1)));
  return text;
}

std::wstring TextBox::text() const { return WindowText(hwnd()); }

std::string TextBox::utf8Text() const { return win32::toUtf8(text()); }

std::optional<LRESULT> TextBox::reflectedMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) {
    textChanged();
    return 0;
  }
  return Control::reflectedMessage(message, wParam, lParam);
}

}  // namespace vandrel::ui
