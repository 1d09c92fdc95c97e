#pragma once
// What the program asks of the system for shutting down, restarting and logging off.

#include <cstdint>
#include <string>

namespace vandrel {

class Power {
 public:
  enum class PrivilegeResult { Enabled, CannotOpenToken, CannotFindPrivilege, CannotAdjust };

  virtual ~Power() = default;
  // Enables the shutdown privilege in the process's token; says which step failed, if one did.
  virtual PrivilegeResult enableShutdownPrivilege() = 0;
  // Two backslashes and the local computer's name.
  virtual std::string machineName() = 0;
  // A planned shutdown (or restart) after `delaySeconds`, `message` shown while the system counts down.
  // True when the system accepted the request.
  virtual bool initiateShutdown(const std::string& machine, const std::string& message,
                                std::uint32_t delaySeconds, bool forceAppsClosed, bool restart) = 0;
  // Cancels a pending shutdown; false when the system refused (none pending, no right to).
  virtual bool abortShutdown(const std::string& machine) = 0;
  // Logs the user off, without forcing programs closed. The result is not examined.
  virtual void logOff() = 0;
};

}  // namespace vandrel
