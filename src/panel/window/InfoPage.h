#pragma once
// The info page (cInfoPanel): the computer-information report in the two-column grid CompInfo, read
// anew at every opening.

#include <memory>

#include "panel/InfoPageLayout.h"
#include "panel/window/PanelPage.h"
#include "panel/window/PanelServices.h"
#include "platform/ports/ComputerInformation.h"
#include "platform/ui/GdiHandles.h"
#include "platform/ui/ReportListView.h"

namespace vandrel {

class InfoPage : public PanelPage {
 public:
  // Nothing when a control cannot be made.
  static std::unique_ptr<InfoPage> Create(const PageArgs& args);

  void Fill();
  // The page's new client size: the value column takes the width the key column leaves, less 2.
  void Resize(int width, int height) override;
  // The panel moved to a display of another scale: the font, the rows and the key column anew; Resize
  // then fits the value column.
  void ApplyScale(DisplayScale scale) override;
  ui::ReportListView& CompInfo() { return *CompInfo_; }

 private:
  explicit InfoPage(ComputerInformation& computer) : computer_(computer) {}

  // A list view's rows are as high as its small images: a blank one of 1 x rowHeight sets them.
  void SetRowHeight();

  ComputerInformation& computer_;
  InfoPageLayout layout_ = InfoPageLayoutAt(DisplayScale());
  ui::UniqueFont font_;
  std::unique_ptr<ui::ReportListView> CompInfo_;
};

}  // namespace vandrel
