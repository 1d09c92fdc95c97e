#include "panel/window/InfoPage.h"

#include <commctrl.h>

#include "panel/InfoReport.h"
#include "platform/ui/Palette.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/FontDescription.h"

namespace vandrel {

std::unique_ptr<InfoPage> InfoPage::Create(const PageArgs& args) {
  std::unique_ptr<InfoPage> page(new InfoPage(args.services.computer));
  page->layout_ = InfoPageLayoutAt(args.scale);
  page->font_ = win32::FontDescription{"Arial", page->layout_.fontHeight, FW_NORMAL}.create();
  RECT client;
  GetClientRect(args.panel, &client);
  const int keyWidth = page->layout_.keyColumnWidth;
  page->CompInfo_ = ui::ReportListView::Create(
      {.parent = args.panel,
       .bounds = client,
       .columns = {{.width = keyWidth}, {.width = static_cast<int>(client.right) - keyWidth - 2}},
       .titleRow = false,
       .gridLines = true,
       .colours = ui::Colours{ui::palette::Silver, ui::palette::WindowBackground},
       .font = page->font_.get(),
       .accessibleName = "Computer information"});
  if (!page->CompInfo_) return nullptr;
  page->SetRowHeight();
  // No focus and no input: the report is only read.
  page->CompInfo_->setEnabled(false);
  return page;
}

void InfoPage::SetRowHeight() {
  HIMAGELIST rows = ImageList_Create(1, layout_.rowHeight, ILC_COLOR, 0, 1);
  if (!rows) win32::traceFailure(L"ImageList_Create", GetLastError());
  // The list view destroys its current list with itself; the one it gives back is ours to destroy.
  auto previous = reinterpret_cast<HIMAGELIST>(
      SendMessageW(CompInfo_->hwnd(), LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(rows)));
  if (previous) ImageList_Destroy(previous);
}

void InfoPage::ApplyScale(DisplayScale scale) {
  layout_ = InfoPageLayoutAt(scale);
  ui::UniqueFont old = std::move(font_);
  font_ = win32::FontDescription{"Arial", layout_.fontHeight, FW_NORMAL}.create();
  SetRowHeight();
  // Set after the images: a new font makes the list view measure its rows again.
  CompInfo_->setFont(font_.get());
  CompInfo_->setColumnWidth(0, layout_.keyColumnWidth);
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
