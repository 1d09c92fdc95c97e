#include "platform/win32/MarkerMutexes.h"

#include <windows.h>
#include <sddl.h>

#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {
namespace {

// Everyone (WD) may wait on the mutex and query it, so that other programs can see that Vandrel runs; the
// owner (OW) has full control. Nobody else may take or change it. 0x00100001 = SYNCHRONIZE |
// MUTANT_QUERY_STATE, 0x001F0001 = MUTEX_ALL_ACCESS.
constexpr wchar_t kMarkerSecurity[] = L"D:(A;;0x00100001;;;WD)(A;;0x001F0001;;;OW)";

// Without its marker the program still runs; only other programs cannot see that it does.
KernelHandle CreateMarker(const std::wstring& name, SECURITY_ATTRIBUTES& security) {
  KernelHandle marker(CreateMutexW(&security, FALSE, name.c_str()));
  if (!marker) traceFailure(L"CreateMutexW", GetLastError());
  return marker;
}

}  // namespace

MarkerMutexes CreateMutexes(const std::string& name) {
  PSECURITY_DESCRIPTOR converted = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(kMarkerSecurity, SDDL_REVISION_1, &converted,
                                                            nullptr)) {
    traceFailure(L"ConvertStringSecurityDescriptorToSecurityDescriptorW", GetLastError());
    return {};
  }
  LocalMemory descriptor(converted);
  SECURITY_ATTRIBUTES security{sizeof(SECURITY_ATTRIBUTES), descriptor.get(), FALSE};
  const std::wstring wideName = toUtf16(name);
  return {CreateMarker(wideName, security), CreateMarker(L"Global\\" + wideName, security)};
}

}  // namespace vandrel::win32
