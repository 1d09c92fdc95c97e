#pragma once
// The info page (cInfoPanel): the computer-information report in the two-column grid CompInfo, read
// anew at every opening.

#include <memory>

#include "platform/ports/ComputerInformation.h"
#include "platform/ui/ReportListView.h"

namespace vandrel {

class InfoPage {
 public:
  static constexpr int KeyColumnWidth = 139;
  static constexpr int RowHeight = 18;

  // Nothing when a control cannot be made.
  static std::unique_ptr<InfoPage> Create(HWND cInfoPanel, HFONT font, ComputerInformation& computer);

  void Fill();
  // The page's new client size: the value column takes the width the key column leaves, less 2.
  void Resize(int width, int height);
  ui::ReportListView& CompInfo() { return *CompInfo_; }

 private:
  explicit InfoPage(ComputerInformation& computer) : computer_(computer) {}

  ComputerInformation& computer_;
  std::unique_ptr<ui::ReportListView> CompInfo_;
};

}  // namespace vandrel
