#include "platform/win32/Win32ShellNotifications.h"

#include <windows.h>
#include <shlobj.h>

#include "platform/win32/DetachedWork.h"

namespace vandrel::win32 {

// Loading the shell and its broadcast take longer than everything else at start together; nothing
// waits for the result.
void Win32ShellNotifications::associationsChanged() {
  RunDetached([] { SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr); });
}

}  // namespace vandrel::win32
