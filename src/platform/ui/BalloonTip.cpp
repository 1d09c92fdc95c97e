#include "platform/ui/BalloonTip.h"

#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::ui {

std::unique_ptr<BalloonTip> BalloonTip::Create(HWND owner) {
  std::unique_ptr<BalloonTip> tip(new BalloonTip());
  if (!tip->build(owner)) return nullptr;
  return tip;
}

bool BalloonTip::build(HWND owner) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  if (!InitCommonControlsEx(&controls)) win32::traceFailure(L"InitCommonControlsEx", GetLastError());
  tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_BALLOON | TTS_ALWAYSTIP,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
  if (!tip_) {
    win32::traceFailure(L"CreateWindowExW", GetLastError());
    return false;
  }
  tool_.cbSize = sizeof tool_;
  tool_.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  tool_.hwnd = owner;
  tool_.uId = 1;
  tool_.lpszText = const_cast<wchar_t*>(L"");
  if (!SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool_))) {
    win32::traceFailure(L"TTM_ADDTOOLW", GetLastError());
    return false;
  }
  return true;
}

BalloonTip::~BalloonTip() {
  if (tip_ && !DestroyWindow(tip_)) win32::traceFailure(L"DestroyWindow", GetLastError());
}

void BalloonTip::show(POINT clientPoint, const std::string& title, const std::string& text) {
  std::wstring wideText = win32::toUtf16(text);
  tool_.lpszText = wideText.data();
  SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool_));
  SendMessageW(tip_, TTM_SETTITLEW, TTI_INFO, reinterpret_cast<LPARAM>(win32::toUtf16(title).c_str()));
  ClientToScreen(tool_.hwnd, &clientPoint);
  SendMessageW(tip_, TTM_TRACKPOSITION, 0, MAKELPARAM(clientPoint.x, clientPoint.y));
  SendMessageW(tip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool_));
  tool_.lpszText = const_cast<wchar_t*>(L"");
}

void BalloonTip::hide() { SendMessageW(tip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool_)); }

bool BalloonTip::showing() const { return IsWindowVisible(tip_) != FALSE; }

}  // namespace vandrel::ui
