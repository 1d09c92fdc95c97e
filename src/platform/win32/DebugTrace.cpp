#include "platform/win32/DebugTrace.h"

#include <windows.h>

#include <string>

#include "platform/win32/SystemMessage.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

void traceFailure(std::wstring_view what, unsigned long error) {
  std::wstring line = L"Vandel: ";
  line += what;
  line += L" failed: ";
  line += toUtf16(systemMessage(error));
  line += L"\n";
  OutputDebugStringW(line.c_str());
}

bool traced(bool succeeded, std::wstring_view what) {
  if (!succeeded) traceFailure(what, GetLastError());
  return succeeded;
}

}  // namespace vandrel::win32
