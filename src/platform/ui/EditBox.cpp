#include "platform/ui/EditBox.h"

namespace vandrel::ui {

std::unique_ptr<EditBox> EditBox::Create(const EditBoxArgs& args) {
  return MakeWhole(std::unique_ptr<EditBox>(new EditBox(args)));
}

bool EditBox::build() {
  return createChild({.className = L"EDIT",
                      .parent = args_.parent,
                      .bounds = args_.bounds,
                      .style = ES_AUTOHSCROLL | args_.style,
                      .font = args_.font});
}

void EditBox::setText(std::wstring_view text) {
  select(0, -1);
  replaceSelection(text, false);
}

void EditBox::replaceSelection(std::wstring_view text, bool undoable) {
  std::wstring terminated(text);
  SendMessageW(hwnd(), EM_REPLACESEL, undoable, reinterpret_cast<LPARAM>(terminated.c_str()));
}

Selection EditBox::selection() const {
  DWORD start = 0, end = 0;
  SendMessageW(hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {static_cast<int>(start), static_cast<int>(end)};
}

void EditBox::select(int start, int end) { SendMessageW(hwnd(), EM_SETSEL, start, end); }

// wchar_t is UTF-16 on Windows: the core's char16_t texts are the same units.
BoxText EditBox::boxText() const {
  std::wstring wide = text();
  return {std::u16string(wide.begin(), wide.end()), selection()};
}

void EditBox::apply(const BoxEdit& edit, std::optional<Selection> selectionNow) {
  std::optional<Selection> selected = selectionNow;
  if (const auto& replacement = edit.replacement) {
    if (selected != replacement->range) select(replacement->range.start, replacement->range.end);
    replaceSelection(std::wstring(replacement->text.begin(), replacement->text.end()), replacement->undoable);
    // The caret after what was put in.
    const int end = replacement->range.start + static_cast<int>(replacement->text.size());
    selected = Selection{end, end};
  }
  if (selected != edit.selection) select(edit.selection.start, edit.selection.end);
}

void EditBox::textChanged() {
  if (args_.onChange) args_.onChange(*this);
}

LRESULT EditBox::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CHAR:
      if (args_.onKeyPress && args_.onKeyPress(*this, static_cast<wchar_t>(wParam))) return 0;
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (args_.onKeyDown && args_.onKeyDown(*this, static_cast<UINT>(wParam))) return 0;
      break;
    case WM_SETFOCUS:
      if (args_.onFocus) {
        const LRESULT result = Control::handleMessage(message, wParam, lParam);
        args_.onFocus(*this);
        return result;
      }
      break;
    default:
      break;
  }
  return Control::handleMessage(message, wParam, lParam);
}

}  // namespace vandrel::ui
