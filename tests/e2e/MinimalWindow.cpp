// The yardstick of the start-up benchmark: the least a Win32 program does to show one window and take
// a global hot key, so that Vandel.exe's start-up is measured against Wine's own cost of starting a
// program. Same signals as the bar: a top-level window titled "Vandrel 1.001" and Ctrl+Alt+R, which
// grows the window to 17 pixels.
#include <windows.h>

namespace {

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HOTKEY:
      SetWindowPos(window, nullptr, 0, 0, GetSystemMetrics(SM_CXSCREEN), 17, SWP_NOMOVE | SWP_NOZORDER);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH));
  windowClass.lpszClassName = L"MinimalWindow";
  RegisterClassW(&windowClass);
  HWND window =
      CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"Vandrel 1.001", WS_POPUP,
                      0, 0, GetSystemMetrics(SM_CXSCREEN), 1, nullptr, nullptr, instance, nullptr);
  if (!window || !RegisterHotKey(window, 1, MOD_CONTROL | MOD_ALT, 'R')) return 1;
  ShowWindow(window, SW_SHOW);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
