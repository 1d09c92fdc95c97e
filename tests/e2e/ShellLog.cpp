// Stand-in for whatever the shell would open (browser, document viewer): the end-to-end tests register
// it as the handler of http, https, ftp and the .vtest file type. Each start appends its whole command
// line, UTF-8, as one line to "shell.log" beside the program, so a test reads exactly what the shell
// was asked to open and with which parameters.
#include <windows.h>

#include <string>

#include "platform/win32/Utf16.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  wchar_t self[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  if (length == 0 || length == MAX_PATH) return 1;
  std::wstring logPath(self, length);
  logPath.resize(logPath.find_last_of(L'\\') + 1);
  logPath += L"shell.log";

  std::string line = vandrel::win32::toUtf8(GetCommandLineW()) + "\n";
  // FILE_APPEND_DATA alone makes every write land at the end, even with several handlers at once.
  HANDLE log = CreateFileW(logPath.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (log == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  BOOL ok = WriteFile(log, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(log);
  return ok && written == line.size() ? 0 : 1;
}
