#include "panel/window/InfoPage.h"

#include <commctrl.h>

#include "commandbar/InfoReport.h"
#include "platform/ui/Palette.h"
#include "platform/win32/DebugTrace.h"

namespace vandrel {

std::unique_ptr<InfoPage> InfoPage::Create(HWND cInfoPanel, HFONT font, ComputerInformation& computer) {
  std::unique_ptr<InfoPage> page(new InfoPage(computer));
  RECT client;
  GetClientRect(cInfoPanel, &client);
  page->CompInfo_ = ui::ReportListView::Create(
      {.parent = cInfoPanel,
       .bounds = client,
       .columns = {{.width = KeyColumnWidth}, {.width = static_cast<int>(client.right) - KeyColumnWidth - 2}},
       .titleRow = false,
       .gridLines = true,
       .colours = ui::Colours{ui::palette::Silver, ui::palette::WindowBackground},
       .font = font});
  if (!page->CompInfo_) return nullptr;
  // A list view's rows are as high as its small images: one of 1 x 18 makes them 18 px.
  // The list view destroys it with itself.
  HIMAGELIST rows = ImageList_Create(1, RowHeight, ILC_COLOR, 0, 1);
  if (!rows) win32::traceFailure(L"ImageList_Create", GetLastError());
  SendMessageW(page->CompInfo_->hwnd(), LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(rows));
  // No focus and no input: the report is only read.
  page->CompInfo_->setEnabled(false);
  return page;
}

void InfoPage::Fill() {
  CompInfo_->clear();
  for (const InfoRow& row : InfoReportRows(computer_.read())) CompInfo_->addRow({row.label, row.value});
}

void InfoPage::Resize(int width, int height) {
  CompInfo_->setBounds({0, 0, width, height});
  RECT client;
  GetClientRect(CompInfo_->hwnd(), &client);
  CompInfo_->setColumnWidth(1, client.right - CompInfo_->columnWidth(0) - 2);
}

}  // namespace vandrel
