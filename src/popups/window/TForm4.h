#pragma once
// The about box: a borderless 500 x 400 window that fades in at the centre of the screen and fades out
// again when clicked.

#include <memory>

#include "platform/ui/GdiHandles.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Window.h"

namespace vandrel {

class TForm4 : public ui::Window {
 public:
  static constexpr int Width = 500;
  static constexpr int Height = 400;
  static constexpr UINT FadeTickMs = 10;
  static constexpr int FadeStep = 5;
  enum class Fade { Idle = 0, Out = 1, In = 2 };  // the tag of Timer1

  // Nothing when the window cannot be made.
  static std::unique_ptr<TForm4> Create(HWND owner);

  // Makes the box visible without waiting for it; FormShow runs when it was hidden.
  void Show();
  void Image1Click();

  Fade fade() const { return Timer1Tag_; }

 protected:
  bool build() override;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  explicit TForm4(HWND owner);
  void FormShow();
  void Timer1Timer();
  void SetAlpha(BYTE alpha);

  HWND owner_;
  BYTE alpha_ = 0;
  bool placed_ = false;
  Fade Timer1Tag_ = Fade::Idle;
  ui::UniqueBrush background_;
  // Runs only while fading: an idle tick would do nothing.
  ui::Timer Timer1_;
};

}  // namespace vandrel
