#pragma once
// The command bar, the program's main window: a thin, always-on-top, slightly transparent strip along
// the top of the work area. Closed it is 1 pixel high; the hot key or a click opens it to 17 pixels with
// the input line Edit3, where Enter runs the typed line.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commandbar/BarLayout.h"
#include "commandbar/CommandInterpreter.h"
#include "commandbar/FocusHandBack.h"
#include "commandbar/InputLine.h"
#include "commandbar/OtherWindows.h"
#include "commandbar/PowerActions.h"
#include "commandbar/StoreCommandLookups.h"
#include "platform/ports/Dialogs.h"
#include "platform/ports/FileOrigin.h"
#include "platform/ports/Power.h"
#include "platform/ui/BackgroundHttpGet.h"
#include "platform/ui/BalloonTip.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/FolderWatch.h"
#include "platform/ui/GdiHandles.h"
#include "platform/ui/GlobalHotKey.h"
#include "platform/ui/PaintedWindow.h"
#include "platform/ui/Palette.h"
#include "platform/ui/PaletteBrush.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/Shell.h"
#include "platform/ui/Timer.h"
#include "platform/win32/MarkerMutexes.h"
#include "platform/win32/Win32Clipboard.h"
#include "platform/win32/Win32Environment.h"
#include "platform/win32/Win32TextCase.h"
#include "session/CommandFileImport.h"
#include "session/HandOverQueue.h"
#include "session/JoinedUpdateCheck.h"
#include "session/StartupDocumentLoad.h"
#include "session/StartupSequence.h"
#include "session/window/CommandFileImports.h"
#include "settings/ProgramPaths.h"
#include "settings/SearchHosts.h"
#include "store/ShortcutStore.h"

namespace vandrel {

// What the bar works with besides its own windows.
struct BarServices {
  StartupPorts ports;
  // The files of `ports`, shared with the command-file import's worker, which a share that does not
  // answer may keep past the bar's end.
  std::shared_ptr<FileSystem> importFiles;
  Drives& drives;
  std::shared_ptr<FileOrigin> origin;  // of the command files handed over, shared with the import's worker
  store::ShortcutStore& store;         // the shortcut document, opened by the start-up sequence
  ui::Shell& shell;
  Power& power;
  Dialogs& dialogs;
  ProgramPaths& paths;                 // set by the start-up sequence
  std::string programPath;             // the running program file
  std::vector<std::string> arguments;  // the command line after the program name
};

class TForm2 : public ui::PaintedWindow, public StartupWindow, private ImportWindow {
 public:
  static constexpr BYTE Alpha = 240;

  // `owner`: the hidden application window; `others`: the windows its commands open, made after it.
  // Created hidden, docked closed at the top of the work area; FormCreate marks the program as running.
  // Nothing when a window cannot be made.
  static std::unique_ptr<TForm2> Create(HWND owner, BarServices services, OtherWindows& others);
  // Shows the bar; the first showing runs FormShow from the message loop.
  void Show();

  // Published operations.
  void ExecuteCommand(const std::string& line, LaunchMode mode = LaunchMode::Open);
  bool Zel_ShellExecute(const std::string& file, const std::string& parameters);
  // Asks the update script without waiting; its boxes come when the answer does, and `whenTold` runs
  // once they are closed. While a check runs, a second one joins it instead of starting.
  void UpdateCheck(std::function<void()> whenTold = {});
  void TurnOffRestart(PowerKind kind, const std::string& delayText);
  void LogOff();

  // Events.
  void FormCreate();
  void FormShow();
  // The end of the start-up sequence, once commands.xml is read, or at once, waiting for it.
  void FormShowDocumentPrepared();
  void FormClick();
  void FormKeyPress(wchar_t key);
  // True when the input line must not take the character.
  bool Edit3KeyPress(wchar_t key);
  void Edit3KeyDown(UINT virtualKey);
  void Image1Click();
  void JvApplicationHotKey1HotKey();
  // A later start's arguments. Those that come before the start-up sequence has run wait for its end.
  void JvAppInstances1CmdLineReceived(const std::vector<std::string>& arguments);

  // StartupWindow: the steps of start-up that concern the windows.
  void closeBar() override;  // the main window closes: the message loop ends
  void hideApplicationWindow() override;
  void dockBar() override;
  void showWelcome() override;
  void loadNotes() override;
  void setSearchHosts(const SearchHosts& hosts) override { searchHosts_ = hosts; }
  void showMessage(const std::string& text) override;
  void stepDone(std::string_view step) override;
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
  RECT Edit3Rect() const;
  RECT Label1Rect() const;
  RECT Image1Rect() const;

 protected:
  bool build() override;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  TForm2(HWND owner, BarServices services, OtherWindows& others);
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
  void ActOnArguments(const std::vector<std::string>& arguments);
  void ImportCommandFile(const std::string& path);
  // After the start-up sequence, whether or not it got as far as opening the document.
  void StartupEnded(bool documentOpen);
  void UpdateCheckAnswered(WPARAM job);
  // Tells the outcome of the check that ran, then runs what its callers asked for.
  void TellUpdateCheck(const HttpOutcome& outcome);
  // From the start-up sequence on, whether or not it got as far as opening the document.
  void WatchDataFolder();
  // commands.xml changed by another program is taken in once it has settled (the store then announces
  // its lists), or told once when it cannot be read. Also the settling timer's tick.
  void DataFolderChanged();
  // ImportWindow
  void showNewShortcuts() override;
  // Whether a point of the client area is on the bar's own surface, not on one of its children.
  bool onFormSurface(POINT client) const;

  BarServices services_;
  // Shared with the import's worker, as the files are.
  const std::shared_ptr<Environment> environment_ = std::make_shared<win32::Win32Environment>();
  win32::Win32Clipboard clipboard_;
  StoreCommandLookups lookups_;  // the interpreter's view of the store
  HWND owner_;
  OtherWindows& others_;
  SearchHosts searchHosts_;
  HotKey hotKey_;
  ui::GlobalHotKey JvApplicationHotKey1_;
  win32::Win32TextCase textCase_;
  InputLine Edit3Line_{textCase_};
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
  bool shown_ = false;
  bool closed_ = false;
  // commands.xml being read while the bar already answers; gone once the start-up sequence has ended.
  std::unique_ptr<StartupDocumentLoad> documentLoad_;
  HandOverQueue handOvers_{[this](const std::vector<std::string>& arguments) { ActOnArguments(arguments); }};
  CommandFileImports commandFiles_;
  ui::BackgroundHttpGet IdHTTP1_;
  std::unique_ptr<ui::FolderWatch> dataFolderWatch_;
  ui::Timer dataFolderSettling_;  // while a changed commands.xml settles
  JoinedUpdateCheck updateCheck_;
  win32::MarkerMutexes mutexes_;
};

}  // namespace vandrel
