#include "platform/win32/Win32Drives.h"

#include <windows.h>

#include "platform/win32/ErrorModeGuard.h"

namespace vandrel::win32 {

bool Win32Drives::hasMedium(char letter) {
  const wchar_t root[] = {static_cast<wchar_t>(letter), L':', L'\\', L'\0'};
  ErrorModeGuard noDiskDialog(SEM_FAILCRITICALERRORS);
  ULARGE_INTEGER totalBytes;
  return GetDiskFreeSpaceExW(root, nullptr, &totalBytes, nullptr) != 0;
}

}  // namespace vandrel::win32
