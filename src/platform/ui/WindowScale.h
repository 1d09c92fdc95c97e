#pragma once
// The display scale of a window, for laying it out in DisplayScale terms.

#include <windows.h>

#include "platform/DisplayScale.h"

namespace vandrel::ui {

// The dots per inch of the display the window is on. GetDpiForWindow exists from Windows 10 1607 on
// and is looked up at run time; before it, the screen's, which is then the same for every display.
DisplayScale WindowScale(HWND window);

// The width of a vertical scroll bar on the window's display (GetSystemMetricsForDpi, looked up at run
// time like GetDpiForWindow).
int VerticalScrollBarWidth(HWND window);

// The new scale that WM_DPICHANGED carries in its wParam.
DisplayScale ScaleOfDpiChange(WPARAM wParam);

}  // namespace vandrel::ui
