#pragma once
// Known folders for tests: whatever the test puts in the two fields.

#include <string>

#include "platform/ports/KnownFolders.h"

namespace vandrel::fakes {

class FixedKnownFolders : public KnownFolders {
 public:
  explicit FixedKnownFolders(std::string roaming = "C:\\users\\me\\AppData\\Roaming",
                             std::string systemFolder = "C:\\windows\\system32")
      : roaming_(std::move(roaming)), system_(std::move(systemFolder)) {}
  std::string roamingAppData() override { return roaming_; }
  std::string system() override { return system_; }

 private:
  std::string roaming_;
  std::string system_;
};

}  // namespace vandrel::fakes
