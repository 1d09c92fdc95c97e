#include "platform/win32/Win32ShellLinks.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <wrl/client.h>

#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

std::string Win32ShellLinks::targetOf(const std::string& linkPath) {
  Microsoft::WRL::ComPtr<IShellLinkW> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&link))))
    return {};
  Microsoft::WRL::ComPtr<IPersistFile> file;
  if (FAILED(link.As(&file))) return {};
  if (FAILED(file->Load(toUtf16(linkPath).c_str(), STGM_READ))) return {};
  wchar_t target[MAX_PATH] = {};
  WIN32_FIND_DATAW targetData;
  // Only the target path: arguments, working folder and icon are not wanted.
  if (FAILED(link->GetPath(target, MAX_PATH, &targetData, SLGP_UNCPRIORITY))) return {};
  return toUtf8(target);
}

}  // namespace vandrel::win32
