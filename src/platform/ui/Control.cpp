#include "platform/ui/Control.h"

#include "platform/win32/Utf16.h"

namespace vandrel::ui {

Control::Control(std::optional<Colours> colours) : colours_(colours) {}

bool Control::createChild(const ChildCreation& creation) {
  if (colours_) {
    background_.emplace(colours_->background);
    if (!background_->get()) return false;
  }
  std::wstring caption = win32::toUtf16(creation.caption);
  if (!createControl({.className = creation.className,
                      .title = caption.c_str(),
                      .style = WS_CHILD | WS_VISIBLE | creation.style,
                      .exStyle = creation.exStyle,
                      .bounds = creation.bounds,
                      .parent = creation.parent}))
    return false;
  if (creation.font) setFont(creation.font);
  return true;
}

void Control::setTextColour(Colour text) {
  if (!colours_ || colours_->text == text) return;
  colours_->text = text;
  InvalidateRect(hwnd(), nullptr, TRUE);
}

std::optional<LRESULT> Control::reflectedMessage(UINT message, WPARAM wParam, LPARAM) {
  if (!colours_ || message < WM_CTLCOLORMSGBOX || message > WM_CTLCOLORSTATIC) return std::nullopt;
  auto dc = reinterpret_cast<HDC>(wParam);
  SetTextColor(dc, colours_->text.rgb());
  SetBkColor(dc, colours_->background.rgb());
  return reinterpret_cast<LRESULT>(background_->get());
}

}  // namespace vandrel::ui
