#pragma once
// The primary display's work area (the screen less the taskbar), which the bar and the manager panel
// are docked to, and the messages that say it may have moved.

#include <windows.h>

namespace vandrel::ui {

RECT PrimaryWorkArea();
// WM_SETTINGCHANGE for SPI_SETWORKAREA (taskbar moved or resized) or WM_DISPLAYCHANGE (resolution).
bool IsWorkAreaChange(UINT message, WPARAM wParam);

}  // namespace vandrel::ui
