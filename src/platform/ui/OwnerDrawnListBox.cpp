#include "platform/ui/OwnerDrawnListBox.h"

#include "platform/Error.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::ui {

std::unique_ptr<OwnerDrawnListBox> OwnerDrawnListBox::Create(const OwnerDrawnListBoxArgs& args) {
  return MakeWhole(std::unique_ptr<OwnerDrawnListBox>(new OwnerDrawnListBox(args)));
}

bool OwnerDrawnListBox::build() {
  return createChild({.className = L"LISTBOX",
                      .parent = args_.parent,
                      .bounds = args_.bounds,
                      .style = WS_VSCROLL | WS_TABSTOP | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOTIFY |
                               LBS_NOINTEGRALHEIGHT,
                      .font = args_.font});
}

void OwnerDrawnListBox::add(const std::string& text) {
  adding_ = &text;
  LRESULT index =
      SendMessageW(hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(win32::toUtf16(text).c_str()));
  adding_ = nullptr;
  if (index == LB_ERR || index == LB_ERRSPACE) throw Error("Cannot add an entry to the list");
}

namespace {

// The list being filled by addAll, and its parent's own procedure while a quicker one stands in.
thread_local const OwnerDrawnListBox* filling = nullptr;
thread_local WNDPROC fillingParentProcedure = nullptr;

}  // namespace

LRESULT CALLBACK OwnerDrawnListBox::FillingParentProcedure(HWND parent, UINT message, WPARAM wParam,
                                                           LPARAM lParam) {
  if (message == WM_MEASUREITEM && filling) {
    auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (item.CtlType == ODT_LISTBOX && item.CtlID == static_cast<UINT>(GetDlgCtrlID(filling->hwnd()))) {
      if (filling->args_.measureItem && filling->adding_)
        item.itemHeight = static_cast<UINT>(filling->args_.measureItem(*filling->adding_));
      return TRUE;
    }
  }
  return CallWindowProcW(fillingParentProcedure, parent, message, wParam, lParam);
}

void OwnerDrawnListBox::addAll(std::span<const std::string> texts) {
  // Filling goes round the program's window layer: under Wine, its lookup of a message's window object
  // asks the server for a window property, and the subclass of the list does the same, so that ten
  // thousand inserts took seconds. The inserts go straight to the system's list procedure, and the
  // parent's procedure is swapped for one that answers the measuring directly, until the list is full.
  WNDCLASSW system{};
  if (!GetClassInfoW(nullptr, L"LISTBOX", &system)) win32::traceFailure(L"GetClassInfoW", GetLastError());
  const WNDPROC listProcedure = system.lpfnWndProc ? system.lpfnWndProc : DefWindowProcW;
  HWND parent = GetParent(hwnd());
  SendMessageW(hwnd(), WM_SETREDRAW, FALSE, 0);
  SendMessageW(hwnd(), LB_INITSTORAGE, texts.size(), texts.size() * 64 * sizeof(wchar_t));
  filling = this;
  fillingParentProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(parent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FillingParentProcedure)));
  bool full = true;
  for (const std::string& text : texts) {
    adding_ = &text;
    std::wstring wide = win32::toUtf16(text);
    LRESULT index =
        CallWindowProcW(listProcedure, hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    if (index == LB_ERR || index == LB_ERRSPACE) {
      full = false;
      break;
    }
  }
  adding_ = nullptr;
  SetWindowLongPtrW(parent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(fillingParentProcedure));
  filling = nullptr;
  SendMessageW(hwnd(), WM_SETREDRAW, TRUE, 0);
  InvalidateRect(hwnd(), nullptr, TRUE);
  if (!full) throw Error("Cannot add an entry to the list");
}

void OwnerDrawnListBox::clear() { SendMessageW(hwnd(), LB_RESETCONTENT, 0, 0); }

int OwnerDrawnListBox::count() const { return static_cast<int>(SendMessageW(hwnd(), LB_GETCOUNT, 0, 0)); }

std::string OwnerDrawnListBox::text(int index) const {
  LRESULT length = SendMessageW(hwnd(), LB_GETTEXTLEN, index, 0);
  if (length == LB_ERR) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  length = SendMessageW(hwnd(), LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(length == LB_ERR ? 0 : static_cast<size_t>(length));
  return win32::toUtf8(text);
}

int OwnerDrawnListBox::itemHeight(int index) const {
  return static_cast<int>(SendMessageW(hwnd(), LB_GETITEMHEIGHT, index, 0));
}

int OwnerDrawnListBox::selectedIndex() const {
  return static_cast<int>(SendMessageW(hwnd(), LB_GETCURSEL, 0, 0));
}

void OwnerDrawnListBox::select(int index) { SendMessageW(hwnd(), LB_SETCURSEL, index, 0); }

AccessibleItem OwnerDrawnListBox::accessibleSelf() const {
  return {.name = args_.accessibleName, .role = AccessibleRole::List};
}

AccessibleItem OwnerDrawnListBox::accessibleItem(int index) const {
  return ListEntryItem(args_.itemName ? args_.itemName(index) : text(index), index == selectedIndex());
}

std::optional<RECT> OwnerDrawnListBox::accessibleItemBounds(int index) const {
  RECT bounds{};
  if (SendMessageW(hwnd(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&bounds)) == LB_ERR)
    return std::nullopt;
  return bounds;
}

bool OwnerDrawnListBox::doAccessibleAction(std::optional<int> item) {
  if (!item || *item < 0 || *item >= count()) return false;
  select(*item);
  if (args_.onSelectionChange) args_.onSelectionChange(*this);
  return true;
}

void OwnerDrawnListBox::draw(const DRAWITEMSTRUCT& item) const {
  if (!args_.drawItem || item.itemID == static_cast<UINT>(-1)) return;  // -1: an empty list taking the focus
  const int index = static_cast<int>(item.itemID);
  const std::string itemText = text(index);
  args_.drawItem({item.hDC, item.rcItem, index, itemText, (item.itemState & ODS_SELECTED) != 0,
                  (item.itemState & ODS_FOCUS) != 0});
}

std::optional<LRESULT> OwnerDrawnListBox::reflectedMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MEASUREITEM: {
      auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (args_.measureItem && adding_) item.itemHeight = static_cast<UINT>(args_.measureItem(*adding_));
      return TRUE;
    }
    case WM_DRAWITEM:
      draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      if (HIWORD(wParam) == LBN_SELCHANGE && args_.onSelectionChange) args_.onSelectionChange(*this);
      if (HIWORD(wParam) == LBN_DBLCLK && args_.onDoubleClick) args_.onDoubleClick(*this);
      return 0;
    default:
      return Control::reflectedMessage(message, wParam, lParam);
  }
}

}  // namespace vandrel::ui
