#pragma once
// Shutdown, restart and log-off requests to Windows.

#include "platform/ports/Power.h"

namespace vandrel::win32 {

class Win32Power : public Power {
 public:
  PrivilegeResult enableShutdownPrivilege() override;
  std::string machineName() override;
  bool initiateShutdown(const std::string& machine, const std::string& message, std::uint32_t delaySeconds,
                        bool forceAppsClosed, bool restart) override;
  bool abortShutdown(const std::string& machine) override;
  void logOff() override;
};

}  // namespace vandrel::win32
