#include "platform/ui/RiskQuestionDialog.h"

#include <windows.h>

#include <exception>
#include <memory>
#include <vector>

#include "platform/Error.h"
#include "platform/RiskQuestionLayout.h"
#include "platform/ui/GdiHandles.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Palette.h"
#include "platform/ui/PaletteBrush.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/WindowScale.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/FontDescription.h"
#include "platform/win32/SystemMessage.h"
#include "platform/win32/Utf16.h"

namespace vandrel::ui {
namespace {

constexpr Colours kTextColours{palette::Silver, palette::WindowBackground};
constexpr Colours kListColours{palette::BoxText, palette::Box};

// The dialog's frame alone, in the form DialogBoxIndirectParamW takes: no menu, the system's class, the
// caption; its controls are made and placed once it is there, at its display's scale.
std::vector<WORD> FrameTemplate(const wchar_t* caption) {
  DLGTEMPLATE frame{};
  frame.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  std::vector<WORD> words(sizeof frame / sizeof(WORD));
  memcpy(words.data(), &frame, sizeof frame);
  words.push_back(0);  // no menu
  words.push_back(0);  // the predefined dialog class
  for (const wchar_t* c = caption; *c; ++c) words.push_back(static_cast<WORD>(*c));
  words.push_back(0);
  return words;
}

RECT RectOf(const LayoutPlace& place) {
  return {place.left, place.top, place.left + place.width, place.top + place.height};
}

// The thread's windows that take input, disabled while the question is open and enabled again after.
class ThreadWindowsDisabled {
 public:
  ThreadWindowsDisabled() {
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) {
          if (IsWindowEnabled(window)) reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&disabled_));
    for (HWND window : disabled_) EnableWindow(window, FALSE);
  }
  ThreadWindowsDisabled(const ThreadWindowsDisabled&) = delete;
  ThreadWindowsDisabled& operator=(const ThreadWindowsDisabled&) = delete;
  ~ThreadWindowsDisabled() {
    for (HWND window : disabled_)
      if (IsWindow(window)) EnableWindow(window, TRUE);
  }

 private:
  std::vector<HWND> disabled_;
};

class RiskQuestionDialog {
 public:
  explicit RiskQuestionDialog(const RiskQuestion& question) : question_(question) {}

