#pragma once
// The manager panel: a borderless window docked at the left of the work area below the command bar,
// with a title strip naming the open page and four pages stacked in one place. Hidden until the
// command interpreter opens one of its pages; the "x" of the title strip hides it again.

#include <memory>
#include <string>

#include "platform/ui/GdiHandles.h"
#include "platform/ui/LabelButton.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PaintedWindow.h"
#include "platform/ui/Panel.h"

namespace vandrel {

class TForm1 : public ui::PaintedWindow {
 public:
  static constexpr int StartWidth = 376;
  static constexpr int TitleHeight = 17;
  static constexpr int RightMargin = 5;  // Shape2
  static constexpr int CloseWidth = 16;  // Label4

  // `barHeight`: the closed command bar's height; the panel starts right below it. Nothing when a window
  // cannot be made.
  static std::unique_ptr<TForm1> Create(HWND owner, int barHeight);

  // The page openings; each ends by showing the window in front of the others.
  void OpenAddPage();
  void OpenEditPage();
  void OpenNotesPage();
  void OpenHelpPage();
  void OpenInfoPage();
  // Label4's click: hides the window and disables every page.
  void Label4Click();

  // The width of the shortcut list, which the list's items are laid out for.
  int ShortcutListWidth() const;
  // The notes editor shows a notes file's text (ANSI code page; lines end in CR, LF or both).
  void LoadNotes(const std::string& fileBytes);

  const std::wstring& Panel2Caption() const { return Panel2Caption_; }
  ui::Panel& Panel3() { return *Panel3_; }
  ui::Panel& Panel1() { return *Panel1_; }
  ui::Panel& NotesPanel() { return *NotesPanel_; }
  ui::Panel& cInfoPanel() { return *cInfoPanel_; }
  ui::Memo& Memo1() { return *Memo1_; }

 protected:
  bool build() override;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  TForm1(HWND owner, int barHeight);
  void OpenPage(const wchar_t* caption, ui::Panel& page);
  void Dock();
  void Layout();
  void Paint(HDC dc) override;
  RECT Label4Rect() const;

  HWND owner_;
  int barHeight_;
  int width_ = StartWidth;
  std::wstring Panel2Caption_;
  ui::UniqueBrush background_, titleStrip_;
  ui::UniqueFont Panel2Font_, Label4Font_, Memo1Font_;
  std::unique_ptr<ui::Panel> Panel3_, Panel1_, NotesPanel_, cInfoPanel_;
  std::unique_ptr<ui::Memo> Memo1_;  // on NotesPanel
  std::unique_ptr<ui::LabelButton> Label4_;
};

}  // namespace vandrel
