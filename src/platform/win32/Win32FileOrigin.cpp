#include "platform/win32/Win32FileOrigin.h"

#include <windows.h>
#include <objbase.h>
#include <urlmon.h>
#include <wrl/client.h>

#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

namespace {

// CLSID_InternetSecurityManager, named here so that nothing of urlmon is linked.
constexpr CLSID kInternetSecurityManager = {
    0x7b8a2d94, 0x0ac9, 0x11d1, {0x89, 0x6c, 0x00, 0xc0, 0x4f, 0xb6, 0xbf, 0xc4}};

std::optional<std::uint32_t> askSecurityManager(const std::wstring& path) {
  Microsoft::WRL::ComPtr<IInternetSecurityManager> manager;
  HRESULT result =
      CoCreateInstance(kInternetSecurityManager, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&manager));
  if (FAILED(result)) {
    traceFailure(L"CoCreateInstance(InternetSecurityManager)", static_cast<unsigned long>(result));
    return std::nullopt;
  }
  DWORD zone = 0;
  // A path, not an address: no "file:" before it, and a '%' in a file name is no escape.
  result = manager->MapUrlToZone(path.c_str(), &zone, MUTZ_ISFILE | MUTZ_DONT_UNESCAPE);
  if (FAILED(result)) {
    traceFailure(L"MapUrlToZone", path, static_cast<unsigned long>(result));
    return std::nullopt;
  }
  return zone;
}

}  // namespace

bool Win32FileOrigin::isNetworkDrive(char letter) {
  const wchar_t root[] = {static_cast<wchar_t>(letter), L':', L'\\', L'\0'};
  return GetDriveTypeW(root) == DRIVE_REMOTE;
}

std::optional<std::uint32_t> Win32FileOrigin::zoneOf(const std::string& path) {
  const HRESULT joined = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  // A thread in an apartment of the other kind asks from that one.
  if (FAILED(joined) && joined != RPC_E_CHANGED_MODE) {
    traceFailure(L"CoInitializeEx", static_cast<unsigned long>(joined));
    return std::nullopt;
  }
  const std::optional<std::uint32_t> zone = askSecurityManager(toUtf16(path));
  if (SUCCEEDED(joined)) CoUninitialize();
  return zone;
}

}  // namespace vandrel::win32
