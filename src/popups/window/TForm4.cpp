#include "popups/window/TForm4.h"

#include "platform/ui/Palette.h"
#include "platform/win32/Trace.h"

namespace vandrel {

std::unique_ptr<TForm4> TForm4::Create(HWND owner) {
  return ui::MakeWhole(std::unique_ptr<TForm4>(new TForm4(owner)));
}

TForm4::TForm4(HWND owner)
    : owner_(owner), background_(CreateSolidBrush(ui::palette::Box)), Timer1_(*this, 1) {}

bool TForm4::build() {
  if (!createWindow({.className = L"TForm4",
                     .title = L"Vandrel 1.0",
                     .style = WS_POPUP,
                     .exStyle = WS_EX_LAYERED,
                     .bounds = {0, 0, Width, Height},
                     .parent = owner_}))
    return false;
  SetAlpha(0);
  return true;
}

void TForm4::SetAlpha(BYTE alpha) {
  alpha_ = alpha;
  if (!SetLayeredWindowAttributes(hwnd(), 0, alpha, LWA_ALPHA))
    win32::TraceFailure("SetLayeredWindowAttributes");
}

void TForm4::Show() {
  if (IsWindowVisible(hwnd())) return;
  if (!placed_) {
    SetWindowPos(hwnd(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - Width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - Height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    placed_ = true;
  }
  FormShow();
  ShowWindow(hwnd(), SW_SHOW);
}

void TForm4::FormShow() {
  Timer1Tag_ = Fade::In;
  Timer1_.start(FadeTickMs);
}

void TForm4::Image1Click() {
  Timer1Tag_ = Fade::Out;
  Timer1_.start(FadeTickMs);
}

void TForm4::Timer1Timer() {
  switch (Timer1Tag_) {
    case Fade::In:
      if (alpha_ == 255) {
        Timer1_.stop();
        Timer1Tag_ = Fade::Idle;
      } else {
        SetAlpha(static_cast<BYTE>(alpha_ + FadeStep));
      }
      break;
    case Fade::Out:
      if (alpha_ == 0) {
        Timer1_.stop();
        Timer1Tag_ = Fade::Idle;
        ShowWindow(hwnd(), SW_HIDE);
      } else {
        SetAlpha(static_cast<BYTE>(alpha_ - FadeStep));
      }
      break;
    case Fade::Idle:
      break;
  }
}

LRESULT TForm4::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(hwnd(), &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, background_.get());
      return 1;
    }
    case WM_CLOSE:  // hidden, never destroyed before the program ends
      Timer1_.stop();
      Timer1Tag_ = Fade::Idle;
      ShowWindow(hwnd(), SW_HIDE);
      return 0;
    case WM_TIMER:
      if (Timer1_.ticked(wParam)) Timer1Timer();
      return 0;
    case WM_LBUTTONUP:
      Image1Click();
      return 0;
    default:
      return Window::handleMessage(message, wParam, lParam);
  }
}

}  // namespace vandrel
