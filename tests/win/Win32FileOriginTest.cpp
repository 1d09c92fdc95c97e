// Where the system places a file: its drive's type, and the zone its security manager (urlmon's
// MapUrlToZone) gives the path, as seen under Wine 8: a local path and a local file: address are this
// computer's, every share and address of another computer the Internet's (Wine has no intranet of its
// own), and a path it cannot make an address of has none.

#include <windows.h>
#include <gtest/gtest.h>

#include <thread>

#include "platform/win32/ComApartment.h"
#include "platform/win32/Win32FileOrigin.h"

namespace vandrel::win32 {
namespace {

constexpr std::uint32_t kInternet = 3;

TEST(Win32FileOrigin, ALocalPathIsThisComputersAndAnotherComputersIsNot) {
  const struct {
    const char* path;
    std::optional<std::uint32_t> zone;
  } cases[] = {
      {"C:\\windows\\system32\\notepad.exe", kZoneThisComputer},
      {"file:///C:/windows/win.ini", kZoneThisComputer},
      {"\\\\files.example.com\\share\\tools.rcf", kInternet},
      {"\\\\host\\share\\tools.rcf", kInternet},
      {"\\\\?\\UNC\\host\\share\\tools.rcf", kInternet},
      {"\\\\host@SSL\\DavWWWRoot\\tools.rcf", kInternet},
      {"file://host/share/tools.rcf", kInternet},
      {"http://www.example.com/tools.rcf", kInternet},
      {"tools.rcf", std::nullopt},
  };
  Win32FileOrigin origin;
  // From a thread in no apartment, as the import's worker is.
  std::thread worker([&] {
    for (const auto& c : cases) EXPECT_EQ(origin.zoneOf(c.path), c.zone) << c.path;
  });
  worker.join();
  // And from one in the interface's apartment.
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
