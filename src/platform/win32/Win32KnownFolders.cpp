#include "platform/win32/Win32KnownFolders.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

std::string Win32KnownFolders::roamingAppData() {
  PWSTR path = nullptr;
  HRESULT result = SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &path);
  // The folder text is ours to free even when the call fails.
  std::string folder = SUCCEEDED(result) ? toUtf8(path) : std::string();
  CoTaskMemFree(path);
  return folder;
}

}  // namespace vandrel::win32