  bool ask() {
    const std::vector<WORD> frame = FrameTemplate(L"Confirm");
    const ThreadWindowsDisabled modal;
    const INT_PTR answer =
        DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(frame.data()),
                                nullptr, &RiskQuestionDialog::procedure, reinterpret_cast<LPARAM>(this));
    if (failure_) std::rethrow_exception(failure_);
    if (answer == -1 || answer == 0)
      throw Error("Cannot show the question: " + win32::systemMessage(GetLastError()));
    return answer == IDYES;
  }

 private:
  // An error raised inside goes no further than here: it ends the dialog, and `ask` raises it again.
  static INT_PTR CALLBACK procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    auto* self = reinterpret_cast<RiskQuestionDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!self) return FALSE;
    try {
      if (message != WM_INITDIALOG) return self->handle(message, wParam, lParam);
      self->dialog_ = dialog;
      // A control that cannot be made leaves no question to answer.
      if (!self->build()) EndDialog(dialog, -1);
      return FALSE;  // the focus is set
    } catch (...) {
      self->failure_ = std::current_exception();
      EndDialog(dialog, -1);
      return TRUE;
    }
  }

  bool build() {
    text_ = StaticText::Create({.parent = dialog_,
                                .bounds = {},
                                .text = question_.text,
                                .colours = kTextColours,
                                .breakLongWords = true});
    closing_ = StaticText::Create(
        {.parent = dialog_, .bounds = {}, .text = question_.question, .colours = kTextColours});
    list_ = Memo::Create({.parent = dialog_,
                          .bounds = {},
                          .readOnly = true,
                          .tabStop = true,
                          .colours = kListColours,
                          .accessibleName = "Programs, scripts and addresses"});
    yes_ = makeButton(IDYES, L"&Yes", BS_PUSHBUTTON);
    no_ = makeButton(IDNO, L"&No", BS_DEFPUSHBUTTON);
    if (!text_ || !closing_ || !list_ || !yes_ || !no_) return false;
    const DisplayScale scale = WindowScale(dialog_);
    // The list wraps its entries once, in its font at its width.
    applyScale(scale);
    std::wstring entries;
    for (const std::string& entry : question_.entries) entries += win32::toUtf16(entry) + L"\r\n";
    if (!entries.empty()) entries.resize(entries.size() - 2);
    list_->setText(entries);
    list_->setVisible(!question_.entries.empty());
    layOut(scale);
    centreOnThePrimaryWorkArea();
    SendMessageW(dialog_, DM_SETDEFID, IDNO, 0);
    SetFocus(no_);
    if (!SetForegroundWindow(dialog_)) win32::traceFailure(L"SetForegroundWindow", GetLastError());
    return true;
  }

  HWND makeButton(int id, const wchar_t* caption, DWORD kind) {
    HWND button = CreateWindowExW(0, L"BUTTON", caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind, 0, 0, 0,
                                  0, dialog_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                  GetModuleHandleW(nullptr), nullptr);
    if (!button) win32::traceFailure(L"CreateWindowExW(BUTTON)", GetLastError());
    return button;
  }

  // The text's height in the dialog's font, wrapped as its control wraps it; the list's lines, as the
  // list itself wraps its entries at its width.
  RiskQuestionMeasures measure(DisplayScale scale) const {
    HDC dc = GetDC(dialog_);
    HGDIOBJ previous = SelectObject(dc, font_.get());
    TEXTMETRICW metrics{};
    if (!GetTextMetricsW(dc, &metrics)) win32::traceFailure(L"GetTextMetricsW", GetLastError());
    const std::wstring text = win32::toUtf16(question_.text);
    RECT r{0, 0, RiskTextWidth(scale), 0};
    if (!DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
                   DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX | DT_EXPANDTABS))
      win32::traceFailure(L"DrawTextW", GetLastError());
    SelectObject(dc, previous);
    ReleaseDC(dialog_, dc);
    const int entryLines =
        question_.entries.empty() ? 0 : static_cast<int>(SendMessageW(list_->hwnd(), EM_GETLINECOUNT, 0, 0));
    return {
        .lineHeight = static_cast<int>(metrics.tmHeight), .textHeight = r.bottom, .entryLines = entryLines};
  }

  // The font of the scale, and the list at its width, where it wraps its entries into the lines it is
  // then made as high as.
  void applyScale(DisplayScale scale) {
    UniqueFont font = win32::FontDescription{"Arial", RiskFontHeight(scale), FW_NORMAL}.create();
    for (HWND control : {text_->hwnd(), closing_->hwnd(), list_->hwnd(), yes_, no_})
      SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    font_ = std::move(font);
    const LayoutPlace text = RiskQuestionLayoutAt(scale, {}).text;
    list_->setBounds(RectOf({text.left, 0, text.width, text.width}));
  }

  void layOut(DisplayScale scale) {
    layout_ = RiskQuestionLayoutAt(scale, measure(scale));
    text_->setBounds(RectOf(layout_.text));
    list_->setBounds(RectOf(layout_.list));
    closing_->setBounds(RectOf(layout_.question));
    for (auto [button, place] : {std::pair{yes_, layout_.yes}, std::pair{no_, layout_.no}})
      win32::traced(SetWindowPos(button, nullptr, place.left, place.top, place.width, place.height,
                                 SWP_NOZORDER | SWP_NOACTIVATE),
                    L"SetWindowPos");
    icon_ = static_cast<HICON>(
        LoadImageW(nullptr, IDI_QUESTION, IMAGE_ICON, layout_.iconSize, layout_.iconSize, LR_SHARED));
    if (!icon_) win32::traceFailure(L"LoadImageW(IDI_QUESTION)", GetLastError());
    // The frame around the client area, as the system draws it for this dialog at this scale.
    RECT window, client;
    GetWindowRect(dialog_, &window);
    GetClientRect(dialog_, &client);
    win32::traced(SetWindowPos(dialog_, nullptr, 0, 0,
                               layout_.clientWidth + (window.right - window.left) - client.right,
                               layout_.clientHeight + (window.bottom - window.top) - client.bottom,
                               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE),
                  L"SetWindowPos");
    InvalidateRect(dialog_, nullptr, TRUE);
  }

  void centreOnThePrimaryWorkArea() {
    RECT area{}, window{};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0))
      win32::traceFailure(L"SPI_GETWORKAREA", GetLastError());
    GetWindowRect(dialog_, &window);
    win32::traced(SetWindowPos(dialog_, nullptr, (area.left + area.right - (window.right - window.left)) / 2,
                               (area.top + area.bottom - (window.bottom - window.top)) / 2, 0, 0,
                               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE),
                  L"SetWindowPos");
  }

  // Over the background, which the dialog erases in its colour; WM_PRINTCLIENT draws both, so that what
  // is on screen can be read back.
  void drawIcon(HDC dc) const {
    if (icon_ && !DrawIconEx(dc, layout_.icon.left, layout_.icon.top, icon_, layout_.iconSize,
                             layout_.iconSize, 0, nullptr, DI_NORMAL))
      win32::traceFailure(L"DrawIconEx", GetLastError());
  }

  INT_PTR handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      case WM_COMMAND:
        // Escape and the close box are IDCANCEL: No.
        if (LOWORD(wParam) == IDYES || LOWORD(wParam) == IDNO || LOWORD(wParam) == IDCANCEL) {
          EndDialog(dialog_, LOWORD(wParam) == IDYES ? IDYES : IDNO);
          return TRUE;
        }
        return FALSE;
      case WM_CTLCOLORDLG:
        return reinterpret_cast<INT_PTR>(background_.get());
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLOREDIT:
        // Each of our controls answers for its own colours.
        if (Window* control = Window::FromHandle(reinterpret_cast<HWND>(lParam)))
          if (std::optional<LRESULT> brush = control->reflectedMessage(message, wParam, lParam))
            return static_cast<INT_PTR>(*brush);
        return FALSE;
      case WM_PAINT: {
        PaintScope paint(dialog_);
        drawIcon(paint.dc());
        return TRUE;
      }
      case WM_PRINTCLIENT: {
        RECT client;
        GetClientRect(dialog_, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, background_.get());
        drawIcon(reinterpret_cast<HDC>(wParam));
        return TRUE;
      }
      case WM_SYSCOLORCHANGE:
      case WM_SETTINGCHANGE:
        if (ChangesSystemColours(message, wParam)) {
          RefreshPalette();
          win32::traced(RedrawWindow(dialog_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN),
                        L"RedrawWindow");
        }
        return FALSE;
      case WM_DPICHANGED: {
        applyScale(ScaleOfDpiChange(wParam));
        layOut(ScaleOfDpiChange(wParam));
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        win32::traced(SetWindowPos(dialog_, nullptr, suggested->left, suggested->top, 0, 0,
                                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE),
                      L"SetWindowPos");
        return TRUE;
      }
      default:
        return FALSE;
    }
  }

  const RiskQuestion& question_;
  std::exception_ptr failure_;
  HWND dialog_ = nullptr;
  std::unique_ptr<StaticText> text_, closing_;
  std::unique_ptr<Memo> list_;
  HWND yes_ = nullptr, no_ = nullptr;  // the dialog's own, destroyed with it
  UniqueFont font_;
  HICON icon_ = nullptr;  // the system's, shared
  PaletteBrush background_{palette::WindowBackground};
  RiskQuestionLayout layout_{};
};

}  // namespace

bool AskRiskQuestion(const RiskQuestion& question) { return RiskQuestionDialog(question).ask(); }

}  // namespace vandrel::ui
