#include "platform/win32/Win32ShellNotifications.h"

#include <windows.h>
#include <shlobj.h>

namespace vandrel::win32 {

void Win32ShellNotifications::associationsChanged() {
  SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

}  // namespace vandrel::win32
