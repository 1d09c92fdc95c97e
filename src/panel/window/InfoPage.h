#pragma once
// The info page (cInfoPanel): the computer-information report in the two-column grid CompInfo, read
// anew at every opening.

#include <memory>

#include "panel/InfoPageLayout.h"
#include "panel/window/PanelServices.h"
#include "platform/ports/ComputerInformation.h"
#include "platform/ui/GdiHandles.h"
#include "platform/ui/Page.h"
#include "platform/ui/ReportListView.h"

namespace vandrel {

class InfoPage : public ui::Page {
 public:
  // Nothing when a window cannot be made.
  static std::unique_ptr<InfoPage> Create(const PageArgs& args);

  void Fill();
  ui::ReportListView& CompInfo() { return *CompInfo_; }

 protected:
  bool buildControls() override;
  // The font, the rows and the key column anew at the scale of another display.
  void scaleChanged(DisplayScale scale) override;
  // The grid fills the page: the value column takes the width the key column leaves, less 2.
  void layOut(int width, int height) override;

 private:
  explicit InfoPage(const PageArgs& args);

  // A list view's rows are as high as its small images: a blank one of 1 x rowHeight sets them.
  void SetRowHeight();

  ComputerInformation& computer_;
  InfoPageLayout layout_;
  ui::UniqueFont font_;
  std::unique_ptr<ui::ReportListView> CompInfo_;
};

}  // namespace vandrel
