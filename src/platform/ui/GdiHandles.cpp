#include "platform/ui/GdiHandles.h"

#include "platform/win32/DebugTrace.h"

namespace vandrel::ui {

UniqueBrush SolidBrush(COLORREF colour) {
  UniqueBrush brush(CreateSolidBrush(colour));
  if (!brush) win32::traceFailure(L"CreateSolidBrush", GetLastError());
  return brush;
}

}  // namespace vandrel::ui
