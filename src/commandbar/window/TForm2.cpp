#include "commandbar/window/TForm2.h"

#include <algorithm>
#include <utility>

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
#include "platform/win32/OpeningTrace.h"
#include "platform/win32/StartupTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel {

namespace {

constexpr wchar_t Escape = 27;
// The bar's title, which also names its input line to screen readers.
constexpr char kTitle[] = "Vandrel 1.001";
// Posted once the input line's DLL is loaded: the bar's one message of its own.
constexpr UINT InputLineMessage = WM_APP + 1;

// One look at the keyboard for the three: under Wine each look is a round trip to the system.
HeldModifiers HeldNow() {
  BYTE keys[256];
  if (!GetKeyboardState(keys)) {
    win32::traceFailure(L"GetKeyboardState", GetLastError());
    return {};
  }
  auto held = [&keys](int virtualKey) { return (keys[virtualKey] & 0x80) != 0; };
  return {.ctrl = held(VK_CONTROL), .alt = held(VK_MENU), .shift = held(VK_SHIFT)};
}

}  // namespace

std::unique_ptr<TForm2> TForm2::Create(HWND owner, BarServices services, BarActions& actions) {
  return ui::MakeWhole(std::unique_ptr<TForm2>(new TForm2(owner, services, actions)));
}

TForm2::TForm2(HWND owner, BarServices services, BarActions& actions)
    : services_(services),
      actions_(actions),
      lookups_(services.store, {.files = services.files,
                                .drives = services.drives,
                                .knownFolders = services.knownFolders,
                                .environment = services.environment,
                                .clipboard = clipboard_}),
      owner_(owner),
      JvApplicationHotKey1_(*this),
      history_({.files = services.files,
                .registry = services.registry,
                .knownFolders = services.knownFolders,
                .traceProblem = [](std::string_view what, std::string_view reason) {
                  win32::traceProblem(win32::toUtf16(what), reason);
                }}) {}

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
                                .onKeyDown = [this](UINT virtualKey) { return Edit3KeyDown(virtualKey); },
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
  Edit3Line_.opened();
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
  ShowWindow(hwnd(), SW_HIDE);
  actions_.barClosed();
}

void TForm2::Show() { ShowWindow(hwnd(), SW_SHOWNORMAL); }

void TForm2::prepareInputLine() {
  win32::RunDetached([window = hwnd()] {
    if (!LoadLibraryW(L"comctl32.dll")) win32::traceFailure(L"LoadLibraryW(comctl32)", GetLastError());
    if (!ui::PostOwnMessage(window, InputLineMessage))
      win32::traceFailure(L"PostMessageW(input line)", GetLastError());
  });
}

void TForm2::comeToFront() {
  if (IsIconic(hwnd())) ShowWindow(hwnd(), SW_RESTORE);
  if (!SetForegroundWindow(hwnd())) win32::traceFailure(L"SetForegroundWindow", GetLastError());
}

void TForm2::showCompletionWords(const store::LoadResult& lists) {
  AutoComplete().setWords(lists.commandBarWords);
}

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
  const char16_t character = static_cast<char16_t>(key);
  const BoxText box = Edit3_->boxText();
  InputLineKeyPress press = Edit3Line_.keyPress(
      box, character, InputLine::ModifiersMatter(character) ? HeldNow() : HeldModifiers{});
  if (press.edit) Edit3_->apply(*press.edit, box.selection);
  if (press.action != InputLineAction::None) CloseInputLine();  // the balloon goes with it
  if (press.action == InputLineAction::Run) ExecuteCommand(win32::toUtf8(Edit3_->text()), press.mode);
  if (press.action == InputLineAction::Close) GiveFocusBack(BarClosing::NothingOpened);
  return press.consumed;
}

bool TForm2::Edit3KeyDown(UINT virtualKey) {
  const BoxText box = Edit3_->boxText();
  if (std::optional<BoxText> named = InputLine::keyDown(box.text, HeldNow)) {
    Edit3_->setText(std::wstring(named->text.begin(), named->text.end()));
    Edit3_->select(named->selection.start, named->selection.end);
    return false;
  }
  if (virtualKey != VK_UP && virtualKey != VK_DOWN) return false;
  InputLineKeyDown down =
      Edit3Line_.historyKey(box, virtualKey == VK_UP ? HistoryKey::Up : HistoryKey::Down, HeldNow());
  if (down.edit) Edit3_->apply(*down.edit, box.selection);
  return down.consumed;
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
    ui::ShowPlainMessage("The hot key " + HotKeyText(key, services_.keyNames) +
                         " could not be registered. Another program may hold it.");
}

void TForm2::JvApplicationHotKey1HotKey() {
  win32::TraceOpeningBegin();
  RememberFocusedWindow();
  ShowWindow(hwnd(), SW_SHOWNORMAL);
  win32::traced(SetForegroundWindow(hwnd()), L"SetForegroundWindow");
  SetFocus(hwnd());
  FormClick();
  // The form taking the focus gives it to its active control, the input line.
  SetFocus(Edit3().hwnd());
  win32::TraceOpeningStep(L"input line focused");
  // Drawn now: left to the queue, the paint would wait behind every key already typed after the hot key.
  win32::traced(RedrawWindow(hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN), L"RedrawWindow");
  win32::TraceOpeningStep(L"painted");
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
  actions_.showAboutBox();
  CloseInputLine();
  GiveFocusBack(BarClosing::WindowOpened);
}

// --- commands ------------------------------------------------------------------------------------

bool TForm2::Zel_ShellExecute(const std::string& file, const std::string& parameters) {
  return services_.shell.execute({hwnd(), nullptr, file, parameters, SW_SHOWNORMAL});
}

void TForm2::ExecuteCommand(const std::string& line, LaunchMode mode) {
  // A document that cannot be opened has its box first, and the line then runs without the shortcuts.
  ui::RunReportingErrors([this] {
    actions_.waitForDocument();
    return 0;
  });
  const Command command = InterpretCommand(line, lookups_, searchHosts_, mode);
  GiveFocusBack(ClosingAfter(command.action, commands_.perform(command)));
}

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
