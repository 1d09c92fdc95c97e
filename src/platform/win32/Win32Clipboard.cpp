#include "platform/win32/Win32Clipboard.h"

#include <windows.h>

#include <algorithm>
#include <string_view>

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

// Keeps a global memory block locked while it is read.
class LockedMemory {
 public:
  explicit LockedMemory(HANDLE memory) : memory_(memory), data_(GlobalLock(memory)) {
    if (!data_) traceFailure(L"GlobalLock", GetLastError());
  }
  ~LockedMemory() {
    if (!data_) return;
    // A zero with no error code means the lock count went to zero, as it should.
    SetLastError(NO_ERROR);
    if (!GlobalUnlock(memory_) && GetLastError() != NO_ERROR) traceFailure(L"GlobalUnlock", GetLastError());
  }
  LockedMemory(const LockedMemory&) = delete;
  LockedMemory& operator=(const LockedMemory&) = delete;
  const void* data() const { return data_; }

 private:
  HANDLE memory_;
  void* data_;
};

}  // namespace

ClipboardText Win32Clipboard::text(std::size_t maxUnits) {
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT)) return {};
  OpenedClipboard clipboard;
  if (!clipboard.open()) return {};
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (!data) {
    traceFailure(L"GetClipboardData", GetLastError());
    return {};
  }
  LockedMemory locked(data);
  if (!locked.data()) return {};
  const auto* text = static_cast<const wchar_t*>(locked.data());
  const SIZE_T size = GlobalSize(data);
  if (size == 0) {
    traceFailure(L"GlobalSize", GetLastError());
    return {};
  }
  // The handle's size bounds the text, whether or not its owner ended it with a zero; only one unit
  // past the limit is looked at, so a text of many megabytes is neither scanned nor converted.
  const std::size_t scanned = std::min(size / sizeof(wchar_t), maxUnits + 1);
  const std::size_t length = std::wstring_view(text, scanned).find(L'\0');
  if (length == std::wstring_view::npos && scanned > maxUnits) return {ClipboardText::Kind::TooLarge, {}};
  return {ClipboardText::Kind::Text, toUtf8(std::wstring_view(text, std::min(length, scanned)))};
}

}  // namespace vandrel::win32
