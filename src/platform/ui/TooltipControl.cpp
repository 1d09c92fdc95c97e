#include "platform/ui/TooltipControl.h"

#include "platform/win32/DebugTrace.h"

namespace vandrel::ui {

HWND CreateTooltipControl(HWND owner, DWORD style) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  if (!InitCommonControlsEx(&controls)) win32::traceFailure(L"InitCommonControlsEx", GetLastError());
  HWND tip = CreateWindowExW(
      WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP | style, CW_USEDEFAULT,
      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!tip) win32::traceFailure(L"CreateWindowExW", GetLastError());
  return tip;
}

bool AddTooltipTool(HWND tip, TTTOOLINFOW& tool) {
  tool.cbSize = sizeof tool;
  if (SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool))) return true;
  win32::traceFailure(L"TTM_ADDTOOLW", GetLastError());
  return false;
}

}  // namespace vandrel::ui
