#pragma once
// Known folders for tests: whatever the test gives them.

#include <string>

#include "platform/ports/KnownFolders.h"

namespace vandrel::fakes {

class FixedKnownFolders : public KnownFolders {
 public:
  explicit FixedKnownFolders(std::string roaming = "C:\\users\\me\\AppData\\Roaming",
                             std::string systemFolder = "C:\\windows\\system32",
                             std::string local = "C:\\users\\me\\AppData\\Local")
      : roaming_(std::move(roaming)), system_(std::move(systemFolder)), local_(std::move(local)) {}
  std::string roamingAppData() override { return roaming_; }
  std::string localAppData() override { return local_; }
  std::string system() override { return system_; }

 private:
  std::string roaming_;
  std::string system_;
  std::string local_;
};

}  // namespace vandrel::fakes
