// Program entry: the start folder left, one instance per program file (a later start hands its arguments
// over, or says that it could not, and ends), the platform services, the program (its session and
// windows), and the one message loop, which ends when the command bar closes.
#include <windows.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/Win32Services.h"
#include "platform/Error.h"
#include "platform/HandOverMessage.h"
#include "platform/ui/ApplicationWindow.h"
#include "platform/ui/InstanceWindow.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/TabNavigation.h"
#include "platform/win32/ComApartment.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/ProgramFile.h"
#include "platform/win32/SingleInstance.h"
#include "platform/win32/StartFolder.h"
#include "platform/win32/StartupTrace.h"
#include "platform/win32/UserLog.h"
#include "platform/win32/Utf16.h"
#include "session/HandOver.h"
#include "session/StartupDocumentLoad.h"
#include "session/StartupSequence.h"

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
  win32::LogProgramStart();

  std::optional<win32::ComApartment> com;  // ends after the services
  Win32Services services;
  win32::TraceStartupStep(L"services made");
  // commands.xml is read while the display driver and the windows start; the start-up sequence keeps
  // what was read if it finds the file there.
  auto documentRead = std::make_shared<StartupDocumentLoad>(
      services.services().store, CommandsPathOf(StartupPortsOf(services.services())));
  // With it comes the thread's first window, and so the display driver's start.
  com.emplace();
  win32::TraceStartupStep(L"COM apartment");
  auto application = Required(ui::ApplicationWindow::Create());
  win32::TraceStartupStep(L"application window made");
  auto program = Required(
      Program::Create(*application, services.services(), {programPath, arguments, std::move(documentRead)}));
  auto instanceWindow =
      Required(ui::InstanceWindow::Create(identity, [&program](const std::vector<std::string>& handedOver) {
        program->JvAppInstances1CmdLineReceived(handedOver);
      }));

  win32::TraceStartupStep(L"windows made");
  program->show();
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
  const win32::UserLog log;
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
