#pragma once
// The GDI objects and icons of the windows, each owned by the one handle template, and the scopes of
// drawing into a bitmap and of one WM_PAINT.

#include <windows.h>

#include "platform/win32/UniqueHandle.h"

namespace vandrel::ui {

using UniqueBrush = win32::GdiObject<HBRUSH>;
using UniqueFont = win32::Font;
using UniqueBitmap = win32::GdiObject<HBITMAP>;

struct IconTraits {
  using Value = HICON;
  static Value invalid() noexcept { return nullptr; }
  static void close(Value icon) noexcept { DestroyIcon(icon); }
};
using UniqueIcon = win32::UniqueHandle<IconTraits>;

// Empty, with the failure traced, when the system has no room for it.
UniqueBrush SolidBrush(COLORREF colour);

// A device context made for drawing into a bitmap, with the bitmap selected for its lifetime.
class BitmapCanvas {
 public:
  explicit BitmapCanvas(HBITMAP bitmap)
      : dc_(CreateCompatibleDC(nullptr)), previous_(SelectObject(dc_, bitmap)) {}
  BitmapCanvas(const BitmapCanvas&) = delete;
  BitmapCanvas& operator=(const BitmapCanvas&) = delete;
  ~BitmapCanvas() {
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// BeginPaint/EndPaint for one WM_PAINT.
class PaintScope {
 public:
  explicit PaintScope(HWND window) : window_(window) { BeginPaint(window_, &paint_); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  ~PaintScope() { EndPaint(window_, &paint_); }
  HDC dc() const { return paint_.hdc; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
};

}  // namespace vandrel::ui
