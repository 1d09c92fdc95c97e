#include "platform/ui/Memo.h"

#include "platform/win32/DebugTrace.h"

namespace vandrel::ui {

std::unique_ptr<Memo> Memo::Create(const MemoArgs& args) {
  return MakeWhole(std::unique_ptr<Memo>(new Memo(args)));
}

bool Memo::build() {
  const DWORD readOnly = args_.readOnly ? ES_READONLY : 0;
  const DWORD tabStop = args_.tabStop ? WS_TABSTOP : 0;
  return createChild({.className = L"EDIT",
                      .parent = args_.parent,
                      .bounds = args_.bounds,
                      .style = WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | readOnly | tabStop,
                      .font = args_.font});
}

void Memo::setText(std::wstring_view text) {
  std::wstring terminated(text);
  if (!SetWindowTextW(hwnd(), terminated.c_str())) win32::traceFailure(L"SetWindowTextW", GetLastError());
}

void Memo::setReadOnly(bool readOnly) { SendMessageW(hwnd(), EM_SETREADONLY, readOnly, 0); }

void Memo::textChanged() {
  if (args_.onChange) args_.onChange(*this);
}

bool Memo::readOnly() const { return (GetWindowLongW(hwnd(), GWL_STYLE) & ES_READONLY) != 0; }

}  // namespace vandrel::ui
