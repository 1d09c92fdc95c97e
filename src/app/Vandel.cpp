// Program entry: the start folder left, one instance per program file (a later start hands its arguments
// over, or says that it could not, and ends), the platform services, the program's windows, and the one
// message loop, which ends when the command bar closes.
#include <windows.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/ProgramWindows.h"
#include "platform/Error.h"
#include "platform/HandOverMessage.h"
#include "platform/ui/ApplicationWindow.h"
#include "platform/ui/InstanceWindow.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/TabNavigation.h"
#include "platform/ui/Win32Dialogs.h"
#include "platform/ui/Win32Shell.h"
#include "platform/win32/ComApartment.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/FontDescription.h"
#include "platform/win32/GdiTextWidth.h"
#include "platform/win32/ProgramFile.h"
#include "platform/win32/SingleInstance.h"
#include "platform/win32/StartFolder.h"
#include "platform/win32/StartupTrace.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32AnsiCodePage.h"
#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32Collation.h"
#include "platform/win32/Win32ComputerInformation.h"
#include "platform/win32/Win32Drives.h"
#include "platform/win32/Win32Environment.h"
#include "platform/win32/Win32FileOrigin.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32KeyNames.h"
#include "platform/win32/Win32KnownFolders.h"
#include "platform/win32/Win32Power.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32ShellLinks.h"
#include "platform/win32/Win32ShellNotifications.h"
#include "session/HandOver.h"
#include "store/ShortcutStore.h"

namespace {

using namespace vandrel;

// As the C runtime split the command line before wWinMain, by the rules CommandLineToArgvW follows: that
// would load shell32 before the bar is up.
std::vector<std::string> Arguments() {
  std::vector<std::string> arguments;
  for (int i = 1; i < __argc; ++i) arguments.push_back(win32::toUtf8(__wargv[i]));
  return arguments;
}

// This start leaves its current folder, and the running instance has another one: a file named relative
// to it is taken by its full path.
std::optional<std::string> FullPathOfFile(const std::string& argument) {
  const std::wstring given = win32::toUtf16(argument);
  DWORD length = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
  if (!win32::traced(length != 0, L"GetFullPathNameW")) return std::nullopt;
  std::wstring full(length, L'\0');
  length = GetFullPathNameW(given.c_str(), length, full.data(), nullptr);
  full.resize(length);
  const DWORD attributes = GetFileAttributesW(full.c_str());
  if (length == 0 || attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return std::nullopt;
  return win32::toUtf8(full);
}

// The windows are all needed: one that cannot be made ends the program with the error box.
template <class W>
std::unique_ptr<W> Required(std::unique_ptr<W> window) {
  if (!window) throw Error("Cannot create a window");
  return window;
}

int Run() {
  const std::string programPath = win32::ProgramPath();
  const std::vector<std::string> arguments = ArgumentsFromStartFolder(Arguments(), FullPathOfFile);
  win32::LeaveStartFolder();
  const std::wstring identity = win32::InstanceIdentity(win32::toUtf16(programPath));
  const std::optional<win32::KernelHandle> instance = win32::ClaimInstance(identity);
  if (!instance) {
    const std::optional<std::string> handOver = EncodeHandOver(arguments);
    if (handOver && win32::HandOverToRunningInstance(identity, *handOver)) return 0;
    ui::ShowErrorBox(HandOverFailureMessage(
        arguments, handOver ? HandOverFailure::NotAnswered : HandOverFailure::NotEncoded));
    return 1;
  }
  win32::TraceStartupStep(L"instance claimed");

  // With it comes the thread's first window, and so the display driver's start.
  win32::ComApartment com;
  win32::TraceStartupStep(L"COM apartment");
  win32::Win32Registry registry;
  // Shared with the workers that a share that does not answer may keep past the end of this function.
  const auto files = std::make_shared<win32::Win32FileSystem>();
  win32::Win32KnownFolders knownFolders;
  win32::Win32KeyNames keyNames;
  win32::Win32ShellNotifications notifications;
  win32::Win32Drives drives;
  const auto origin = std::make_shared<win32::Win32FileOrigin>();
  // The shortcut list's detail lines are Arial 8 pt.
  win32::GdiTextWidth listWidth(win32::FontDescription{"Arial", 11, FW_NORMAL});
  win32::Win32Collation collation;
  store::ShortcutStore shortcuts(*files, collation);
  ui::Win32Shell shell;
  win32::Win32Power power;
  ui::Win32Dialogs dialogs;
  win32::Win32Clock clock;
  const StartupPorts startupPorts{registry, *files, knownFolders, keyNames, notifications, dialogs, clock};
  ProgramPaths paths;

  win32::Win32ShellLinks links;
  win32::Win32ComputerInformation computer;
  win32::Win32AnsiCodePage codePage;
  const auto environment = std::make_shared<win32::Win32Environment>();
  win32::TraceStartupStep(L"services made");
  auto application = Required(ui::ApplicationWindow::Create());
  win32::TraceStartupStep(L"application window made");
  auto windows = Required(ProgramWindows::Create(
      application->hwnd(),
      {.bar = {.ports = startupPorts,
               .importFiles = files,
               .drives = drives,
               .origin = origin,
               .store = shortcuts,
               .shell = shell,
               .power = power,
               .dialogs = dialogs,
               .paths = paths,
               .programPath = programPath,
               .arguments = arguments},
       .panel = {shortcuts, files, links, computer, codePage, shell, paths, listWidth, environment, clock}}));
  TForm2& bar = windows->bar();
  auto instanceWindow =
      Required(ui::InstanceWindow::Create(identity, [&bar](const std::vector<std::string>& handedOver) {
        bar.JvAppInstances1CmdLineReceived(handedOver);
      }));

  win32::TraceStartupStep(L"windows made");
  bar.Show();
  win32::TraceStartupStep(L"bar shown");
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (ui::MoveFocusOnTab(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // Before anything can load a DLL by name.
  win32::KeepDllSearchInSystemFolder();
  win32::TraceStartupStep(L"program entry");
  // Errors inside the loop are reported where each message is handled; one here means the program could
  // not be set up at all.
  try {
    return Run();
  } catch (const std::exception& error) {
    ui::ShowErrorBox(error.what());
    return 1;
  }
}
