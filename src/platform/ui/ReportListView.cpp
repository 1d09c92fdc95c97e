#include "platform/ui/ReportListView.h"

#include <commctrl.h>

#include "platform/Error.h"
#include "platform/ui/GdiHandles.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::ui {

std::unique_ptr<ReportListView> ReportListView::Create(const ReportListViewArgs& args) {
  return MakeWhole(std::unique_ptr<ReportListView>(new ReportListView(args)));
}

bool ReportListView::build() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
  if (!InitCommonControlsEx(&controls)) win32::traceFailure(L"InitCommonControlsEx", GetLastError());
  const DWORD titleRow = args_.titleRow ? 0 : LVS_NOCOLUMNHEADER;
  const DWORD editable = args_.editableFirstColumn ? LVS_EDITLABELS : 0;
  if (!createChild(
          {.className = WC_LISTVIEWW,
           .parent = args_.parent,
           .bounds = args_.bounds,
           .style = WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | titleRow | editable,
           .font = args_.font}))
    return false;
  DWORD extended = LVS_EX_FULLROWSELECT | (args_.gridLines ? LVS_EX_GRIDLINES : 0);
  SendMessageW(hwnd(), LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
  tellColours();
  return addColumns();
}

void ReportListView::tellColours() {
  // A list view has no colour question: it is told its colours.
  if (!args_.colours) return;
  const std::pair now{args_.colours->text.rgb(), args_.colours->background.rgb()};
  if (toldColours_ == now) return;
  toldColours_ = now;
  SendMessageW(hwnd(), LVM_SETBKCOLOR, 0, now.second);
  SendMessageW(hwnd(), LVM_SETTEXTBKCOLOR, 0, now.second);
  SendMessageW(hwnd(), LVM_SETTEXTCOLOR, 0, now.first);
}

bool ReportListView::addColumns() {
  for (size_t i = 0; i < args_.columns.size(); ++i) {
    std::wstring title = win32::toUtf16(args_.columns[i].title);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = title.data();
    column.cx = args_.columns[i].width;
    if (SendMessageW(hwnd(), LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column)) < 0) {
      win32::traceFailure(L"LVM_INSERTCOLUMNW", GetLastError());
      return false;
    }
  }
  return true;
}

int ReportListView::addRow(const std::vector<std::string>& cells) {
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.iItem = rowCount();
  std::wstring first = cells.empty() ? std::wstring() : win32::toUtf16(cells[0]);
  item.pszText = first.data();
  int row = static_cast<int>(SendMessageW(hwnd(), LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  if (row < 0) throw Error("Cannot add a row to the list");
  for (size_t column = 1; column < cells.size(); ++column)
    setCell(row, static_cast<int>(column), cells[column]);
  return row;
}

void ReportListView::clear() { SendMessageW(hwnd(), LVM_DELETEALLITEMS, 0, 0); }

int ReportListView::rowCount() const {
  return static_cast<int>(SendMessageW(hwnd(), LVM_GETITEMCOUNT, 0, 0));
}

std::string ReportListView::cell(int row, int column) const {
  // The call says how much it copied, not how long the text is: grow until it no longer fills the buffer.
  std::wstring text(64, L'\0');
  for (;;) {
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(text.size());
    auto copied =
        static_cast<size_t>(SendMessageW(hwnd(), LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item)));
    if (copied + 1 < text.size()) return win32::toUtf8(std::wstring_view(text.data(), copied));
    text.resize(text.size() * 2);
  }
}

void ReportListView::setCell(int row, int column, const std::string& text) {
  std::wstring wide = win32::toUtf16(text);
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = wide.data();
  if (!SendMessageW(hwnd(), LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item)))
    throw Error("Cannot change a cell of the list");
}

