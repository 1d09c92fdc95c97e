#include "platform/ui/ReportListView.h"

#include <commctrl.h>

#include "platform/Error.h"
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
  if (!createChild({.className = WC_LISTVIEWW,
                    .parent = args_.parent,
                    .bounds = args_.bounds,
                    .style = WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | titleRow,
                    .font = args_.font}))
    return false;
  DWORD extended = LVS_EX_FULLROWSELECT | (args_.gridLines ? LVS_EX_GRIDLINES : 0);
  SendMessageW(hwnd(), LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
  // A list view has no colour question: it is told its colours.
  if (args_.colours) {
    SendMessageW(hwnd(), LVM_SETBKCOLOR, 0, args_.colours->background);
    SendMessageW(hwnd(), LVM_SETTEXTBKCOLOR, 0, args_.colours->background);
    SendMessageW(hwnd(), LVM_SETTEXTCOLOR, 0, args_.colours->text);
  }
  return addColumns();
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
      args_.onSelectionChange();
  } else if (header.code == NM_DBLCLK && args_.onDoubleClick) {
    args_.onDoubleClick(reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem);
  }
  return 0;
}

}  // namespace vandrel::ui
