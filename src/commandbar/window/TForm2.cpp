#include "commandbar/window/TForm2.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "commandbar/SettingsCommands.h"
#include "platform/Error.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/OwnMessage.h"
#include "platform/ui/Palette.h"
#include "platform/ui/ResourceIds.h"
#include "platform/ui/StoredPictures.h"
#include "platform/ui/WindowScale.h"
#include "platform/ui/WorkArea.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/DetachedWork.h"
#include "platform/win32/FontDescription.h"
#include "platform/win32/StartupTrace.h"
#include "platform/win32/SystemMessage.h"
#include "platform/win32/Utf16.h"
#include "session/HandOver.h"
#include "session/UpdateCheck.h"

namespace vandrel {

namespace {

constexpr wchar_t Escape = 27;
// The bar's title, which also names its input line to screen readers.
constexpr char kTitle[] = "Vandrel 1.001";
// Posted by the first showing, so that the start-up sequence runs from the message loop, under the
// general error report, before any input.
constexpr UINT FormShowMessage = WM_APP + 1;
// Posted by the update check's worker thread with its job's number.
constexpr UINT UpdateAnsweredMessage = WM_APP + 2;
// The command-file import's own messages and timer.
constexpr UINT ImportMessage = WM_APP + 3;
constexpr UINT_PTR ImportSliceTimer = 1;
// Posted by the data folder's watch when something in the folder changed.
constexpr UINT DataFolderChangedMessage = WM_APP + 4;
// Ticks when a changed commands.xml is to be looked at again, to see whether it has settled.
constexpr UINT_PTR DataFolderSettleTimer = 2;
// Posted by the start-up's document load once commands.xml is prepared.
constexpr UINT DocumentPreparedMessage = WM_APP + 5;
// Posted once the input line's DLL is loaded.
constexpr UINT InputLineMessage = WM_APP + 6;

bool KeyHeld(int virtualKey) { return GetKeyState(virtualKey) < 0; }

}  // namespace

std::unique_ptr<TForm2> TForm2::Create(HWND owner, BarServices services, OtherWindows& others) {
  return ui::MakeWhole(std::unique_ptr<TForm2>(new TForm2(owner, services, others)));
}

TForm2::TForm2(HWND owner, BarServices services, OtherWindows& others)
    : services_(services),
      lookups_(services.store, {services.ports.files, services.drives, services.ports.knownFolders,
                                *environment_, clipboard_}),
      owner_(owner),
      others_(others),
      JvApplicationHotKey1_(*this),
      commandFiles_(
          *this, ImportMessage, ImportSliceTimer,
          {services.importFiles, services.origin, environment_, services.store, services.dialogs, *this}),
      dataFolderSettling_(*this, DataFolderSettleTimer) {}

bool TForm2::build() {
  win32::TraceStartupStep(L"bar: begin");
  // Made where it is docked, closed, so that docking it at the display's scale has nothing to move.
  RECT area = ui::PrimaryWorkArea();
  area.bottom = area.top + layout_.closedHeight;
  if (!createWindow({.className = L"TForm2",
                     .title = win32::toUtf16(kTitle).c_str(),
                     .style = WS_POPUP | WS_CLIPCHILDREN,
                     .exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_LAYERED,
                     .bounds = area,
                     .parent = owner_}))
    return false;
  if (!SetLayeredWindowAttributes(hwnd(), 0, Alpha, LWA_ALPHA))
    win32::traceFailure(L"SetLayeredWindowAttributes", GetLastError());
  win32::TraceStartupStep(L"bar: window made");
  Label1_ = ui::Panel::Create({.parent = hwnd(), .bounds = {0, 0, 1, 1}, .background = ui::palette::Box});
  Image1_ = ui::PictureButton::Create({.parent = hwnd(),
                                       .bounds = {0, 0, 1, 1},
                                       .background = ui::palette::Box,
                                       .onClick = [this] { Image1Click(); },
                                       .name = "About Vandrel"});
  if (!Label1_ || !Image1_) return false;
  win32::TraceStartupStep(L"bar: controls made");
  ApplyScale(ui::WindowScale(hwnd()));
  FormCreate();
  return true;
}

void TForm2::ApplyScale(DisplayScale scale) {
  const bool open = isOpen();
  layout_ = BarLayoutAt(scale);
  ui::UniqueFont font = win32::FontDescription{"Arial", layout_.edit3FontHeight, FW_NORMAL}.create();
  // The edit box lets go of its old font before that is deleted.
  if (Edit3_) Edit3_->setFont(font.get());
  Edit3Font_ = std::move(font);
  // The .ico holds 16, 24 and 32 pixels for 100, 150 and 200 %. Without it the bar still works: the
  // picture stays blank.
  ui::UniqueIcon emblem = ui::LoadStoredIcon(VANDREL_ICON_PROGRAM, layout_.emblemSize);
  Image1_->setPicture(emblem.get(), layout_.emblemSize);
  Image1Picture_ = std::move(emblem);
  DockToWorkArea(open ? layout_.openHeight : layout_.closedHeight);
  Layout();
}

void TForm2::FormCreate() { mutexes_ = win32::CreateMutexes("VandrelMutex"); }

// Hidden until the bar opens, and the first window of the common controls, whose loading would keep
// the bar from showing: made once the hot key is registered, or when first wanted before that.
ui::EditBox& TForm2::Edit3() {
  if (Edit3_) return *Edit3_;
  // Given its font while it is too small for margins of the font's: the text starts at its left edge.
  Edit3_ = ui::EditBox::Create({.parent = hwnd(),
                                .bounds = {0, 0, 1, 1},
                                .style = ES_LOWERCASE,
                                .colours = ui::Colours{ui::palette::White, ui::palette::Box},
                                .font = Edit3Font_.get(),
                                // The input line's characters are the form's too; Edit3KeyPress sees them
                                // all, Esc included, so the form's own handler is left for the characters
                                // typed while the bar itself has the focus.
                                .onKeyPress = [this](wchar_t character) { return Edit3KeyPress(character); },
                                .onKeyDown = [this](UINT virtualKey) { Edit3KeyDown(virtualKey); },
                                .accessibleName = kTitle});
  if (!Edit3_) throw Error("Cannot create a window");
  Edit3_->setVisible(false);
  Edit3_->setBounds(Edit3Rect());
  win32::TraceStartupStep(L"bar: input line made");
  return *Edit3_;
}

// --- opening and closing -------------------------------------------------------------------------

bool TForm2::isOpen() const {
  RECT r;
  GetWindowRect(hwnd(), &r);
  return r.bottom - r.top > layout_.closedHeight;
}

void TForm2::SetHeight(int height) {
  RECT r;
  GetWindowRect(hwnd(), &r);
  win32::traced(SetWindowPos(hwnd(), nullptr, 0, 0, r.right - r.left, height,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE),
                L"SetWindowPos");
}

void TForm2::FormClick() {
  ui::EditBox& line = Edit3();
  SetHeight(layout_.openHeight);
  ShowWindow(line.hwnd(), SW_SHOW);
  SetFocus(line.hwnd());
  line.select(0, -1);
}

void TForm2::CloseInputLine() {
  SetHeight(layout_.closedHeight);
  // The balloon's anchor now lies outside the bar.
  if (JvBalloonHint1_) JvBalloonHint1_->hide();
  if (!Edit3_) return;
  bool hadFocus = GetFocus() == Edit3_->hwnd();
  ShowWindow(Edit3_->hwnd(), SW_HIDE);
  if (hadFocus) SetFocus(hwnd());
}

void TForm2::RememberFocusedWindow() {
  HWND focused = GetForegroundWindow();
  focusHandBack_.barOpened(focused == hwnd() ? 0 : reinterpret_cast<WindowId>(focused));
}

void TForm2::GiveFocusBack(BarClosing closing) {
  HWND window = reinterpret_cast<HWND>(focusHandBack_.barClosed(closing));
  // A window closed meanwhile is no one to give it to.
  if (window && IsWindow(window)) win32::traced(SetForegroundWindow(window), L"SetForegroundWindow");
}

void TForm2::DockToWorkArea(int height) {
  RECT area = ui::PrimaryWorkArea(), now;
  area.bottom = area.top + height;
  // Start-up docks it again where it was made; a move costs the system a round of messages.
  if (GetWindowRect(hwnd(), &now) && EqualRect(&now, &area)) return;
  win32::traced(SetWindowPos(hwnd(), nullptr, area.left, area.top, area.right - area.left, height,
                             SWP_NOZORDER | SWP_NOACTIVATE),
                L"SetWindowPos");
}

void TForm2::dockBar() { DockToWorkArea(layout_.closedHeight); }

void TForm2::closeBar() {
  closed_ = true;
  ShowWindow(hwnd(), SW_HIDE);
  // What an import has applied so far is kept; a failed save is told before the program ends.
  try {
    commandFiles_.stop();
  } catch (const Error& error) {
    ui::ShowErrorBox(error.what());
  }
  PostQuitMessage(0);
}

void TForm2::Show() {
  ShowWindow(hwnd(), SW_SHOWNORMAL);
  if (shown_) return;
  shown_ = true;
  // Without it the start-up sequence never runs: that is the user's to hear.
  if (!ui::PostOwnMessage(hwnd(), FormShowMessage))
    throw Error("Cannot start up: " + win32::systemMessage(GetLastError()));
}

void TForm2::FormShow() {
  try {
    BeginStartupSequence(services_.programPath, services_.arguments, services_.ports, *this, services_.paths);
  } catch (...) {
    StartupEnded(false);
    throw;
  }
  documentLoad_ =
      std::make_unique<StartupDocumentLoad>(services_.store, services_.paths.CommandsPath, [window = hwnd()] {
        if (!ui::PostOwnMessage(window, DocumentPreparedMessage))
          win32::traceFailure(L"PostMessageW(document prepared)", GetLastError());
      });
  // The input line's common controls are loaded beside the message loop, after the document's worker
  // has started (a thread starts only between two loads); a hot key pressed meanwhile is answered all
  // the same, its opening making the input line once they are in.
  win32::RunDetached([window = hwnd()] {
    if (!LoadLibraryW(L"comctl32.dll")) win32::traceFailure(L"LoadLibraryW(comctl32)", GetLastError());
    if (!ui::PostOwnMessage(window, InputLineMessage))
      win32::traceFailure(L"PostMessageW(input line)", GetLastError());
  });
  // Closed by "\x": the message loop ends before that message could come, and the sequence is to run
  // whole.
  if (closed_) FormShowDocumentPrepared();
}

void TForm2::FormShowDocumentPrepared() {
  if (!documentLoad_) return;
  const std::unique_ptr<StartupDocumentLoad> load = std::move(documentLoad_);
  try {
    FinishStartupSequence(load->take(), services_.programPath, services_.ports, services_.store, *this,
                          services_.paths);
  } catch (...) {
    StartupEnded(false);
    throw;
  }
  StartupEnded(true);
  win32::TraceStartupStep(L"start-up sequence done");
}

void TForm2::StartupEnded(bool documentOpen) {
  // A commands.xml that could not be opened is still watched, to be taken in once it is put right.
  WatchDataFolder();
  // A command file opened from the shell started the program: it is imported now that the document is open.
  if (documentOpen && HandOverActionFor(services_.arguments) == HandOverAction::ImportCommandFile)
    ImportCommandFile(services_.arguments.front());
  // What came meanwhile is acted on now: a "\x" handed over must close the program all the same.
  handOvers_.started();
}

void TForm2::WatchDataFolder() {
  if (services_.paths.DataDir.empty() || dataFolderWatch_) return;
  // Without it the program works on; a change by another program is then found when the next save is made.
  dataFolderWatch_ = ui::FolderWatch::Start(services_.paths.DataDir, hwnd(), DataFolderChangedMessage);
  // A change made between the open and the watch's start would wait for the next one; a document that
  // could not be opened has had its box already.
  if (services_.store.isOpen()) DataFolderChanged();
}

void TForm2::DataFolderChanged() {
  if (dataFolderWatch_) dataFolderWatch_->handled();
  dataFolderSettling_.stop();
  others_.dataFolderChanged();
  const store::FileOnDiskCheck check =
      services_.store.followFileOnDisk(std::chrono::milliseconds(GetTickCount64()));
  if (check.lookAgainIn) dataFolderSettling_.start(static_cast<UINT>(check.lookAgainIn->count()));
  if (check.problem) ui::ShowPlainMessage(*check.problem);
}

void TForm2::showCompletionWords(const store::LoadResult& lists) {
  AutoComplete().setWords(lists.commandBarWords);
}

void TForm2::loadNotes() { others_.loadNotes(); }

void TForm2::showMessage(const std::string& text) { ui::ShowPlainMessage(text); }

void TForm2::stepDone(std::string_view step) { win32::TraceStartupStep(win32::toUtf16(step)); }

void TForm2::hideApplicationWindow() { ShowWindow(owner_, SW_HIDE); }

ui::BalloonTip& TForm2::JvBalloonHint1() {
  if (!JvBalloonHint1_) JvBalloonHint1_ = ui::BalloonTip::Create(hwnd());
  if (!JvBalloonHint1_) throw Error("Cannot create a window");
  return *JvBalloonHint1_;
}

void TForm2::showWelcome() {
  FormClick();
  win32::traced(SetForegroundWindow(hwnd()), L"SetForegroundWindow");
  ui::EditBox& line = Edit3();
  SetFocus(line.hwnd());
  line.setText(L"\\help");
  line.select(0, -1);
  JvBalloonHint1().show({layout_.balloonAnchorX, layout_.balloonAnchorY}, "Vandrel 1.001",
                        "Press ENTER to start.");
}

// --- keys ----------------------------------------------------------------------------------------

void TForm2::FormKeyPress(wchar_t key) {
  if (key != Escape) return;
  CloseInputLine();
  GiveFocusBack(BarClosing::NothingOpened);
}

bool TForm2::Edit3KeyPress(wchar_t key) {
  InputLineKeyPress press = Edit3Line_.keyPress(Edit3_->boxText(), static_cast<char16_t>(key),
                                                {KeyHeld(VK_CONTROL), KeyHeld(VK_MENU), KeyHeld(VK_SHIFT)});
  if (press.edit) Edit3_->apply(*press.edit);
  if (press.action != InputLineAction::None) CloseInputLine();  // the balloon goes with it
  if (press.action == InputLineAction::Run) ExecuteCommand(win32::toUtf8(Edit3_->text()), press.mode);
  if (press.action == InputLineAction::Close) GiveFocusBack(BarClosing::NothingOpened);
  return press.consumed;
}

void TForm2::Edit3KeyDown(UINT) {
  std::optional<BoxText> named =
      InputLine::keyDown(Edit3_->boxText().text, {KeyHeld(VK_CONTROL), KeyHeld(VK_MENU), KeyHeld(VK_SHIFT)});
  if (!named) return;
  Edit3_->setText(std::wstring(named->text.begin(), named->text.end()));
  Edit3_->select(named->selection.start, named->selection.end);
}

// --- the hot key ---------------------------------------------------------------------------------

void TForm2::switchHotKeyOff() {
  hotKey_ = {};
  JvApplicationHotKey1_.remove();
}

void TForm2::setHotKey(const HotKey& key) {
  if (key == hotKey_) return;
  hotKey_ = key;
  if (key.empty()) {  // no key fires it: nothing to register
    JvApplicationHotKey1_.remove();
    return;
  }
  UINT modifiers = (key.alt ? MOD_ALT : 0) | (key.ctrl ? MOD_CONTROL : 0) | (key.shift ? MOD_SHIFT : 0);
  if (!JvApplicationHotKey1_.replace(modifiers, key.virtualKey))
    ui::ShowPlainMessage("The hot key " + HotKeyText(key, services_.ports.keyNames) +
                         " could not be registered. Another program may hold it.");
}

void TForm2::JvApplicationHotKey1HotKey() {
  RememberFocusedWindow();
  ShowWindow(hwnd(), SW_SHOWNORMAL);
  win32::traced(SetForegroundWindow(hwnd()), L"SetForegroundWindow");
  SetFocus(hwnd());
  FormClick();
  // The form taking the focus gives it to its active control, the input line.
  SetFocus(Edit3().hwnd());
}

// --- mouse ---------------------------------------------------------------------------------------

RECT TForm2::Image1Rect() const {
  RECT client;
  GetClientRect(hwnd(), &client);
  return {client.right - layout_.image1Width, 0, client.right, layout_.openHeight};
}

RECT TForm2::Edit3Rect() const {
  RECT client;
  GetClientRect(hwnd(), &client);
  const int left = layout_.edit3Left;
  return {left, 0, left + std::max(0L, client.right - layout_.edit3RightGap - left), layout_.openHeight};
}

RECT TForm2::Label1Rect() const {
  RECT image = Image1Rect();
  return {image.left - layout_.label1Width, 0, image.left, layout_.openHeight};
}

bool TForm2::onFormSurface(POINT client) const {
  RECT surface;
  GetClientRect(hwnd(), &surface);
  return PtInRect(&surface, client) && ChildWindowFromPointEx(hwnd(), client, CWP_SKIPINVISIBLE) == hwnd();
}

void TForm2::Image1Click() {
  if (!isOpen()) return;
  others_.showAboutBox();
  CloseInputLine();
  GiveFocusBack(BarClosing::WindowOpened);
}

// --- commands ------------------------------------------------------------------------------------

bool TForm2::Zel_ShellExecute(const std::string& file, const std::string& parameters) {
  return services_.shell.execute({hwnd(), nullptr, file, parameters, SW_SHOWNORMAL});
}

void TForm2::ExecuteCommand(const std::string& line, LaunchMode mode) {
  // A line entered while commands.xml is still being read waits for it, so that it finds every shortcut;
  // a document that cannot be opened has its box first, and the line then runs without the shortcuts.
  ui::RunReportingErrors([this] {
    FormShowDocumentPrepared();
    return 0;
  });
  Command command = InterpretCommand(line, lookups_, searchHosts_, mode);
  // Whether the shell took a Launch's request: a target that did not start leaves the focus to give back.
  bool started = true;
  switch (command.action) {
    case CommandAction::Launch:
      if (command.shell && command.shell->runAsAdministrator) {
        // A prompt refused or cancelled must not look like a start.
        started = services_.shell.execute(
            {hwnd(), L"runas", command.shell->file, command.shell->parameters, SW_SHOWNORMAL});
        if (!started) {
          ui::ShowPlainMessage("Not run as administrator: the request was refused or cancelled.");
          break;
        }
      } else if (command.shell) {
        started = Zel_ShellExecute(command.shell->file, command.shell->parameters);
      }
      if (command.popup != PopupPicture::None) others_.showLaunched(command.popup, command.iconPath);
      break;
    case CommandAction::RefusePath:
      ui::ShowPlainMessage(command.message);
      break;
    case CommandAction::OpenEditPage:
      others_.openEditPage();
      break;
    case CommandAction::OpenAddPage:
      others_.openAddPage();
      break;
    case CommandAction::OpenNotesPage:
      others_.openNotesPage();
      break;
    case CommandAction::OpenHelpPage:
      others_.openHelpPage();
      break;
    case CommandAction::OpenInfoPage:
      others_.openInfoPage();
      break;
    case CommandAction::UpdateCheck:
      UpdateCheck();
      break;
    case CommandAction::ShowAboutBox:
      others_.showAboutBox();
      break;
    case CommandAction::CloseBar:
      closeBar();
      break;
    case CommandAction::RunAtLogon:
      RunAtLogon(services_.ports.registry, services_.programPath);
      break;
    case CommandAction::StopRunAtLogon:
      StopRunAtLogon(services_.ports.registry);
      break;
    case CommandAction::SetHotKey:
      SetHotKeyFromText(command.argument, services_.ports.registry, services_.ports.keyNames, *this);
      break;
    case CommandAction::TurnOff:
      TurnOffRestart(PowerKind::Shutdown, command.argument);
      break;
    case CommandAction::Restart:
      TurnOffRestart(PowerKind::Restart, command.argument);
      break;
    case CommandAction::LogOff:
      LogOff();
      break;
  }
  GiveFocusBack(ClosingAfter(command.action, started));
}

void TForm2::TurnOffRestart(PowerKind kind, const std::string& delayText) {
  vandrel::TurnOffRestart(
      kind, delayText, services_.paths.ProgramDir,
      {services_.power, services_.dialogs, services_.ports.files, [this](const std::string& path) {
         services_.shell.execute({hwnd(), L"open", path, "", SW_SHOWMINIMIZED});
       }});
}

void TForm2::LogOff() { vandrel::LogOff(services_.power, services_.dialogs); }

// --- the update check ----------------------------------------------------------------------------

void TForm2::UpdateCheck(std::function<void()> whenTold) {
  if (!updateCheck_.join(std::move(whenTold))) return;
  if (!IdHTTP1_.start(hwnd(), UpdateAnsweredMessage,
                      UpdateRequest(ReadProductAddresses(services_.ports.registry))))
    TellUpdateCheck(std::nullopt);
}

void TForm2::UpdateCheckAnswered(WPARAM job) {
  std::optional<HttpOutcome> outcome = IdHTTP1_.finish(job);
  if (!outcome) return;  // not the check that runs, or not ended
  TellUpdateCheck(*outcome);
}

void TForm2::TellUpdateCheck(const HttpOutcome& outcome) {
  const std::vector<JoinedUpdateCheck::WhenTold> callers = updateCheck_.ended();
  TellUpdateOutcome(outcome, services_.dialogs,
                    [this](const std::string& address) { Zel_ShellExecute(address, ""); });
  for (const JoinedUpdateCheck::WhenTold& then : callers) then();
}

// --- later starts and command files --------------------------------------------------------------

void TForm2::JvAppInstances1CmdLineReceived(const std::vector<std::string>& arguments) {
  if (IsIconic(hwnd())) ShowWindow(hwnd(), SW_RESTORE);
  if (!SetForegroundWindow(hwnd())) win32::traceFailure(L"SetForegroundWindow", GetLastError());
  handOvers_.received(arguments);
}

void TForm2::ActOnArguments(const std::vector<std::string>& arguments) {
  switch (HandOverActionFor(arguments)) {
    case HandOverAction::CloseProgram:
      closeBar();
      break;
    case HandOverAction::ImportCommandFile:
      ImportCommandFile(arguments.front());
      break;
    case HandOverAction::Nothing:
      break;
  }
}

void TForm2::ImportCommandFile(const std::string& path) { commandFiles_.add(path); }

void TForm2::showNewShortcuts() { others_.showImported(); }

// --- the window ----------------------------------------------------------------------------------

void TForm2::Layout() {
  if (Edit3_) Edit3_->setBounds(Edit3Rect());
  Label1_->setBounds(Label1Rect());
  Image1_->setBounds(Image1Rect());
  InvalidateRect(hwnd(), nullptr, TRUE);
}

void TForm2::Paint(HDC dc) {
  RECT client;
  GetClientRect(hwnd(), &client);
  FillRect(dc, &client, background_.get());
}

LRESULT TForm2::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (commandFiles_.handleMessage(message, wParam, lParam)) return 0;
  switch (message) {
    case WM_SIZE:
      Layout();
      return 0;
    case WM_CHAR:
      FormKeyPress(static_cast<wchar_t>(wParam));
      return 0;
    case WM_CLOSE:  // Alt+F4 and the system's requests: the main window closing ends the program
      closeBar();
      return 0;
    case FormShowMessage:
      FormShow();
      return 0;
    case UpdateAnsweredMessage:
      UpdateCheckAnswered(wParam);
      return 0;
    case DataFolderChangedMessage:
      DataFolderChanged();
      return 0;
    case WM_TIMER:
      if (!dataFolderSettling_.ticked(wParam)) return PaintedWindow::handleMessage(message, wParam, lParam);
      DataFolderChanged();
      return 0;
    case DocumentPreparedMessage:
      FormShowDocumentPrepared();
      return 0;
    case InputLineMessage:
      Edit3();
      return 0;
    case WM_HOTKEY:
      if (JvApplicationHotKey1_.fired(wParam)) JvApplicationHotKey1HotKey();
      return 0;
    case WM_MOUSEACTIVATE:  // before the click activates the bar
      RememberFocusedWindow();
      return PaintedWindow::handleMessage(message, wParam, lParam);
    case WM_LBUTTONDOWN:
      pressed_ = true;
      SetCapture(hwnd());
      return 0;
    case WM_LBUTTONUP: {
      const bool pressed = std::exchange(pressed_, false);  // before releasing: that says the capture changed
      if (GetCapture() == hwnd()) ReleaseCapture();
      if (pressed && onFormSurface({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}))
        FormClick();
      return 0;
    }
    case WM_CAPTURECHANGED:
      pressed_ = false;
      return 0;
    case WM_DPICHANGED:  // moved to a display of another scale: docked again there, at the new size
      ApplyScale(ui::ScaleOfDpiChange(wParam));
      return 0;
    default:
      if (ui::IsWorkAreaChange(message, wParam))
        DockToWorkArea(isOpen() ? layout_.openHeight : layout_.closedHeight);
      return PaintedWindow::handleMessage(message, wParam, lParam);
  }
}

}  // namespace vandrel
