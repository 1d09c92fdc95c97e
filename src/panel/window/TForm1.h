#pragma once
// The manager panel: a borderless window docked at the left of the work area below the command bar,
// with a title strip naming the open page and four pages stacked in one place. Hidden until the
// command interpreter opens one of its pages; the "x" of the title strip hides it again. Files dropped
// on it go to the add page.

#include <memory>
#include <string>
#include <vector>

#include "panel/PanelLayout.h"
#include "panel/window/AddPage.h"
#include "panel/window/EditPage.h"
#include "panel/window/InfoPage.h"
#include "panel/window/NotesPage.h"
#include "panel/window/PanelServices.h"
#include "platform/ui/GdiHandles.h"
#include "platform/ui/LabelButton.h"
#include "platform/ui/Page.h"
#include "platform/ui/PaintedWindow.h"
#include "platform/ui/Palette.h"
#include "platform/ui/PaletteBrush.h"
#include "platform/ui/Timer.h"
#include "store/LoadResult.h"

namespace vandrel {

class TForm1 : public ui::PaintedWindow {
 public:
  // Docked right below the closed command bar. Nothing when a window cannot be made.
  static std::unique_ptr<TForm1> Create(HWND owner, PanelServices services);

  // The shortcut list and the find box's words, as the store announced them; kept for the edit page until
  // it is made.
  void ShowLists(const store::LoadResult& lists);

  // The page openings; each ends by showing the window in front of the others.
  void OpenAddPage();
  void OpenEditPage();
  void OpenNotesPage();
  void OpenHelpPage();
  void OpenInfoPage();
  // Label4's click: hides the window, disables every page, and saves the notes when asked to.
  void Label4Click();
  // Label5's click: the whole virtual desktop wide, or back to 384.
  void Label5Click();
  // A dropped file's path (any length), a shell link resolved to its target, into the add page.
  void TakeDroppedFile(const std::string& path);

  // The notes page loads the notes file, as start-up asks: at once, or when the page is made.
  void LoadNotes();
  // The data folder changed from outside: a notes page made shows notes.txt anew unless it is being
  // edited (one made later reads it then).
  void NotesFileChanged();

  const std::wstring& Panel2Caption() const { return Panel2Caption_; }
  // The frame at the scale of the display the panel is on.
  const PanelLayout& layout() const { return layout_; }
  ui::Memo& Memo1() { return notesPage().Memo1(); }
  ui::LabelButton& Label4() { return *Label4_; }
  ui::LabelButton& Label5() { return *Label5_; }
  // The pages: Panel3, Panel1, NotesPanel and cInfoPanel, each made when it is first wanted (a page costs
  // the making of each of its controls), disabled and hidden until it is opened.
  AddPage& addPage();
  EditPage& editPage();
  NotesPage& notesPage();
  InfoPage& infoPage();

 protected:
  bool build() override;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  TForm1(HWND owner, PanelServices services);
  template <class P>
  P& MadePage(std::unique_ptr<P>& page);
  void OpenPage(const wchar_t* caption, ui::Page& page);
  void Dock();
  void Layout();
  // The frame (width, title strip and its labels, margin) at the display's scale, docked again, with the
  // pages.
  void ApplyScale(DisplayScale scale);
  // The caption's and the labels' fonts at the frame's scale.
  void MakeFonts();
  void Paint(HDC dc) override;
  RECT Label4Rect() const;
  RECT Label5Rect() const;

  HWND owner_;
  DisplayScale scale_;
  PanelLayout layout_ = PanelLayoutAt(scale_);
  PanelServices services_;
  int width_ = 0;
  std::wstring Panel2Caption_;
  ui::PaletteBrush background_{ui::palette::WindowBackground}, titleStrip_{ui::palette::TitleStrip};
  ui::UniqueFont Panel2Font_, Label4Font_, Label5Font_;
  std::unique_ptr<AddPage> Panel3_;
  std::unique_ptr<EditPage> Panel1_;
  std::unique_ptr<NotesPage> NotesPanel_;
  std::unique_ptr<InfoPage> cInfoPanel_;
  std::unique_ptr<ui::LabelButton> Label4_, Label5_;
  std::vector<ui::Page*> pages_;  // those made
  store::LoadResult lists_;       // the find box's words, until the edit page is made
  bool notesLoaded_ = false;
  ui::Timer listFill_{*this, 1};
};

}  // namespace vandrel
