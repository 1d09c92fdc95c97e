#include "platform/win32/StartFolder.h"

#include <windows.h>

#include <string>

#include "platform/win32/DebugTrace.h"

namespace vandrel::win32 {

void KeepDllSearchInSystemFolder() {
  // Takes the current folder out of the search on systems without the call below.
  traced(SetDllDirectoryW(L""), L"SetDllDirectoryW");
  // Windows 7 has it only with its 2011 update, and Wine may lack it: looked up, not linked.
  using SetDefaultDllDirectoriesCall = BOOL(WINAPI*)(DWORD);
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  auto setDefault = kernel ? reinterpret_cast<SetDefaultDllDirectoriesCall>(
                                 reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")))
                           : nullptr;
  if (!setDefault) {
    traceFailure(L"GetProcAddress(SetDefaultDllDirectories)", GetLastError());
    return;
  }
  traced(setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32), L"SetDefaultDllDirectories");
}

void LeaveStartFolder() {
  wchar_t system[MAX_PATH];
  const UINT length = GetSystemDirectoryW(system, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) {
    traceFailure(L"GetSystemDirectoryW", length == 0 ? GetLastError() : ERROR_INSUFFICIENT_BUFFER);
    return;
  }
  traced(SetCurrentDirectoryW(system), L"SetCurrentDirectoryW");
}

}  // namespace vandrel::win32