int ReportListView::selectedRow() const {
  return static_cast<int>(SendMessageW(hwnd(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void ReportListView::select(int row) {
  LVITEMW item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(hwnd(), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
}

void ReportListView::editRow(int row) {
  SetFocus(hwnd());
  if (!SendMessageW(hwnd(), LVM_EDITLABELW, row, 0)) win32::traceFailure(L"LVM_EDITLABELW", GetLastError());
}

LRESULT ReportListView::customDraw(LPARAM lParam) const {
  auto& draw = *reinterpret_cast<NMLVCUSTOMDRAW*>(lParam);
  switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
      return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
      // The cells' colours tell the selected row; the system's highlight would cover them.
      draw.nmcd.uItemState &= ~(CDIS_SELECTED | CDIS_FOCUS);
      return CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
      if (std::optional<Colours> look =
              args_.cellColours(static_cast<int>(draw.nmcd.dwItemSpec), draw.iSubItem)) {
        draw.clrText = look->text.rgb();
        draw.clrTextBk = look->background.rgb();
      }
      return CDRF_DODEFAULT;
    default:
      return CDRF_DODEFAULT;
  }
}

LRESULT ReportListView::drawTitle(LPARAM lParam) const {
  auto& draw = *reinterpret_cast<NMCUSTOMDRAW*>(lParam);
  if (draw.dwDrawStage == CDDS_PREPAINT) {
    UniqueBrush fill(CreateSolidBrush(args_.titleColours(0).background.rgb()));
    FillRect(draw.hdc, &draw.rc, fill.get());
    return CDRF_NOTIFYITEMDRAW;
  }
  if (draw.dwDrawStage != CDDS_ITEMPREPAINT) return CDRF_DODEFAULT;
  const int column = static_cast<int>(draw.dwItemSpec);
  const Colours look = args_.titleColours(column);
  UniqueBrush fill(CreateSolidBrush(look.background.rgb()));
  FillRect(draw.hdc, &draw.rc, fill.get());
  wchar_t title[64] = {};
  HDITEMW item{};
  item.mask = HDI_TEXT;
  item.pszText = title;
  item.cchTextMax = 64;
  SendMessageW(draw.hdr.hwndFrom, HDM_GETITEMW, column, reinterpret_cast<LPARAM>(&item));
  SetBkMode(draw.hdc, TRANSPARENT);
  SetTextColor(draw.hdc, look.text.rgb());
  HGDIOBJ previous = SelectObject(draw.hdc, args_.font ? args_.font : GetStockObject(DEFAULT_GUI_FONT));
  RECT text = draw.rc;
  DrawTextW(draw.hdc, title, -1, &text, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  SelectObject(draw.hdc, previous);
  return CDRF_SKIPDEFAULT;
}

LRESULT ReportListView::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) tellColours();
  // The title row is a header control inside the list: its drawing is asked of the list itself.
  if (message == WM_NOTIFY && args_.titleColours) {
    const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
    if (header.code == NM_CUSTOMDRAW &&
        header.hwndFrom == reinterpret_cast<HWND>(SendMessageW(hwnd(), LVM_GETHEADER, 0, 0)))
      return drawTitle(lParam);
  }
  return Control::handleMessage(message, wParam, lParam);
}

AccessibleItem ReportListView::accessibleSelf() const {
  return {.name = args_.accessibleName, .role = AccessibleRole::List};
}

AccessibleItem ReportListView::accessibleItem(int row) const {
  return NameValueRowItem(cell(row, 0), args_.columns.size() > 1 ? cell(row, 1) : "", enabled(),
                          row == selectedRow());
}

std::optional<RECT> ReportListView::accessibleItemBounds(int row) const {
  RECT bounds{};
  bounds.left = LVIR_BOUNDS;
  if (!SendMessageW(hwnd(), LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds))) return std::nullopt;
  return bounds;
}

bool ReportListView::doAccessibleAction(std::optional<int> row) {
  if (!row || *row < 0 || *row >= rowCount() || !enabled()) return false;
  select(*row);  // the list view tells of the change itself
  return true;
}

int ReportListView::columnWidth(int column) const {
  return static_cast<int>(SendMessageW(hwnd(), LVM_GETCOLUMNWIDTH, column, 0));
}

void ReportListView::setColumnWidth(int column, int width) {
  if (!SendMessageW(hwnd(), LVM_SETCOLUMNWIDTH, column, MAKELPARAM(width, 0)))
    win32::traceFailure(L"LVM_SETCOLUMNWIDTH", GetLastError());
}

std::optional<LRESULT> ReportListView::reflectedMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_NOTIFY) return Control::reflectedMessage(message, wParam, lParam);
  const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
  if (header.code == LVN_ITEMCHANGED) {
    const auto& change = *reinterpret_cast<const NMLISTVIEW*>(lParam);
    if (((change.uOldState ^ change.uNewState) & LVIS_SELECTED) && args_.onSelectionChange)
      args_.onSelectionChange(*this);
  } else if (header.code == NM_DBLCLK && args_.onDoubleClick) {
    args_.onDoubleClick(*this, reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem);
  } else if (header.code == NM_CUSTOMDRAW && args_.cellColours) {
    return customDraw(lParam);
  } else if (header.code == LVN_BEGINLABELEDITW) {
    editing_ = true;
  } else if (header.code == LVN_ENDLABELEDITW) {
    editing_ = false;
    const auto& item = reinterpret_cast<const NMLVDISPINFOW*>(lParam)->item;
    if (!item.pszText) {
      if (args_.onEditCancel) args_.onEditCancel(*this);
      return FALSE;
    }
    return args_.onEditEnd && args_.onEditEnd(*this, item.iItem, win32::toUtf8(item.pszText));
  } else if (header.code == LVN_KEYDOWN && args_.onKeyDown) {
    args_.onKeyDown(*this, reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey);
  } else if (header.code == NM_KILLFOCUS && !editing_ && args_.onFocusLeft) {
    args_.onFocusLeft(*this);
  }
  return 0;
}

}  // namespace vandrel::ui
