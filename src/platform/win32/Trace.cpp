#include "platform/win32/Trace.h"

#include <windows.h>

#include <string>

#include "platform/win32/SystemMessage.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

void TraceFailure(const char* call) { TraceFailure(call, GetLastError()); }

void TraceFailure(const char* call, unsigned long errorCode) {
  std::string line = std::string("Vandrel: ") + call + " failed: " + systemMessage(errorCode) + "\n";
  OutputDebugStringW(toUtf16(line).c_str());
}

}  // namespace vandrel::win32
