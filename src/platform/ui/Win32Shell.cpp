#include "platform/ui/Win32Shell.h"

#include <shellapi.h>

#include "platform/win32/Utf16.h"

namespace vandrel::ui {

bool Win32Shell::execute(const Request& request) {
  std::wstring file = win32::toUtf16(request.file);
  std::wstring parameters = win32::toUtf16(request.parameters);
  HINSTANCE result = ShellExecuteW(request.owner, request.verb, file.c_str(),
                                   parameters.empty() ? nullptr : parameters.c_str(), nullptr, request.show);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace vandrel::ui
