#include "platform/win32/Win32Clipboard.h"

#include <windows.h>

#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {
namespace {

// Closes the clipboard it opened, on every way out.
class OpenedClipboard {
 public:
  OpenedClipboard() : open_(traced(OpenClipboard(nullptr), L"OpenClipboard")) {}
  ~OpenedClipboard() {
    if (open_) traced(CloseClipboard(), L"CloseClipboard");
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  bool open() const { return open_; }

 private:
  bool open_;
};

}  // namespace

std::string Win32Clipboard::text() {
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT)) return {};
  OpenedClipboard clipboard;
  if (!clipboard.open()) return {};
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (!data) {
    traceFailure(L"GetClipboardData", GetLastError());
    return {};
  }
  const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
  if (!text) {
    traceFailure(L"GlobalLock", GetLastError());
    return {};
  }
  // The handle's size bounds the text, whether or not its owner ended it with a zero.
  const std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
  std::size_t length = 0;
  while (length < capacity && text[length] != L'\0') ++length;
  std::string utf8 = toUtf8(std::wstring_view(text, length));
  GlobalUnlock(data);
  return utf8;
}

}  // namespace vandrel::win32
