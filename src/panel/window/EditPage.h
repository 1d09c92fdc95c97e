#pragma once
// The edit page (Panel1): the find box, the owner-drawn shortcut list, and below it the selected
// shortcut's path, parameters and command grid with the save and delete buttons.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "panel/EditPageLayout.h"
#include "panel/EditPageModel.h"
#include "panel/ShortcutList.h"
#include "panel/window/BrowseButtons.h"
#include "panel/window/PanelServices.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/GdiHandles.h"
#include "platform/ui/LabelButton.h"
#include "platform/ui/OwnerDrawnListBox.h"
#include "platform/ui/Page.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/StaticText.h"
#include "platform/win32/Win32TextCase.h"
#include "store/LoadResult.h"
#include "text/InlineCompletion.h"

namespace vandrel {

class EditPage : public ui::Page {
 public:
  // Its places, fonts, pictures and entries follow `args.scale`. Nothing when a window cannot be made.
  static std::unique_ptr<EditPage> Create(PageArgs args);

  // Opening the page: nothing selected, the boxes, the grid and the find box empty. The list shows its
  // top at once; the rest of a long list comes while the program waits for input.
  void Open();
  // The lists the store announced. The shortcut list is filled by FillSome, called again while it
  // returns true (`fillLater` asks for that), or at once when the page needs it. FillSome also shows the
  // entries' looks as the worker finds them, and goes on returning true until every one is in.
  void ShowLists(const store::LoadResult& lists);
  void setFillLater(std::function<void()> fillLater) { fillLater_ = std::move(fillLater); }
  bool FillSome();
  // Every entry in the list; the looks still come as FillSome takes them.
  void FillAll();
  // The entries the list shows at its top; the rest still come as FillSome takes them.
  void FillView();
  // The width the list's texts are wrapped to.
  int ListWidth() const;

  ui::EditBox& LabeledEdit3() { return *LabeledEdit3_; }
  const InlineCompletion& AutoComplete() const { return AutoComplete_; }
  ui::EditBox& LabeledEdit1() { return *LabeledEdit1_; }
  ui::EditBox& LabeledEdit2() { return *LabeledEdit2_; }
  ui::OwnerDrawnListBox& JvListBox1() { return *JvListBox1_; }
  // What the list's entries show: their texts by index.
  const panel::ShortcutList& shortcutList() const { return shortcutList_; }
  ui::Panel& Panel4() { return *Panel4_; }
  ui::ReportListView& ValueListEditor2() { return *ValueListEditor2_; }
  ui::LabelButton& Label7() { return *Label7_; }
  ui::LabelButton& Label10() { return *Label10_; }
  ui::LabelButton& Label9() { return *Label9_; }
  panel::EditPageModel& model() { return model_; }

  void JvListBox1Click();
  void Label7Click();
  void Label10Click();
  void Label9Click();
  // Enter in the find box.
  void Find();

 protected:
  bool buildControls() override;
  // Fonts and pictures anew at the scale of another display.
  void scaleChanged(DisplayScale scale) override;
  // Places the controls; a list filled at another scale is filled again (as ShowLists fills it), measured
  // and wrapped anew.
  void layOut(int width, int height) override;

 private:
  explicit EditPage(PageArgs args);
  // Each makes one group of controls, in the tab order; false when a window cannot be made.
  bool MakeFindStrip(HWND Panel1);
  bool MakeList(HWND Panel1);
  bool MakePathControls(HWND area);
  bool MakeGrid(HWND area);
  bool MakeCommandButtons(HWND area);
  void MakeFonts();
  void LoadEntryIcons();
  // Empties the list, to be filled again from the records in parts.
  void RefillList(std::optional<int> reselect);
  // The next part into the list; false once it is full.
  bool FillPart();
  int MeasureEntry(int index) const;
  void DrawEntry(const ui::ListItemDrawing& item);
  void ShowSelected();
  void ShowGrid();
  void FitGridColumns();
  void GridSelectionChange();
  std::optional<ui::Colours> GridCellColours(int row, int column);
  void GridKeyDown(UINT key);
  bool GridEditEnd(int row, const std::string& word);
  // After a change, once the store's notice has emptied the list: the list filled, and the entry that was
  // selected selected again.
  void ShowChanged();
  // A character typed in the find box: Enter finds, others complete.
  bool LabeledEdit3KeyPress(wchar_t character);

  HWND owner_;
  EditPageLayout layout_;
  PanelServices services_;
  panel::EditPageModel model_;
  panel::ShortcutList shortcutList_;
  win32::Win32TextCase textCase_;
  InlineCompletion AutoComplete_{textCase_};
  int lineHeight_ = 14;  // of the detail lines, measured in their font
  ui::UniqueFont captionFont_, labelFont_, boxFont_, listFont_, titleFont_, missingTitleFont_;
  ui::UniqueIcon NotExistIco_, HtmlIco_;
  // The shell's icons the entries have shown, by their place among the shell's: a few for many entries.
  std::unordered_map<int, ui::UniqueIcon> shellIcons_;
  std::unique_ptr<ui::Panel> Panel8_, Panel4_;
  std::unique_ptr<ui::StaticText> findLabel_, pathLabel_, paramLabel_, Label8_;
  std::unique_ptr<ui::EditBox> LabeledEdit3_, LabeledEdit1_, LabeledEdit2_;
  std::unique_ptr<ui::OwnerDrawnListBox> JvListBox1_;
  std::unique_ptr<BrowseButtons> browse_;  // Image4 and Image5
  std::unique_ptr<ui::ReportListView> ValueListEditor2_;
  std::unique_ptr<ui::LabelButton> Label7_, Label10_, Label9_;
  std::function<void()> fillLater_;
  bool showingGrid_ = false;  // the grid is being refilled: its selection changes are ours
};

}  // namespace vandrel
