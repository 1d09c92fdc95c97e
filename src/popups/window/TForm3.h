#pragma once
// The launch popup: a 34 x 34 square (at 96 dpi) at the top right of the primary display that confirms
// what was just opened with one 32 x 32 picture, and hides itself after 2 seconds (5 in the import mode).

#include <memory>
#include <string>

#include "platform/ui/GdiHandles.h"
#include "platform/ui/PaintedWindow.h"
#include "platform/ui/Timer.h"
#include "popups/PopupLayout.h"

namespace vandrel {

enum class StoredPicture { HTMLIco, GoogleIco, YahooIco, NewIco };

class TForm3 : public ui::PaintedWindow {
 public:
  static constexpr UINT ShortDisplayMs = 2000;  // mode 0: what the input line opened or searched
  static constexpr UINT LongDisplayMs = 5000;   // other modes: shortcuts imported from a command file

  // Nothing when the window or one of its stored pictures cannot be made.
  static std::unique_ptr<TForm3> Create(HWND owner);

  // A showing in three steps: the picture of Image1, then Show with the mode.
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

 protected:
  bool build() override;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  explicit TForm3(HWND owner);
  void FormShow();
  void Timer1Timer();
  void ReplaceImage1(COLORREF background, HICON icon);
  // Sizes and stored pictures for the display's scale; the next picture is drawn at that size.
  bool ApplyScale(DisplayScale scale);

  HWND owner_;
  PopupLayout layout_ = PopupLayoutAt(DisplayScale());
  ui::UniqueIcon HTMLIco_, GoogleIco_, YahooIco_, NewIco_;
  ui::UniqueBitmap Image1_;
  int Image1Tag_ = 0;
  ui::UniqueBrush background_;
  ui::Timer Timer1_;
};

}  // namespace vandrel
