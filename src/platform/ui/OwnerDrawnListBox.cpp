#include "platform/ui/OwnerDrawnListBox.h"

#include <algorithm>

#include "platform/Error.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::ui {

std::unique_ptr<OwnerDrawnListBox> OwnerDrawnListBox::Create(const OwnerDrawnListBoxArgs& args) {
  return MakeWhole(std::unique_ptr<OwnerDrawnListBox>(new OwnerDrawnListBox(args)));
}

bool OwnerDrawnListBox::build() {
  return createChild(
      {.className = L"LISTBOX",
       .parent = args_.parent,
       .bounds = args_.bounds,
       // Without texts of its own the list asks its owner where a typed character goes (WM_CHARTOITEM).
       .style = WS_VSCROLL | WS_TABSTOP | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                LBS_WANTKEYBOARDINPUT,
       .font = args_.font});
}

namespace {

// The list being filled or emptied, and its parent's own procedure while a quicker one stands in.
thread_local const OwnerDrawnListBox* filling = nullptr;
thread_local WNDPROC fillingParentProcedure = nullptr;

}  // namespace

LRESULT CALLBACK OwnerDrawnListBox::FillingParentProcedure(HWND parent, UINT message, WPARAM wParam,
                                                           LPARAM lParam) {
  if (message == WM_MEASUREITEM && filling) {
    auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (item.CtlType == ODT_LISTBOX && item.CtlID == static_cast<UINT>(GetDlgCtrlID(filling->hwnd()))) {
      if (filling->args_.measureItem)
        item.itemHeight = static_cast<UINT>(filling->args_.measureItem(static_cast<int>(item.itemID)));
      return TRUE;
    }
  }
  // An item that goes holds nothing to free.
  if (message == WM_DELETEITEM && filling &&
      reinterpret_cast<const DELETEITEMSTRUCT*>(lParam)->hwndItem == filling->hwnd())
    return TRUE;
  return CallWindowProcW(fillingParentProcedure, parent, message, wParam, lParam);
}

void OwnerDrawnListBox::addItems(int count) {
  // Filling goes round the program's window layer: under Wine, its lookup of a message's window object
  // asks the server for a window property, and the subclass of the list does the same, so that ten
  // thousand inserts took seconds. The inserts go straight to the system's list procedure, and the
  // parent's procedure is swapped for one that answers the measuring directly, until the list is full.
  WNDCLASSW system{};
  if (!GetClassInfoW(nullptr, L"LISTBOX", &system)) win32::traceFailure(L"GetClassInfoW", GetLastError());
  const WNDPROC listProcedure = system.lpfnWndProc ? system.lpfnWndProc : DefWindowProcW;
  SendMessageW(hwnd(), WM_SETREDRAW, FALSE, 0);
  SendMessageW(hwnd(), LB_INITSTORAGE, static_cast<WPARAM>(count), 0);
  bool full = true;
  withParentStandIn([&] {
    // Wine finds an added item's place by adding up the heights from the top item down, so that filling
    // a long list from its top took time that grew with the square of its length: the top follows the
    // end while the items go in, and goes back once they are in.
    const LRESULT top = CallWindowProcW(listProcedure, hwnd(), LB_GETTOPINDEX, 0, 0);
    constexpr int kTopFollows = 64;  // items
    for (int i = 0; i < count && full; ++i) {
      if (i % kTopFollows == 0) {
        const LRESULT last = CallWindowProcW(listProcedure, hwnd(), LB_GETCOUNT, 0, 0) - 1;
        if (last > 0) CallWindowProcW(listProcedure, hwnd(), LB_SETTOPINDEX, static_cast<WPARAM>(last), 0);
      }
      // Without strings, the item's one value is data the list never reads; the index is what counts.
      const LRESULT index = CallWindowProcW(listProcedure, hwnd(), LB_ADDSTRING, 0, 0);
      full = index != LB_ERR && index != LB_ERRSPACE;
    }
    if (top != LB_ERR) CallWindowProcW(listProcedure, hwnd(), LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
  });
  SendMessageW(hwnd(), WM_SETREDRAW, TRUE, 0);
  InvalidateRect(hwnd(), nullptr, TRUE);
  if (!full) throw Error("Cannot add an entry to the list");
}

void OwnerDrawnListBox::clear() {
  // Each item that goes is told to the parent, through the window layer as the measuring would be: the
  // stand-in answers instead, as while filling.
  withParentStandIn([this] { SendMessageW(hwnd(), LB_RESETCONTENT, 0, 0); });
}

void OwnerDrawnListBox::withParentStandIn(const std::function<void()>& work) {
  // Puts the parent's own procedure back on every way out; one that could not be replaced is left alone,
  // and the work then goes through it, only slower.
  struct StandIn {
    explicit StandIn(const OwnerDrawnListBox* list) : parent(GetParent(list->hwnd())) {
      filling = list;
      fillingParentProcedure = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrW(parent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FillingParentProcedure)));
      if (!fillingParentProcedure) win32::traceFailure(L"SetWindowLongPtrW(stand-in)", GetLastError());
    }
    ~StandIn() {
      if (fillingParentProcedure &&
          !SetWindowLongPtrW(parent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(fillingParentProcedure)))
        win32::traceFailure(L"SetWindowLongPtrW(parent's own)", GetLastError());
      filling = nullptr;
      fillingParentProcedure = nullptr;
    }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    HWND parent;
  } standIn(this);
  work();
}

