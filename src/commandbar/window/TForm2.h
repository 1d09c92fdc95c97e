#pragma once
// The command bar, the program's main window: a thin, always-on-top, slightly transparent strip along
// the top of the work area. Closed it is 1 pixel high; the hot key or a click opens it to 17 pixels with
// the input line Edit3, where Enter runs the typed line. What a command does beyond the bar goes to the
// program through BarActions; the bar owns no document, worker or queue.

#include <memory>
#include <optional>
#include <string>

#include "commandbar/BarActions.h"
#include "commandbar/BarHotKey.h"
#include "commandbar/BarLayout.h"
#include "commandbar/CommandInterpreter.h"
#include "commandbar/FocusHandBack.h"
#include "commandbar/InputLine.h"
#include "commandbar/StoreCommandLookups.h"
#include "commandbar/window/BarCommands.h"
#include "platform/ui/BalloonTip.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/GdiHandles.h"
#include "platform/ui/GlobalHotKey.h"
#include "platform/ui/PaintedWindow.h"
#include "platform/ui/Palette.h"
#include "platform/ui/PaletteBrush.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PictureButton.h"
#include "platform/win32/Win32Clipboard.h"
#include "platform/win32/Win32TextCase.h"
#include "settings/SearchHosts.h"
#include "store/LoadResult.h"

namespace vandrel {

class TForm2 : public ui::PaintedWindow, public BarHotKey {
 public:
  static constexpr BYTE Alpha = 240;

  // `owner`: the hidden application window; `actions`: what its commands do beyond the bar. Created
  // hidden, docked closed at the top of the work area. Nothing when a window cannot be made.
  static std::unique_ptr<TForm2> Create(HWND owner, BarServices services, BarActions& actions);
  // Made visible where it is docked.
  void Show();

  // Published operations.
  void ExecuteCommand(const std::string& line, LaunchMode mode = LaunchMode::Open);
  bool Zel_ShellExecute(const std::string& file, const std::string& parameters);

  // Events.
  void FormClick();
  void FormKeyPress(wchar_t key);
  // True when the input line must not take the character.
  bool Edit3KeyPress(wchar_t key);
  // True when the input line must not act on the key.
  bool Edit3KeyDown(UINT virtualKey);
  void Image1Click();
  void JvApplicationHotKey1HotKey();

  // What start-up and the program ask of the bar.
  // The main window closes: it hides, and the program ends.
  void closeBar();
  // Desktop width, 1 pixel high, docked at the top of the work area.
  void dockBar();
  // Opened with "\help" selected and the balloon "Press ENTER to start.".
  void showWelcome();
  void setSearchHosts(const SearchHosts& hosts) { searchHosts_ = hosts; }
  // The input line's common controls are loaded beside the message loop; the input line is made once
  // they are in, or at the first opening before that.
  void prepareInputLine();
  // A later start handed its arguments over: the bar comes to the front, so that what they bring (a
  // command file's question, its boxes) is seen.
  void comeToFront();
  // BarHotKey
  void switchHotKeyOff() override;
  void setHotKey(const HotKey& key) override;
  // The input line's completion words, from the lists the store announced.
  void showCompletionWords(const store::LoadResult& lists);

  bool isOpen() const;
  // Sizes and places at the scale of the display the bar is on.
  const BarLayout& layout() const { return layout_; }
  // Made at the first call; raises vandrel::Error when it cannot be made.
  ui::EditBox& Edit3();
  // Made when first shown: only a first start welcomes. Raises vandrel::Error when it cannot be made.
  ui::BalloonTip& JvBalloonHint1();
  InlineCompletion& AutoComplete() { return Edit3Line_.AutoComplete(); }
  // The lines the input line brings back.
  KeptHistory& history() { return history_; }
  RECT Edit3Rect() const;
  RECT Label1Rect() const;
  RECT Image1Rect() const;

 protected:
  bool build() override;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  TForm2(HWND owner, BarServices services, BarActions& actions);
  void CloseInputLine();
  // The window that had the focus before the bar opened, told apart from the bar itself.
  void RememberFocusedWindow();
  void GiveFocusBack(BarClosing closing);
  void SetHeight(int height);
  void DockToWorkArea(int height);
  void Layout();
  // Sizes, font and emblem for the display's scale, then docked again in the same state.
  void ApplyScale(DisplayScale scale);
  void Paint(HDC dc) override;
  // Whether a point of the client area is on the bar's own surface, not on one of its children.
  bool onFormSurface(POINT client) const;

  BarServices services_;
  BarActions& actions_;
  BarCommands commands_{*this, services_, actions_};
  win32::Win32Clipboard clipboard_;
  StoreCommandLookups lookups_;  // the interpreter's view of the store
  HWND owner_;
  SearchHosts searchHosts_;
  HotKey hotKey_;
  ui::GlobalHotKey JvApplicationHotKey1_;
  win32::Win32TextCase textCase_;
  KeptHistory history_;
  InputLine Edit3Line_{textCase_, history_};
  BarLayout layout_ = BarLayoutAt(DisplayScale());
  ui::PaletteBrush background_{ui::palette::Box};
  ui::UniqueFont Edit3Font_;
  ui::UniqueIcon Image1Picture_;
  std::unique_ptr<ui::EditBox> Edit3_;
  std::unique_ptr<ui::Panel> Label1_;  // blank: takes the clicks that would otherwise open the bar
  std::unique_ptr<ui::PictureButton> Image1_;
  std::unique_ptr<ui::BalloonTip> JvBalloonHint1_;
  FocusHandBack focusHandBack_;
  bool pressed_ = false;
};

}  // namespace vandrel
