#include "platform/ui/BalloonTip.h"

#include "platform/Error.h"
#include "platform/win32/Utf16.h"

namespace vandrel::ui {

BalloonTip::BalloonTip(HWND owner) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_BALLOON | TTS_ALWAYSTIP,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
  if (!tip_) throw Error("Cannot create the balloon tip");
  tool_.cbSize = sizeof tool_;
  tool_.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  tool_.hwnd = owner;
  tool_.uId = 1;
  tool_.lpszText = const_cast<wchar_t*>(L"");
  SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool_));
}

BalloonTip::~BalloonTip() { DestroyWindow(tip_); }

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
