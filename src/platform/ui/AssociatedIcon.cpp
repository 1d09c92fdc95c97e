#include "platform/ui/AssociatedIcon.h"

#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

#include <algorithm>

#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::ui {

namespace {

// The shell's own icon of a file, folder or drive, for paths of any length and for folders, which
// ExtractAssociatedIcon does not serve everywhere.
UniqueIcon ShellIcon(const std::wstring& path) {
  SHFILEINFOW info{};
  if (!SHGetFileInfoW(path.c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_LARGEICON)) return {};
  return UniqueIcon(info.hIcon);
}

// The shell asks for COM on the thread it is asked on: a thread's apartment lasts as long as the thread.
struct ThreadApartment {
  ThreadApartment() {
    // The shell may still answer without it.
    if (FAILED(result))
      win32::traceFailure(L"CoInitializeEx(shell icons)", static_cast<unsigned long>(result));
  }
  ~ThreadApartment() {
    if (SUCCEEDED(result)) CoUninitialize();
  }
  const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
};

}  // namespace

UniqueIcon AssociatedIcon(const std::string& path) {
  std::wstring wide = win32::toUtf16(path);
  if (wide.size() >= MAX_PATH) return ShellIcon(wide);  // ExtractAssociatedIcon cannot take it
  // The call may write the path of the file that supplied the icon into its buffer, so it gets a copy
  // of MAX_PATH characters and the caller's path stays as it is.
  wchar_t buffer[MAX_PATH] = {};
  std::copy(wide.begin(), wide.end(), buffer);
  WORD index = 0;
  UniqueIcon icon(ExtractAssociatedIconW(GetModuleHandleW(nullptr), buffer, &index));
  return icon ? std::move(icon) : ShellIcon(wide);
}

int ShellIconIndex(const std::string& path) {
  thread_local ThreadApartment apartment;
  SHFILEINFOW info{};
  if (!SHGetFileInfoW(win32::toUtf16(path).c_str(), 0, &info, sizeof info,
                      SHGFI_SYSICONINDEX | SHGFI_LARGEICON))
    return -1;
  return info.iIcon;
}

UniqueIcon ShellIconAt(int index) {
  // The list itself, found through a name that the file system is not asked about.
  SHFILEINFOW info{};
  const auto icons = reinterpret_cast<HIMAGELIST>(
      SHGetFileInfoW(L".txt", FILE_ATTRIBUTE_NORMAL, &info, sizeof info,
                     SHGFI_USEFILEATTRIBUTES | SHGFI_SYSICONINDEX | SHGFI_LARGEICON));
  if (!icons) {
    win32::traceFailure(L"SHGetFileInfoW(shell icons)", GetLastError());
    return {};
  }
  return UniqueIcon(ImageList_GetIcon(icons, index, ILD_NORMAL));
}

}  // namespace vandrel::ui
