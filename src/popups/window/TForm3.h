#pragma once
// The launch popup: a 34 x 34 square (at 96 dpi) at the top right of the primary display that confirms
// what was just opened with one 32 x 32 picture, and hides itself after 2 seconds (5 in the import mode).
// Screen readers hear it once as it shows, an alert that says in words what the picture shows.

#include <memory>
#include <string>

#include "platform/ui/AccessibleSource.h"
#include "platform/ui/GdiHandles.h"
#include "platform/ui/PaintedWindow.h"
#include "platform/ui/Palette.h"
#include "platform/ui/PaletteBrush.h"
#include "platform/ui/Timer.h"
#include "popups/PopupLayout.h"

namespace vandrel {

enum class StoredPicture { HTMLIco, GoogleIco, YahooIco, NewIco };

// How long a showing stays.
struct PopupDisplayTimes {
  UINT shortMs = 2000;  // mode 0: what the input line opened or searched
  UINT longMs = 5000;   // other modes: shortcuts imported from a command file
};

class TForm3 : public ui::PaintedWindow, public ui::AccessibleSource {
 public:
  // Nothing when the window or one of its stored pictures cannot be made.
  static std::unique_ptr<TForm3> Create(HWND owner, PopupDisplayTimes times = {});

  // A showing in two steps: the picture of Image1 (a stored one or a target's icon), then Show with the
  // mode.
  // A stored picture; its transparent parts show the popup's background.
  void SetStoredPicture(StoredPicture picture);
  // The target's associated icon drawn at (0, 0) on a fresh white square picture (white alone when
  // the shell has no icon for it).
  void DrawIconOf(const std::string& path);
  // Shown always on top without taking the focus. When it is already visible only the picture changes:
  // the running timer is neither restarted nor re-timed.
  void Show(int mode);

  // Draws the popup as it appears (also for WM_PRINTCLIENT).
  void Paint(HDC dc) override;
  const PopupLayout& layout() const { return layout_; }

  AccessibleItem accessibleSelf() const override {
    return {.name = announcement_, .role = AccessibleRole::Alert};
  }

 protected:
  bool build() override;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  TForm3(HWND owner, PopupDisplayTimes times);
  void FormShow();
  void Timer1Timer();
  void ReplaceImage1(ui::Colour background, HICON icon);
  // Sizes and stored pictures for the display's scale; the next picture is drawn at that size.
  bool ApplyScale(DisplayScale scale);

  HWND owner_;
  PopupDisplayTimes times_;
  PopupLayout layout_ = PopupLayoutAt(DisplayScale());
  ui::UniqueIcon HTMLIco_, GoogleIco_, YahooIco_, NewIco_;
  ui::UniqueBitmap Image1_;
  int Image1Tag_ = 0;
  std::string announcement_;
  ui::PaletteBrush background_{ui::palette::WindowBackground}, outline_{ui::palette::Outline};
  ui::Timer Timer1_;
};

}  // namespace vandrel
