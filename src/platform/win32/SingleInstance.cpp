#include "platform/win32/SingleInstance.h"

#include <windows.h>

#include <cstdint>

#include "platform/HandOverMessage.h"
#include "platform/win32/DebugTrace.h"

namespace vandrel::win32 {
namespace {

// A first instance creates its instance window shortly after its mutex.
constexpr DWORD kFindWindowMs = 10000;

// Mutex names cannot hold backslashes: the path goes in as a hash.
std::wstring MutexName(const std::wstring& identity) {
  std::uint64_t hash = 14695981039346656037ull;
  for (wchar_t c : identity) {
    hash ^= static_cast<std::uint16_t>(c);
    hash *= 1099511628211ull;
  }
  wchar_t name[64];
  swprintf(name, 64, L"Local\\VandrelInstance-%016llx", static_cast<unsigned long long>(hash));
  return name;
}

HWND FindInstanceWindow(const std::wstring& identity) {
  const ULONGLONG deadline = GetTickCount64() + kFindWindowMs;
  for (;;) {
    if (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, kInstanceWindowClass, identity.c_str()))
      return window;
    if (GetTickCount64() >= deadline) return nullptr;
    Sleep(50);
  }
}

}  // namespace

std::wstring InstanceIdentity(const std::wstring& programPath) {
  DWORD length = GetFullPathNameW(programPath.c_str(), 0, nullptr, nullptr);
  std::wstring full(length, L'\0');
  if (length != 0) length = GetFullPathNameW(programPath.c_str(), length, full.data(), nullptr);
  if (length == 0) {
    traceFailure(L"GetFullPathNameW", GetLastError());
    full = programPath;
  } else {
    full.resize(length);
  }
  // The system's own upper case, the one its file names are compared in.
  CharUpperBuffW(full.data(), static_cast<DWORD>(full.size()));
  return full;
}

std::optional<KernelHandle> ClaimInstance(const std::wstring& identity) {
  KernelHandle mutex(CreateMutexW(nullptr, FALSE, MutexName(identity).c_str()));
  if (!mutex) {
    // Without the mutex this start cannot tell; it runs as the first.
    traceFailure(L"CreateMutexW(instance)", GetLastError());
    return KernelHandle();
  }
  if (GetLastError() == ERROR_ALREADY_EXISTS) return std::nullopt;
  return mutex;
}

bool HandOverToRunningInstance(const std::wstring& identity, const std::string& handOver,
                               unsigned long answerWithinMs) {
  HWND window = FindInstanceWindow(identity);
  if (!window) {
    traceFailure(L"FindWindowExW(instance)", ERROR_NOT_FOUND);
    return false;
  }
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  // This start came from the user; it lends the running instance the right to come to the front.
  if (!AllowSetForegroundWindow(process)) traceFailure(L"AllowSetForegroundWindow", GetLastError());
  COPYDATASTRUCT data{kHandOverKind, static_cast<DWORD>(handOver.size()), const_cast<char*>(handOver.data())};
  DWORD_PTR result = 0;
  // Not SMTO_ABORTIFHUNG: an instance busy for a few seconds (opening a large document) is not hung.
  if (!SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                           SMTO_BLOCK | SMTO_NOTIMEOUTIFNOTHUNG, answerWithinMs, &result)) {
    traceFailure(L"SendMessageTimeoutW(WM_COPYDATA)", GetLastError());
    return false;
  }
  if (result != TRUE) traceFailure(L"WM_COPYDATA(hand-over refused)", ERROR_INVALID_DATA);
  return result == TRUE;
}

}  // namespace vandrel::win32