int OwnerDrawnListBox::count() const { return static_cast<int>(SendMessageW(hwnd(), LB_GETCOUNT, 0, 0)); }

int OwnerDrawnListBox::itemHeight(int index) const {
  return static_cast<int>(SendMessageW(hwnd(), LB_GETITEMHEIGHT, index, 0));
}

bool OwnerDrawnListBox::itemsFillView() const {
  const int last = count() - 1;
  RECT client, item;
  if (last < 0 || !GetClientRect(hwnd(), &client) ||
      SendMessageW(hwnd(), LB_GETITEMRECT, last, reinterpret_cast<LPARAM>(&item)) == LB_ERR)
    return false;
  return item.bottom >= client.bottom;
}

int OwnerDrawnListBox::selectedIndex() const {
  return static_cast<int>(SendMessageW(hwnd(), LB_GETCURSEL, 0, 0));
}

void OwnerDrawnListBox::select(int index) { SendMessageW(hwnd(), LB_SETCURSEL, index, 0); }

AccessibleItem OwnerDrawnListBox::accessibleSelf() const {
  return {.name = args_.accessibleName, .role = AccessibleRole::List};
}

AccessibleItem OwnerDrawnListBox::accessibleItem(int index) const {
  return ListEntryItem(args_.itemName ? args_.itemName(index) : std::string(), index == selectedIndex());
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

void OwnerDrawnListBox::redrawItems(int first, int end) {
  RECT client;
  GetClientRect(hwnd(), &client);
  first = std::max(first, static_cast<int>(SendMessageW(hwnd(), LB_GETTOPINDEX, 0, 0)));
  end = std::min(end, count());
  for (int index = first; index < end; ++index) {
    RECT item;
    if (SendMessageW(hwnd(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item)) == LB_ERR ||
        item.top >= client.bottom)
      break;
    win32::traced(InvalidateRect(hwnd(), &item, FALSE), L"InvalidateRect(list item)");
  }
}

void OwnerDrawnListBox::draw(const DRAWITEMSTRUCT& item) const {
  if (!args_.drawItem || item.itemID == static_cast<UINT>(-1)) return;  // -1: an empty list taking the focus
  args_.drawItem({item.hDC, item.rcItem, static_cast<int>(item.itemID), (item.itemState & ODS_SELECTED) != 0,
                  (item.itemState & ODS_FOCUS) != 0});
}

std::optional<LRESULT> OwnerDrawnListBox::reflectedMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MEASUREITEM: {
      auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (args_.measureItem)
        item.itemHeight = static_cast<UINT>(args_.measureItem(static_cast<int>(item.itemID)));
      return TRUE;
    }
    case WM_DRAWITEM:
      draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_CHARTOITEM: {
      // An index: the list moves there and tells of the change as for a click; -2: the key is done with.
      if (!args_.entryForCharacter) return -2;
      const std::optional<int> entry =
          args_.entryForCharacter(win32::toUtf8(std::wstring(1, static_cast<wchar_t>(LOWORD(wParam)))),
                                  static_cast<int>(HIWORD(wParam)));
      return entry ? *entry : -2;
    }
    case WM_COMMAND:
      if (HIWORD(wParam) == LBN_SELCHANGE && args_.onSelectionChange) args_.onSelectionChange(*this);
      if (HIWORD(wParam) == LBN_DBLCLK && args_.onDoubleClick) args_.onDoubleClick(*this);
      return 0;
    default:
      return Control::reflectedMessage(message, wParam, lParam);
  }
}

}  // namespace vandrel::ui
