#include "platform/ui/GdiHandles.h"

#include "platform/win32/Trace.h"

namespace vandrel::ui {

UniqueBrush SolidBrush(COLORREF colour) {
  UniqueBrush brush(CreateSolidBrush(colour));
  if (!brush) win32::TraceFailure("CreateSolidBrush");
  return brush;
}

}  // namespace vandrel::ui
