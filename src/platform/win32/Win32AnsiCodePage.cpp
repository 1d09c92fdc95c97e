#include "platform/win32/Win32AnsiCodePage.h"

#include <windows.h>

#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

std::string Win32AnsiCodePage::toUtf8(std::string_view ansi) { return win32::toUtf8(ansiToUtf16(ansi)); }

std::optional<std::string> Win32AnsiCodePage::fromUtf8(std::string_view utf8) {
  if (utf8.empty()) return std::string();
  const std::wstring wide = toUtf16(utf8);
  const int size = ConversionLength(wide.size());
  // No best fit: a character the code page lacks must not turn into a look-alike.
  BOOL lossy = FALSE;
  int length =
      WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr, 0, nullptr, &lossy);
  if (length == 0) {
    traceFailure(L"WideCharToMultiByte", GetLastError());
    return std::nullopt;
  }
  if (lossy) return std::nullopt;
  std::string ansi(static_cast<size_t>(length), '\0');
  if (WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, ansi.data(), length, nullptr,
                          &lossy) == 0) {
    traceFailure(L"WideCharToMultiByte", GetLastError());
    return std::nullopt;
  }
  return ansi;
}

}  // namespace vandrel::win32
