#include "platform/ui/TextBox.h"

#include "platform/win32/Utf16.h"

namespace vandrel::ui {

// A short text in one message: its length is asked for only when it fills the first try.
std::wstring WindowText(HWND window) {
  constexpr int kFirstTry = 256;
  std::wstring text(kFirstTry, L'\0');
  int length = GetWindowTextW(window, text.data(), kFirstTry);
  if (length >= kFirstTry - 1) {
    text.resize(static_cast<size_t>(GetWindowTextLengthW(window)));
    length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1);
  }
  text.resize(static_cast<size_t>(length));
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
