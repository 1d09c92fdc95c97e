#include "platform/ui/HoverHint.h"

#include <commctrl.h>

#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::ui {

std::unique_ptr<HoverHint> HoverHint::Create(HWND tool, const std::string& text) {
  std::unique_ptr<HoverHint> hint(new HoverHint());
  if (!hint->build(tool, text)) return nullptr;
  return hint;
}

bool HoverHint::build(HWND tool, const std::string& text) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  if (!InitCommonControlsEx(&controls)) win32::traceFailure(L"InitCommonControlsEx", GetLastError());
  tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, tool, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
  if (!tip_) {
    win32::traceFailure(L"CreateWindowExW", GetLastError());
    return false;
  }
  // The tooltip watches the tool's mouse messages itself (TTF_SUBCLASS) and copies the text.
  std::wstring wideText = win32::toUtf16(text);
  TTTOOLINFOW info{};
  info.cbSize = sizeof info;
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = GetParent(tool);
  info.uId = reinterpret_cast<UINT_PTR>(tool);
  info.lpszText = wideText.data();
  if (!SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info))) {
    win32::traceFailure(L"TTM_ADDTOOLW", GetLastError());
    return false;
  }
  return true;
}

HoverHint::~HoverHint() {
  if (tip_ && !DestroyWindow(tip_)) win32::traceFailure(L"DestroyWindow", GetLastError());
}

}  // namespace vandrel::ui
