#include "platform/ui/WorkArea.h"

namespace vandrel::ui {

RECT PrimaryWorkArea() {
  RECT area{};
  if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0))
    area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return area;
}

bool IsWorkAreaChange(UINT message, WPARAM wParam) {
  return message == WM_DISPLAYCHANGE || (message == WM_SETTINGCHANGE && wParam == SPI_SETWORKAREA);
}

}  // namespace vandrel::ui
