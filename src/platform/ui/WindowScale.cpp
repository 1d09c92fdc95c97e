#include "platform/ui/WindowScale.h"

#include "platform/win32/DebugTrace.h"

namespace vandrel::ui {

namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

GetDpiForWindowFunction LookUpGetDpiForWindow() {
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  FARPROC function = user32 ? GetProcAddress(user32, "GetDpiForWindow") : nullptr;
  return reinterpret_cast<GetDpiForWindowFunction>(reinterpret_cast<void*>(function));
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
  static const GetDpiForWindowFunction getDpiForWindow = LookUpGetDpiForWindow();
  if (getDpiForWindow) {
    if (UINT dpi = getDpiForWindow(window)) return DisplayScale(static_cast<int>(dpi));
    win32::traceFailure(L"GetDpiForWindow", GetLastError());  // the screen's dpi is used instead
  }
  return DisplayScale(ScreenDpi(window));
}

DisplayScale ScaleOfDpiChange(WPARAM wParam) { return DisplayScale(LOWORD(wParam)); }

}  // namespace vandrel::ui
