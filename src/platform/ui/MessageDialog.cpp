#include "platform/ui/MessageDialog.h"

#include <commctrl.h>

#include "platform/ui/Palette.h"
#include "platform/ui/PaletteBrush.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::ui {
namespace {

constexpr UINT_PTR kSubclassId = 1;

// The box being opened on this thread: the hook finds its window, the first one created.
struct OpeningBox {
  const MessageDialogLook* look;
  HHOOK hook;
  std::optional<PaletteBrush> background;
};
thread_local OpeningBox* opening = nullptr;

LRESULT CALLBACK BoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR data) {
  auto* state = reinterpret_cast<OpeningBox*>(data);
  switch (message) {
    case WM_INITDIALOG: {
      // The box centres itself here; it is moved from there.
      const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
      if (state->look->topLeft &&
          !SetWindowPos(box, nullptr, state->look->topLeft->x, state->look->topLeft->y, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE))
        win32::traceFailure(L"SetWindowPos", GetLastError());
      return result;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL && state->look->escapeAnswer) {
        EndDialog(box, *state->look->escapeAnswer);
        return 0;
      }
      break;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      if (state->background) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, state->look->text.rgb());
        SetBkColor(dc, state->look->background->rgb());
        return reinterpret_cast<LRESULT>(state->background->get());
      }
      break;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      // A box left open while the system's colours change takes them too.
      if (state->background && ChangesSystemColours(message, wParam)) {
        RefreshPalette();
        win32::traced(RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN),
                      L"RedrawWindow");
      }
      break;
    case WM_NCDESTROY:
      RemoveWindowSubclass(box, BoxProcedure, kSubclassId);
      break;
  }
  return DefSubclassProc(box, message, wParam, lParam);
}

LRESULT CALLBACK HookProcedure(int code, WPARAM wParam, LPARAM lParam) {
  OpeningBox* state = opening;
  if (code == HCBT_CREATEWND && state) {
    opening = nullptr;
    if (!SetWindowSubclass(reinterpret_cast<HWND>(wParam), BoxProcedure, kSubclassId,
                           reinterpret_cast<DWORD_PTR>(state)))
      win32::traceFailure(L"SetWindowSubclass", GetLastError());
  }
  return CallNextHookEx(state ? state->hook : nullptr, code, wParam, lParam);
}

}  // namespace

int ShowMessageDialog(const std::string& text, const MessageDialogLook& look) {
  OpeningBox state{&look, nullptr, std::nullopt};
  if (look.background) state.background.emplace(*look.background);
  state.hook = SetWindowsHookExW(WH_CBT, HookProcedure, nullptr, GetCurrentThreadId());
  // Without the hook the box still asks its question, in the system's look.
  if (!state.hook)
    win32::traceFailure(L"SetWindowsHookExW", GetLastError());
  else
    opening = &state;
  const int answer = MessageBoxW(nullptr, win32::toUtf16(text).c_str(), look.caption,
                                 look.buttonsAndIcon | MB_TASKMODAL | MB_SETFOREGROUND);
  opening = nullptr;
  if (state.hook) UnhookWindowsHookEx(state.hook);
  if (answer == 0) win32::traceFailure(L"MessageBoxW", GetLastError());
  return answer;
}

}  // namespace vandrel::ui
