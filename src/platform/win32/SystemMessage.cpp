#include "platform/win32/SystemMessage.h"

#include <windows.h>

#include <cwctype>
#include <iterator>

#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

std::string systemMessage(unsigned long errorCode) {
  wchar_t text[1024];
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                errorCode, 0, text, static_cast<DWORD>(std::size(text)), nullptr);
  while (length > 0 && (text[length - 1] == L'.' || iswspace(text[length - 1]))) --length;
  if (length == 0) return "System error " + std::to_string(errorCode);
  return toUtf8(std::wstring_view(text, length));
}

}  // namespace vandrel::win32
