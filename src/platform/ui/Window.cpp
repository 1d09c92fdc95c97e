#include "platform/ui/Window.h"

#include <utility>

#include "platform/ui/AccessibleObject.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/OwnMessage.h"
#include "platform/ui/Palette.h"
#include "platform/win32/DebugTrace.h"

namespace vandrel::ui {

namespace {

constexpr wchar_t kObjectProperty[] = L"Vandrel.Window";

// Children get ids of their own: WM_MEASUREITEM names its sender by id alone. WM_COMMAND carries 16 bits
// of it, so the ids go round below 0x8000.
HMENU NextChildId(DWORD style) {
  static UINT_PTR lastId = 0x1000;
  if (!(style & WS_CHILD)) return nullptr;
  lastId = lastId >= 0x7FFF ? 0x1001 : lastId + 1;
  return reinterpret_cast<HMENU>(lastId);
}

// The system tells top-level windows only; the controls of the system's classes below keep colours of
// their own and are told in turn. Everything is painted again in the palette now in use.
void FollowSystemColours(HWND topLevel, UINT message, WPARAM wParam, LPARAM lParam) {
  RefreshPalette();
  if (message == WM_SYSCOLORCHANGE) {
    struct Notice {
      UINT message;
      WPARAM wParam;
      LPARAM lParam;
    } notice{message, wParam, lParam};
    EnumChildWindows(
        topLevel,
        [](HWND child, LPARAM each) {
          const auto& n = *reinterpret_cast<const Notice*>(each);
          SendMessageW(child, n.message, n.wParam, n.lParam);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&notice));
  }
  if (!RedrawWindow(topLevel, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN))
    win32::traceFailure(L"RedrawWindow", GetLastError());
}

// SetWindowLongPtrW gives the value before, which may be 0: only the error code tells a failure.
bool SetWindowLongTraced(HWND window, int index, LONG_PTR value, const wchar_t* what,
                         LONG_PTR* before = nullptr) {
  SetLastError(0);
  const LONG_PTR was = SetWindowLongPtrW(window, index, value);
  if (before) *before = was;
  if (was != 0 || GetLastError() == 0) return true;
  win32::traceFailure(what, GetLastError());
  return false;
}

HWND SenderOf(HWND parent, UINT message, LPARAM lParam) {
  switch (message) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMMAND:  // null for menus and accelerators
    case WM_CHARTOITEM:
      return reinterpret_cast<HWND>(lParam);
    case WM_NOTIFY:
      return reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      return item->CtlType == ODT_MENU ? nullptr : item->hwndItem;
    }
    case WM_MEASUREITEM: {
      auto* item = reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
      return item->CtlType == ODT_MENU ? nullptr : GetDlgItem(parent, static_cast<int>(item->CtlID));
    }
    default:
      return nullptr;
  }
}

}  // namespace

Window::~Window() {
  whole_ = false;  // the derived parts are gone: what destruction sends gets the default handling
  if (hwnd_ && !DestroyWindow(hwnd_)) win32::traceFailure(L"DestroyWindow", GetLastError());
}

Window* Window::FromHandle(HWND window) { return static_cast<Window*>(GetPropW(window, kObjectProperty)); }

void Window::setBounds(const RECT& r) {
  if (!SetWindowPos(hwnd_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                    SWP_NOZORDER | SWP_NOACTIVATE))
    win32::traceFailure(L"SetWindowPos", GetLastError());
}

void Window::setVisible(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE); }

void Window::setFont(HFONT font) { SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE); }

std::optional<LRESULT> Window::reflectedMessage(UINT, WPARAM, LPARAM) { return std::nullopt; }

bool Window::createWindow(const WindowCreation& creation) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  if (!GetClassInfoExW(instance, creation.className, &windowClass)) {
    windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Window::procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, creation.cursor);
    windowClass.lpszClassName = creation.className;
    if (!RegisterClassExW(&windowClass)) {
      win32::traceFailure(L"RegisterClassExW", GetLastError());
      return false;
    }
  }
  const RECT& r = creation.bounds;
  if (!CreateWindowExW(creation.exStyle, creation.className, creation.title, creation.style, r.left, r.top,
                       r.right - r.left, r.bottom - r.top, creation.parent, NextChildId(creation.style),
                       instance, this)) {
    win32::traceFailure(L"CreateWindowExW", GetLastError());
    return false;
  }
  return true;
}

