#include "panel/window/InfoPage.h"

#include <commctrl.h>

#include "panel/InfoReport.h"
#include "platform/ui/Palette.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/FontDescription.h"

namespace vandrel {

std::unique_ptr<InfoPage> InfoPage::Create(const PageArgs& args) {
  return ui::MakeWhole(std::unique_ptr<InfoPage>(new InfoPage(args)));
}

InfoPage::InfoPage(const PageArgs& args)
    : Page(PagePanel(args)), computer_(args.services.computer), layout_(InfoPageLayoutAt(args.scale)) {}

bool InfoPage::buildControls() {
  font_ = win32::FontDescription{"Arial", layout_.fontHeight, FW_NORMAL}.create();
  // Placed by layOut, the value column with it.
  CompInfo_ =
      ui::ReportListView::Create({.parent = hwnd(),
                                  .bounds = {},
                                  .columns = {{.width = layout_.keyColumnWidth}, {.width = 0}},
                                  .titleRow = false,
                                  .gridLines = true,
                                  .colours = ui::Colours{ui::palette::Silver, ui::palette::WindowBackground},
                                  .font = font_.get(),
                                  .accessibleName = "Computer information"});
  if (!CompInfo_) return false;
  SetRowHeight();
  // No focus and no input: the report is only read.
  CompInfo_->setEnabled(false);
  return true;
}

void InfoPage::SetRowHeight() {
  HIMAGELIST rows = ImageList_Create(1, layout_.rowHeight, ILC_COLOR, 0, 1);
  if (!rows) win32::traceFailure(L"ImageList_Create", GetLastError());
  // The list view destroys its current list with itself; the one it gives back is ours to destroy.
  auto previous = reinterpret_cast<HIMAGELIST>(
      SendMessageW(CompInfo_->hwnd(), LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(rows)));
  if (previous) ImageList_Destroy(previous);
}

void InfoPage::scaleChanged(DisplayScale scale) {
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

void InfoPage::layOut(int width, int height) {
  CompInfo_->setBounds({0, 0, width, height});
  RECT client;
  GetClientRect(CompInfo_->hwnd(), &client);
  CompInfo_->setColumnWidth(1, client.right - CompInfo_->columnWidth(0) - 2);
}

}  // namespace vandrel
