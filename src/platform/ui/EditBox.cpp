#include "platform/ui/EditBox.h"

#include <commctrl.h>

#include "platform/Error.h"
#include "platform/ui/ErrorReport.h"

namespace vandrel::ui {

EditBox::EditBox(HWND parent, DWORD style, const RECT& bounds, EditBoxEvents& events) : events_(events) {
  edit_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | ES_AUTOHSCROLL | style, bounds.left, bounds.top,
                          bounds.right - bounds.left, bounds.bottom - bounds.top, parent, nullptr,
                          GetModuleHandleW(nullptr), nullptr);
  if (!edit_) throw Error("Cannot create an edit box");
  SetWindowSubclass(edit_, &EditBox::procedure, 1, reinterpret_cast<DWORD_PTR>(this));
}

EditBox::~EditBox() {
  RemoveWindowSubclass(edit_, &EditBox::procedure, 1);
  DestroyWindow(edit_);
}

std::wstring EditBox::text() const {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(edit_)), L'\0');
  if (!text.empty()) GetWindowTextW(edit_, text.data(), static_cast<int>(text.size()) + 1);
  return text;
}

void EditBox::setText(std::wstring_view text) {
  std::wstring terminated(text);
  SendMessageW(edit_, EM_SETSEL, 0, -1);
  SendMessageW(edit_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(terminated.c_str()));
}

Selection EditBox::selection() const {
  DWORD start = 0, end = 0;
  SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {static_cast<int>(start), static_cast<int>(end)};
}

void EditBox::select(int start, int end) { SendMessageW(edit_, EM_SETSEL, start, end); }

LRESULT CALLBACK EditBox::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR self) {
  auto& box = *reinterpret_cast<EditBox*>(self);
  switch (message) {
    case WM_CHAR:
      return RunReportingErrors([&]() -> LRESULT {
        if (box.events_.editKeyPress(static_cast<wchar_t>(wParam))) return 0;
        return DefSubclassProc(hwnd, message, wParam, lParam);
      });
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return RunReportingErrors([&] {
        box.events_.editKeyDown(static_cast<UINT>(wParam));
        return DefSubclassProc(hwnd, message, wParam, lParam);
      });
    default:
      return DefSubclassProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace vandrel::ui
