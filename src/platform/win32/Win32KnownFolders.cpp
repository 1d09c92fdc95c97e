#include "platform/win32/Win32KnownFolders.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include "platform/win32/UniqueResource.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

std::string Win32KnownFolders::roamingAppData() {
  UniqueTaskMemory path;
  if (FAILED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, path.receive()))) return {};
  return toUtf8(path.get());
}

}  // namespace vandrel::win32
