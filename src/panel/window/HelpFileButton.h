#pragma once
// The help page's picture button JvImage1: a 152 x 32 picture (or its 150 % or 200 % rendering) centred
// on #424242, the hovered picture while the mouse is over it and not pressed.

#include <memory>

#include "platform/DisplayScale.h"
#include "platform/ui/GdiHandles.h"
#include "platform/ui/Handler.h"
#include "platform/ui/PaintedButton.h"
#include "platform/ui/Palette.h"
#include "platform/ui/PaletteBrush.h"

namespace vandrel {

class HelpFileButton;

struct HelpFileButtonArgs {
  HWND parent;
  RECT bounds;
  DisplayScale scale;  // the display's, whose rendering of the pictures is shown
  ui::Handler<void(HelpFileButton&)> onClick;
};

class HelpFileButton : public ui::PaintedButton {
 public:
  static std::unique_ptr<HelpFileButton> Create(HelpFileButtonArgs args);

  void click() override;
  bool showsHoverPicture() const { return hovered_ && !pressed_; }
  // The rendering of the pictures for a display of this scale; false, traced, when one cannot be loaded.
  bool setScale(DisplayScale scale);

  AccessibleItem accessibleSelf() const override { return PictureItem("Open the help file", true); }

 protected:
  bool build() override;
  void Paint(HDC dc) override;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  explicit HelpFileButton(HelpFileButtonArgs args)
      : parent_(args.parent), bounds_(args.bounds), scale_(args.scale), onClick_(std::move(args.onClick)) {}
  void setHovered(bool hovered);

  HWND parent_;
  RECT bounds_;
  DisplayScale scale_;
  ui::Handler<void(HelpFileButton&)> onClick_;
  ui::UniqueBitmap picture_, hoverPicture_;
  ui::PaletteBrush background_{ui::palette::Box};
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace vandrel
