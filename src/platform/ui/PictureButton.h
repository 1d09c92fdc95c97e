#pragma once
// A picture that acts as a button: an icon drawn at its top left on its background colour, and a click
// when the mouse goes down and up again on it, with an optional hint shown as the system's tooltip.

#include <string>

#include "platform/ui/GdiHandles.h"
#include "platform/ui/Handler.h"
#include "platform/ui/HoverHint.h"
#include "platform/ui/PaintedButton.h"
#include "platform/ui/PaletteBrush.h"

namespace vandrel::ui {

class PictureButton;

struct PictureButtonArgs {
  HWND parent;
  RECT bounds;
  HICON picture = nullptr;  // the caller's, kept alive while the button shows it; null: background only
  int pictureSize = 16;     // drawn at this width and height
  Colour background;
  const wchar_t* cursor = IDC_ARROW;
  Handler<void(PictureButton&)> onClick = {};
  std::string hint = {};  // empty: no tooltip
  std::string name = {};  // what screen readers call it; empty: its hint
};

class PictureButton : public PaintedButton {
 public:
  static std::unique_ptr<PictureButton> Create(const PictureButtonArgs& args);

  void setPicture(HICON picture);
  // Another picture drawn at another size: the same picture for a display of another scale.
  void setPicture(HICON picture, int pictureSize);
  void click() override;

  AccessibleItem accessibleSelf() const override;

 protected:
  bool build() override;
  void Paint(HDC dc) override;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  explicit PictureButton(const PictureButtonArgs& args) : args_(args), background_(args.background) {}
  PictureButtonArgs args_;
  PaletteBrush background_;
  std::unique_ptr<HoverHint> hint_;
};

}  // namespace vandrel::ui
