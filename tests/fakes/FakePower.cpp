#include "fakes/FakePower.h"

namespace vandrel::fakes {

Power::PrivilegeResult FakePower::enableShutdownPrivilege() {
  ++privilegeSteps;
  return privilege;
}

bool FakePower::initiateShutdown(const std::string& machine, const std::string& message,
                                 std::uint32_t delaySeconds, bool forceAppsClosed, bool restart) {
  shutdowns.push_back({machine, message, delaySeconds, forceAppsClosed, restart});
  return acceptShutdown;
}

bool FakePower::abortShutdown(const std::string& machine) {
  aborts.push_back(machine);
  return acceptAbort;
}

}  // namespace vandrel::fakes
