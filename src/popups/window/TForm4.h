#pragma once
// The about box: a borderless 500 x 400 picture of the product (at 96 dpi) that fades in at the centre of
// the screen, with a link to the product's web page and "Check for updates...", and fades out again when
// clicked. It never takes the focus; screen readers hear it once as it shows, a dialog named after the
// product and its version.

#include <functional>
#include <memory>

#include "platform/ports/Registry.h"
#include "platform/ui/AccessibleSource.h"
#include "platform/ui/GdiHandles.h"
#include "platform/ui/LabelButton.h"
#include "platform/ui/PaintedWindow.h"
#include "platform/ui/Shell.h"
#include "platform/ui/Timer.h"
#include "popups/FadeState.h"
#include "popups/PopupLayout.h"

namespace vandrel {

struct AboutServices {
  ui::Shell& shell;
  Registry& registry;  // the web site's host, read at each showing
  // The program's update check: `whenTold` runs once its boxes are closed.
  std::function<void(std::function<void()> whenTold)> updateCheck;
};

class TForm4 : public ui::PaintedWindow, public ui::AccessibleSource {
 public:
  static constexpr UINT FadeTickMs = 10;
  using Fade = FadeState::Fade;  // the tag of Timer1

  // Nothing when the window cannot be made.
  static std::unique_ptr<TForm4> Create(HWND owner, AboutServices services);

  // Makes the box visible without waiting for it; FormShow runs when it was hidden.
  void Show();
  void Image1Click();
  void Label2Click();
  void Label4Click();

  Fade fade() const { return Timer1Tag_.fade(); }
  const AboutLayout& layout() const { return layout_; }

  AccessibleItem accessibleSelf() const override {
    return {.name = "About Vandrel, version 1.001", .role = AccessibleRole::Dialog};
  }

 protected:
  bool build() override;
  void Paint(HDC dc) override;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  TForm4(HWND owner, AboutServices services);
  void FormShow();
  void Timer1Timer();
  void applyAlpha();
  void drawImage1(HDC dc);
  // Size, fonts, emblem and labels for the display's scale.
  void ApplyScale(DisplayScale scale);
  // Label2 is as large as its text in the link font.
  void PlaceLabel2();

  HWND owner_;
  AboutLayout layout_ = AboutLayoutAt(DisplayScale());
  AboutServices services_;
  bool placed_ = false;
  FadeState Timer1Tag_;
  ui::UniqueFont font_, linkFont_, nameFont_, versionFont_;
  ui::UniqueIcon emblem_;
  std::unique_ptr<ui::LabelButton> Label2_, Label4_;
  // Runs only while fading: an idle tick would do nothing.
  ui::Timer Timer1_;
};

}  // namespace vandrel
