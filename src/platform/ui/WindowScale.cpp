#include "platform/ui/WindowScale.h"

#include "platform/win32/DebugTrace.h"

namespace vandrel::ui {

namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);

// A function of user32 that older Windows lack: null there.
template <typename Function>
Function LookUpUser32(const char* name) {
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  FARPROC function = user32 ? GetProcAddress(user32, name) : nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(function));
}

int ScreenDpi(HWND window) {
  HDC dc = GetDC(window);
  if (!dc) {  // the display is taken for 96 dpi
    win32::traceFailure(L"GetDC", GetLastError());
    return DisplayScale::BaseDpi;
  }
  int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(window, dc);
  return dpi;
}

}  // namespace

DisplayScale WindowScale(HWND window) {
  static const auto getDpiForWindow = LookUpUser32<GetDpiForWindowFunction>("GetDpiForWindow");
  if (getDpiForWindow) {
    if (UINT dpi = getDpiForWindow(window)) return DisplayScale(static_cast<int>(dpi));
    win32::traceFailure(L"GetDpiForWindow", GetLastError());  // the screen's dpi is used instead
  }
  return DisplayScale(ScreenDpi(window));
}

int VerticalScrollBarWidth(HWND window) {
  static const auto getSystemMetricsForDpi =
      LookUpUser32<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
  if (getSystemMetricsForDpi)
    return getSystemMetricsForDpi(SM_CXVSCROLL, static_cast<UINT>(WindowScale(window).dpi()));
  return GetSystemMetrics(SM_CXVSCROLL);
}

DisplayScale ScaleOfDpiChange(WPARAM wParam) { return DisplayScale(LOWORD(wParam)); }

}  // namespace vandrel::ui
