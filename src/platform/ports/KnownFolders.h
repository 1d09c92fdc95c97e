#pragma once
// Folders the system keeps for the user.

#include <string>

namespace vandrel {

class KnownFolders {
 public:
  virtual ~KnownFolders() = default;
  // The user's roaming application-data folder, without a trailing backslash; empty when unknown.
  virtual std::string roamingAppData() = 0;
  // The user's local application-data folder, which stays on this machine, without a trailing
  // backslash; empty when unknown.
  virtual std::string localAppData() = 0;
  // The system folder (System32), without a trailing backslash; empty when unknown.
  virtual std::string system() = 0;
};

}  // namespace vandrel
