#include "platform/win32/DebugTrace.h"

#include <windows.h>

#include <string>

#include "platform/win32/SystemMessage.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

void traceProblem(std::wstring_view what, std::string_view reason) {
  std::wstring line = L"Vandel: ";
  line += what;
  line += L" failed: ";
  line += toUtf16(reason);
  line += L"\n";
  OutputDebugStringW(line.c_str());
}

void traceFailure(std::wstring_view what, unsigned long error) { traceProblem(what, systemMessage(error)); }

bool traced(bool succeeded, std::wstring_view what) {
  if (!succeeded) traceFailure(what, GetLastError());
  return succeeded;
}

}  // namespace vandrel::win32
