#pragma once
// Power requests recorded instead of made; the results the system would give are set by the test.

#include <string>
#include <vector>

#include "platform/ports/Power.h"

namespace vandrel::fakes {

class FakePower : public Power {
 public:
  struct ShutdownRequest {
    std::string machine;
    std::string message;
    std::uint32_t delaySeconds;
    bool forceAppsClosed;
    bool restart;
    bool operator==(const ShutdownRequest&) const = default;
  };

  PrivilegeResult enableShutdownPrivilege() override;
  std::string machineName() override { return "\\\\TESTPC"; }
  bool initiateShutdown(const std::string& machine, const std::string& message, std::uint32_t delaySeconds,
                        bool forceAppsClosed, bool restart) override;
  bool abortShutdown(const std::string& machine) override;
  void logOff() override { ++logOffs; }

  PrivilegeResult privilege = PrivilegeResult::Enabled;
  bool acceptShutdown = true;
  bool acceptAbort = true;

  int privilegeSteps = 0;
  std::vector<ShutdownRequest> shutdowns;
  std::vector<std::string> aborts;
  int logOffs = 0;
};

}  // namespace vandrel::fakes
