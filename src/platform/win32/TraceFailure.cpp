#include "platform/win32/TraceFailure.h"

#include <windows.h>

#include <string>

#include "platform/win32/SystemMessage.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

void TraceFailure(std::string_view what, unsigned long errorCode) {
  std::string line = "Vandel: " + std::string(what) + ": " + systemMessage(errorCode) + "\n";
  OutputDebugStringW(toUtf16(line).c_str());
}

}  // namespace vandrel::win32
