#include "platform/win32/Win32TextCase.h"

#include <windows.h>

namespace vandrel::win32 {

bool Win32TextCase::equalIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return CompareStringOrdinal(reinterpret_cast<const wchar_t*>(a.data()), static_cast<int>(a.size()),
                              reinterpret_cast<const wchar_t*>(b.data()), static_cast<int>(b.size()),
                              TRUE) == CSTR_EQUAL;
}

}  // namespace vandrel::win32
