#pragma once
// The add page (Panel3): the target's path with its icon and browse buttons, the parameters, the growing
// list of command rows, and the Add button.

#include <memory>
#include <string>
#include <vector>

#include "panel/AddCommandRows.h"
#include "panel/AddPageLayout.h"
#include "panel/window/BrowseButtons.h"
#include "panel/window/PanelServices.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/GdiHandles.h"
#include "platform/ui/LabelButton.h"
#include "platform/ui/Page.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/StaticText.h"

namespace vandrel {

class AddPage : public ui::Page {
 public:
  // Nothing when a window cannot be made.
  static std::unique_ptr<AddPage> Create(PageArgs args);

  void ClearAddPanel();
  // A file dropped on the window, its link already resolved.
  void TakeDroppedPath(const std::string& path);

  ui::EditBox& Edit1() { return *Edit1_; }
  ui::EditBox& Edit2() { return *Edit2_; }
  HICON Image3() const { return Image3Icon_.get(); }
  ui::LabelButton& Label6() { return *Label6_; }
  ui::Panel& ScrollBox1() { return *ScrollBox1_; }
  const panel::AddCommandRows& rows() const { return rows_; }
  ui::EditBox& Cmd(int row) { return *rowWidgets_.at(row - 1).box; }
  // The label beside a row: "+" on the last, "-" on the others.
  ui::LabelButton& RowLabel(int row);

  void Label6Click();
  void AddCmdBtn0Click();

 protected:
  bool buildControls() override;
  // Fonts and pictures anew at the scale of another display.
  void scaleChanged(DisplayScale scale) override;
  void layOut(int width, int height) override;

 private:
  struct RowWidgets {
    std::unique_ptr<ui::EditBox> box;
    std::unique_ptr<ui::LabelButton> removeLabel;  // none on the last row
  };

  explicit AddPage(PageArgs args);
  void MakeFonts();
  // Made without a place: PlaceRows puts them.
  std::unique_ptr<ui::EditBox> MakeRowBox();
  std::unique_ptr<ui::LabelButton> MakeRowLabel(const char* caption,
                                                ui::Handler<void(ui::LabelButton&)> onClick);
  void PlaceRows();
  int RowOf(const ui::EditBox& box) const;
  void RemoveRow(const ui::LabelButton& label);
  void Edit1Change();
  void Cmd1Change(ui::EditBox& box);
  // A row's box took the focus: it is scrolled into view.
  void CmdEnter(const ui::EditBox& box);
  // Enter in a row's box adds a row.
  bool CmdKeyPress(wchar_t character);
  void ShowIcon(const std::string& path);

  HWND owner_;
  AddPageLayout layout_;
  ui::UniqueFont caption_, box_, boxBold_, button_;
  PanelServices services_;
  std::unique_ptr<ui::Panel> Shape1_, ScrollBox1_, Panel5_;
  std::unique_ptr<ui::PictureButton> Image3_;
  std::unique_ptr<BrowseButtons> browse_;  // Image1 and Image2
  ui::UniqueIcon Image3Icon_;
  std::unique_ptr<ui::StaticText> Label1_, Label2_, Label3_;
  std::unique_ptr<ui::EditBox> Edit1_, Edit2_;
  std::unique_ptr<ui::LabelButton> Label6_, AddCmdBtn0_;
  panel::AddCommandRows rows_;
  std::vector<RowWidgets> rowWidgets_;
  // A "-" label cannot go inside its own click: it is hidden, and destroyed at the next removal or reset.
  std::unique_ptr<ui::LabelButton> tmp_;
};

}  // namespace vandrel
