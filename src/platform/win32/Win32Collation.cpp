#include "platform/win32/Win32Collation.h"

#include <windows.h>

#include "platform/Error.h"
#include "platform/win32/SystemMessage.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

int Win32Collation::compareIgnoreCase(std::string_view a, std::string_view b) {
  const std::wstring wideA = toUtf16(a);
  const std::wstring wideB = toUtf16(b);
  const int result =
      CompareStringEx(LOCALE_NAME_USER_DEFAULT, NORM_IGNORECASE, wideA.data(), static_cast<int>(wideA.size()),
                      wideB.data(), static_cast<int>(wideB.size()), nullptr, nullptr, 0);
  if (result == 0) throw Error("Cannot compare texts. " + systemMessage(GetLastError()));
  return result - CSTR_EQUAL;
}

}  // namespace vandrel::win32
