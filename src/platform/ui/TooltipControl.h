#pragma once
// The steps every tooltip control of the program shares: making the window and adding its tool, each
// failure traced.

#include <windows.h>
#include <commctrl.h>

namespace vandrel::ui {

// A tooltip window owned by `owner` with TTS_NOPREFIX | TTS_ALWAYSTIP and `style`; null when it cannot be
// made.
HWND CreateTooltipControl(HWND owner, DWORD style);
bool AddTooltipTool(HWND tip, TTTOOLINFOW& tool);

}  // namespace vandrel::ui
