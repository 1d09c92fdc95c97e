#include "platform/ui/HoverHint.h"

#include "platform/ui/TooltipControl.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::ui {

std::unique_ptr<HoverHint> HoverHint::Create(HWND tool, const std::string& text) {
  std::unique_ptr<HoverHint> hint(new HoverHint());
  if (!hint->build(tool, text)) return nullptr;
  return hint;
}

bool HoverHint::build(HWND tool, const std::string& text) {
  tip_ = CreateTooltipControl(tool, 0);
  if (!tip_) return false;
  // The tooltip watches the tool's mouse messages itself (TTF_SUBCLASS) and copies the text.
  std::wstring wideText = win32::toUtf16(text);
  TTTOOLINFOW info{};
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = GetParent(tool);
  info.uId = reinterpret_cast<UINT_PTR>(tool);
  info.lpszText = wideText.data();
  return AddTooltipTool(tip_, info);
}

HoverHint::~HoverHint() {
  if (tip_ && !DestroyWindow(tip_)) win32::traceFailure(L"DestroyWindow", GetLastError());
}

}  // namespace vandrel::ui
