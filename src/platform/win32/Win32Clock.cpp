#include "platform/win32/Win32Clock.h"

#include <windows.h>

namespace vandrel::win32 {

LocalTime Win32Clock::now() {
  SYSTEMTIME time;
  GetLocalTime(&time);
  return {time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond};
}

}  // namespace vandrel::win32
