// Where the system places a file: its drive's type, and the zone its security manager (urlmon's
// MapUrlToZone) gives the path. What it says here is what Wine's security manager says.

#include <windows.h>
#include <gtest/gtest.h>

#include <thread>

#include "platform/win32/ComApartment.h"
#include "platform/win32/Win32FileOrigin.h"

namespace vandrel::win32 {
namespace {

TEST(Win32FileOrigin, ALocalPathIsThisComputersAndAnotherComputersIsNot) {
  Win32FileOrigin origin;
  // From a thread in no apartment, as the import's worker is, and from one in the interface's.
  std::optional<std::uint32_t> local, share, address, internet;
  std::thread worker([&] {
    local = origin.zoneOf("C:\\windows\\system32\\notepad.exe");
    share = origin.zoneOf("\\\\files.example.com\\share\\tools.rcf");
    address = origin.zoneOf("file:///C:/windows/win.ini");
    internet = origin.zoneOf("http://www.example.com/tools.rcf");
  });
  worker.join();
  EXPECT_EQ(local, kZoneThisComputer);
  EXPECT_EQ(address, kZoneThisComputer);
  // A host name with dots is no intranet name: the Internet's zone.
  EXPECT_EQ(share, 3u);
  EXPECT_EQ(internet, 3u);
  ComApartment interfaceThread;
  EXPECT_EQ(origin.zoneOf("C:\\windows\\win.ini"), kZoneThisComputer);
}

TEST(Win32FileOrigin, TheSystemDriveIsNoNetworkDrive) {
  Win32FileOrigin origin;
  wchar_t system[MAX_PATH];
  ASSERT_NE(GetSystemDirectoryW(system, MAX_PATH), 0u);
  EXPECT_FALSE(origin.isNetworkDrive(static_cast<char>(system[0])));
}

}  // namespace
}  // namespace vandrel::win32
