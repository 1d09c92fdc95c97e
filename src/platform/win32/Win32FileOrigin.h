#pragma once
// The FileOrigin port on Windows: the drive type (GetDriveTypeW) and the zone that the system's security
// manager (urlmon's MapUrlToZone, reached through COM, so that urlmon is loaded only when asked) gives
// the path.

#include "platform/ports/FileOrigin.h"

namespace vandrel::win32 {

class Win32FileOrigin : public FileOrigin {
 public:
  bool isNetworkDrive(char letter) override;
  // Joins the calling thread to the multithreaded apartment for the call when it is in none.
  std::optional<std::uint32_t> zoneOf(const std::string& path) override;
};

}  // namespace vandrel::win32
