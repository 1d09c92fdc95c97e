#include "platform/win32/Win32KnownFolders.h"

#include <windows.h>
// After windows.h, which they build on.
#include <knownfolders.h>
#include <shlobj.h>

#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {
namespace {

std::string knownFolder(REFKNOWNFOLDERID id, const wchar_t* name) {
  PWSTR path = nullptr;
  HRESULT result = SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path);
  // The folder text is ours to free even when the call fails.
  std::string folder = SUCCEEDED(result) ? toUtf8(path) : std::string();
  CoTaskMemFree(path);
  if (FAILED(result))
    traceFailure(std::wstring(L"SHGetKnownFolderPath ") + name, static_cast<unsigned long>(result));
  return folder;
}

}  // namespace

std::string Win32KnownFolders::roamingAppData() {
  return knownFolder(FOLDERID_RoamingAppData, L"RoamingAppData");
}

std::string Win32KnownFolders::localAppData() { return knownFolder(FOLDERID_LocalAppData, L"LocalAppData"); }

std::string Win32KnownFolders::system() { return knownFolder(FOLDERID_System, L"System"); }

}  // namespace vandrel::win32
