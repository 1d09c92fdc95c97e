#include "platform/ui/DroppedFiles.h"

#include <shellapi.h>

#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::ui {

std::string FirstDroppedFile(HDROP drop) {
  std::wstring path;
  // Asked for its length first, so that no path is cut.
  if (UINT length = DragQueryFileW(drop, 0, nullptr, 0); length > 0) {
    path.resize(length + 1);
    UINT copied = DragQueryFileW(drop, 0, path.data(), length + 1);
    if (copied == 0) win32::traceFailure(L"DragQueryFileW", GetLastError());
    path.resize(copied);
  }
  DragFinish(drop);
  return win32::toUtf8(path);
}

}  // namespace vandrel::ui
