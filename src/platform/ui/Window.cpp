#include "platform/ui/Window.h"

#include "platform/Error.h"
#include "platform/ui/ErrorReport.h"

namespace vandrel::ui {

Window::~Window() {
  if (hwnd_) DestroyWindow(hwnd_);
}

void Window::create(const WindowCreation& creation) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  if (!GetClassInfoExW(instance, creation.className, &windowClass)) {
    windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Window::procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = creation.className;
    if (!RegisterClassExW(&windowClass)) throw Error("Cannot register the window class");
  }
  const RECT& r = creation.bounds;
  if (!CreateWindowExW(creation.exStyle, creation.className, creation.title, creation.style, r.left, r.top, r.right - r.left,
                       r.bottom - r.top, creation.parent, nullptr, instance, this))
    throw Error("Cannot create a window");
}

LRESULT Window::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK Window::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* created = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    created->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  return RunReportingErrors([&] { return self->handleMessage(message, wParam, lParam); });
}

}  // namespace vandrel::ui
