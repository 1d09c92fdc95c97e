#include "platform/ui/CheckBox.h"

namespace vandrel::ui {

std::unique_ptr<CheckBox> CheckBox::Create(const CheckBoxArgs& args) {
  return MakeWhole(std::unique_ptr<CheckBox>(new CheckBox(args)));
}

bool CheckBox::build() {
  if (!createChild({.className = L"BUTTON",
                    .parent = args_.parent,
                    .bounds = args_.bounds,
                    .style = BS_AUTOCHECKBOX | WS_TABSTOP,
                    .caption = args_.caption,
                    .font = args_.font}))
    return false;
  setChecked(args_.checked);
  return true;
}

bool CheckBox::checked() const { return SendMessageW(hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void CheckBox::setChecked(bool checked) {
  SendMessageW(hwnd(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

AccessibleItem CheckBox::accessibleSelf() const {
  return {.name = args_.caption, .role = AccessibleRole::CheckButton, .checked = checked()};
}

bool CheckBox::doAccessibleAction(std::optional<int> item) {
  if (item) return false;
  SendMessageW(hwnd(), BM_CLICK, 0, 0);  // toggles it and tells the owner, as a click does
  return true;
}

std::optional<LRESULT> CheckBox::reflectedMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    if (args_.onClick) args_.onClick(*this);
    return 0;
  }
  return Control::reflectedMessage(message, wParam, lParam);
}

}  // namespace vandrel::ui
