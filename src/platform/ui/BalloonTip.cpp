#include "platform/ui/BalloonTip.h"

#include "platform/ui/TooltipControl.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::ui {

std::unique_ptr<BalloonTip> BalloonTip::Create(HWND owner) {
  std::unique_ptr<BalloonTip> tip(new BalloonTip());
  if (!tip->build(owner)) return nullptr;
  return tip;
}

bool BalloonTip::build(HWND owner) {
  tip_ = CreateTooltipControl(owner, TTS_BALLOON);
  if (!tip_) return false;
  tool_.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  tool_.hwnd = owner;
  tool_.uId = 1;
  tool_.lpszText = const_cast<wchar_t*>(L"");
  return AddTooltipTool(tip_, tool_);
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