bool Window::createControl(const WindowCreation& creation) {
  const RECT& r = creation.bounds;
  HWND control = CreateWindowExW(creation.exStyle, creation.className, creation.title, creation.style, r.left,
                                 r.top, r.right - r.left, r.bottom - r.top, creation.parent,
                                 NextChildId(creation.style), GetModuleHandleW(nullptr), nullptr);
  if (!control) {
    win32::traceFailure(L"CreateWindowExW", GetLastError());
    return false;
  }
  attach(control);
  // Subclassed by its window procedure, with the object in its user data (the system's classes leave
  // that to the program), rather than through the common controls' subclass list, which looks its list
  // up as a window property twice a message: under Wine each look is a round trip to the system.
  // Without its subclass the control would take input that its object never sees.
  LONG_PTR classProcedure = 0;
  if (!SetWindowLongTraced(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this),
                           L"SetWindowLongPtrW(GWLP_USERDATA)") ||
      !SetWindowLongTraced(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Window::controlProcedure),
                           L"SetWindowLongPtrW(GWLP_WNDPROC)", &classProcedure))
    return false;
  controlClassProcedure_ = reinterpret_cast<WNDPROC>(classProcedure);
  return true;
}

void Window::attach(HWND hwnd) {
  hwnd_ = hwnd;
  if (!SetPropW(hwnd, kObjectProperty, this)) win32::traceFailure(L"SetPropW", GetLastError());
}

void Window::detach() {
  RemovePropW(hwnd_, kObjectProperty);
  hwnd_ = nullptr;
}

LRESULT Window::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return defaultHandling(message, wParam, lParam);
}

LRESULT Window::defaultHandling(UINT message, WPARAM wParam, LPARAM lParam) {
  return controlClassProcedure_ ? CallWindowProcW(controlClassProcedure_, hwnd_, message, wParam, lParam)
                                : DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT Window::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!whole_) return defaultHandling(message, wParam, lParam);
  // Another program's message of the numbers the program posts itself reaches no handler.
  if (!IsOwnMessageOrOutsideTheRange(message, lParam)) return defaultHandling(message, wParam, lParam);
  // Asked by a screen reader, often from another process: answered here, never with an error box.
  if (message == WM_GETOBJECT)
    if (std::optional<LRESULT> answer = AnswerAccessibleQuery(hwnd_, wParam, lParam)) return *answer;
  return RunReportingErrors([&] {
    if (ChangesSystemColours(message, wParam) && !(GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_CHILD))
      FollowSystemColours(hwnd_, message, wParam, lParam);
    HWND sender = SenderOf(hwnd_, message, lParam);
    if (Window* child = sender && sender != hwnd_ ? FromHandle(sender) : nullptr) {
      // A child still being made answers nothing about itself, like any window that is not whole.
      if (!child->whole_) return defaultHandling(message, wParam, lParam);
      if (std::optional<LRESULT> answer = child->reflectedMessage(message, wParam, lParam)) return *answer;
    }
    return handleMessage(message, wParam, lParam);
  });
}

LRESULT CALLBACK Window::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* created = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    created->attach(hwnd);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->detach();
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  return self->dispatch(message, wParam, lParam);
}

LRESULT CALLBACK Window::controlProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto& control = *reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (message == WM_NCDESTROY) {
    const WNDPROC classProcedure = std::exchange(control.controlClassProcedure_, nullptr);
    SetWindowLongTraced(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProcedure),
                        L"SetWindowLongPtrW(GWLP_WNDPROC)");
    SetWindowLongTraced(hwnd, GWLP_USERDATA, 0, L"SetWindowLongPtrW(GWLP_USERDATA)");
    control.detach();
    return CallWindowProcW(classProcedure, hwnd, message, wParam, lParam);
  }
  return control.dispatch(message, wParam, lParam);
}

}  // namespace vandrel::ui
