#include "WindowTesting.h"

namespace vandrel::testing {

namespace {

void DispatchPending() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace

DesktopLock::DesktopLock() : mutex_(CreateMutexW(nullptr, FALSE, L"VandrelWindowTestsDesktop")) {
  WaitForSingleObject(mutex_, INFINITE);  // an abandoned lock is taken over as well
}

DesktopLock::~DesktopLock() {
  ReleaseMutex(mutex_);
  CloseHandle(mutex_);
}

void PumpMessages(int milliseconds) {
  PumpUntil([] { return false; }, milliseconds);
}

bool PumpUntil(const std::function<bool()>& done, int milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    DispatchPending();
    if (done()) return true;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min<long long>(left.count(), 10)),
                              QS_ALLINPUT);
  }
}

void TypeChars(HWND window, const std::wstring& text) {
  for (wchar_t c : text) SendMessageW(window, WM_CHAR, c, 1);
}

MessageBoxWatcher::MessageBoxWatcher(int answer) : answer_(answer) {
  InitializeCriticalSection(&lock_);
  thread_ = std::thread([this] { watch(); });
}

MessageBoxWatcher::~MessageBoxWatcher() {
  stop_ = true;
  thread_.join();
  DeleteCriticalSection(&lock_);
}

std::vector<SeenMessageBox> MessageBoxWatcher::seen() {
  EnterCriticalSection(&lock_);
  std::vector<SeenMessageBox> copy = seen_;
  LeaveCriticalSection(&lock_);
  return copy;
}

void MessageBoxWatcher::watch() {
  const DWORD process = GetCurrentProcessId();
  while (!stop_) {
    HWND box = nullptr;
    while ((box = FindWindowExW(nullptr, box, L"#32770", nullptr)) != nullptr) {
      DWORD owner = 0;
      GetWindowThreadProcessId(box, &owner);
      if (owner != process || !IsWindowVisible(box)) continue;
      SeenMessageBox seen;
      wchar_t buffer[1024];
      GetWindowTextW(box, buffer, 1024);
      seen.caption = buffer;
      for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        GetClassNameW(child, buffer, 1024);
        if (std::wstring(buffer) != L"Static") continue;
        if (GetWindowLongW(child, GWL_STYLE) & SS_ICON) {
          seen.hasIcon = SendMessageW(child, STM_GETICON, 0, 0) != 0;
        } else {
          GetWindowTextW(child, buffer, 1024);
          if (buffer[0]) seen.text = buffer;
        }
      }
      EnterCriticalSection(&lock_);
      seen_.push_back(seen);
      LeaveCriticalSection(&lock_);
      PostMessageW(box, WM_COMMAND, answer_, 0);
      // Give the box time to go before looking again, so that it is recorded once.
      for (int i = 0; i < 100 && IsWindow(box) && IsWindowVisible(box); ++i) Sleep(10);
    }
    Sleep(20);
  }
}

namespace {

// Children are printed over their parent from the bottom of the z-order up, as the screen shows them.
// Each prints into a picture of its own, placed where it sits: controls clip to their client area as
// if the device context's origin were theirs.
void PrintWithChildren(HDC dc, HWND window) {
  SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  HWND top = GetWindow(window, GW_CHILD);
  for (HWND child = top ? GetWindow(top, GW_HWNDLAST) : nullptr; child;
       child = GetWindow(child, GW_HWNDPREV)) {
    if (!IsWindowVisible(child)) continue;
    RECT r;
    GetClientRect(child, &r);
    POINT at{0, 0};
    MapWindowPoints(child, window, &at, 1);
    HDC childDc = CreateCompatibleDC(dc);
    HBITMAP picture = CreateCompatibleBitmap(dc, std::max(1L, r.right), std::max(1L, r.bottom));
    HGDIOBJ previous = SelectObject(childDc, picture);
    PrintWithChildren(childDc, child);
    BitBlt(dc, at.x, at.y, r.right, r.bottom, childDc, 0, 0, SRCCOPY);
    SelectObject(childDc, previous);
    DeleteObject(picture);
    DeleteDC(childDc);
  }
}

}  // namespace

void ClickAt(HWND window, POINT client) {
  HWND target = ChildWindowFromPointEx(window, client, CWP_SKIPINVISIBLE);
  if (!target) target = window;
  POINT at = client;
  MapWindowPoints(window, target, &at, 1);
  SendMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  SendMessageW(target, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

unsigned PrintedPixel(HWND window, int width, int height, int x, int y) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  PrintWithChildren(dc, window);
  COLORREF c = GetPixel(dc, x, y);
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

}  // namespace vandrel::testing
