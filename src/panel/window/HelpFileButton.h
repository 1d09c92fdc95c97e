#pragma once
// The help page's picture button JvImage1: a 152 x 32 picture centred on #424242, the hovered picture
// while the mouse is over it and not pressed.

#include <functional>
#include <memory>

#include "platform/ui/GdiHandles.h"
#include "platform/ui/PaintedButton.h"

namespace vandrel {

class HelpFileButton : public ui::PaintedButton {
 public:
  static std::unique_ptr<HelpFileButton> Create(HWND parent, RECT bounds, std::function<void()> onClick);

  void click() override;
  bool showsHoverPicture() const { return hovered_ && !pressed_; }

 protected:
  bool build() override;
  void Paint(HDC dc) override;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  HelpFileButton(HWND parent, RECT bounds, std::function<void()> onClick)
      : parent_(parent), bounds_(bounds), onClick_(std::move(onClick)) {}
  void setHovered(bool hovered);

  HWND parent_;
  RECT bounds_;
  std::function<void()> onClick_;
  ui::UniqueBitmap picture_, hoverPicture_;
  ui::UniqueBrush background_;
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace vandrel
