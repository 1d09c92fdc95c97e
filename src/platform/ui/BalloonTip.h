#pragma once
// A balloon tip anchored on a point of its owner window: a tracked tooltip with a title and the
// information icon, which stays until it is hidden.

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>

namespace vandrel::ui {

class BalloonTip {
 public:
  // Nothing when the tip cannot be made.
  static std::unique_ptr<BalloonTip> Create(HWND owner);
  BalloonTip(const BalloonTip&) = delete;
  BalloonTip& operator=(const BalloonTip&) = delete;
  ~BalloonTip();

  // The stem points at `clientPoint` of the owner's client area.
  void show(POINT clientPoint, const std::string& title, const std::string& text);
  void hide();
  bool showing() const;
  HWND hwnd() const { return tip_; }

 private:
  BalloonTip() = default;
  bool build(HWND owner);
  TTTOOLINFOW tool_{};
  HWND tip_ = nullptr;
};

}  // namespace vandrel::ui
