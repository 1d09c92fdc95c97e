#include "platform/win32/Win32Power.h"

#include <windows.h>

#include "platform/win32/DebugTrace.h"
#include "platform/win32/UniqueHandle.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

Power::PrivilegeResult Win32Power::enableShutdownPrivilege() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
    traceFailure(L"OpenProcessToken", GetLastError());
    return PrivilegeResult::CannotOpenToken;
  }
  KernelHandle owned(token);
  TOKEN_PRIVILEGES privileges{};
  if (!LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid)) {
    traceFailure(L"LookupPrivilegeValueW", GetLastError());
    return PrivilegeResult::CannotFindPrivilege;
  }
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  // Success shows only in the last error: the call succeeds when it assigns none of the privileges.
  SetLastError(ERROR_SUCCESS);
  AdjustTokenPrivileges(owned.get(), FALSE, &privileges, 0, nullptr, nullptr);
  if (DWORD error = GetLastError(); error != ERROR_SUCCESS) {
    traceFailure(L"AdjustTokenPrivileges", error);
    return PrivilegeResult::CannotAdjust;
  }
  return PrivilegeResult::Enabled;
}

std::string Win32Power::machineName() {
  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1];
  DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
  if (!GetComputerNameW(name, &length)) {
    // No name: the request then goes to the local computer all the same.
    traceFailure(L"GetComputerNameW", GetLastError());
    return {};
  }
  return "\\\\" + toUtf8(std::wstring_view(name, length));
}

bool Win32Power::initiateShutdown(const std::string& machine, const std::string& message,
                                  std::uint32_t delaySeconds, bool forceAppsClosed, bool restart) {
  std::wstring machineW = toUtf16(machine), messageW = toUtf16(message);
  if (InitiateSystemShutdownExW(
          machineW.empty() ? nullptr : machineW.data(), messageW.data(), delaySeconds, forceAppsClosed,
          restart, SHTDN_REASON_MAJOR_OTHER | SHTDN_REASON_MINOR_OTHER | SHTDN_REASON_FLAG_PLANNED))
    return true;
  traceFailure(L"InitiateSystemShutdownExW", GetLastError());
  return false;
}

bool Win32Power::abortShutdown(const std::string& machine) {
  std::wstring machineW = toUtf16(machine);
  if (AbortSystemShutdownW(machineW.empty() ? nullptr : machineW.data())) return true;
  traceFailure(L"AbortSystemShutdownW", GetLastError());
  return false;
}

void Win32Power::logOff() {
  if (!ExitWindowsEx(EWX_LOGOFF, 0)) traceFailure(L"ExitWindowsEx", GetLastError());
}

}  // namespace vandrel::win32
