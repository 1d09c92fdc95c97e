#pragma once
// Known folders for tests: the roaming application-data folder is whatever the test says.

#include <string>
#include <utility>

#include "platform/ports/KnownFolders.h"

namespace vandrel::fakes {

class FixedKnownFolders : public KnownFolders {
 public:
  explicit FixedKnownFolders(std::string roamingAppData) : roamingAppData_(std::move(roamingAppData)) {}
  std::string roamingAppData() override { return roamingAppData_; }

 private:
  std::string roamingAppData_;
};

}  // namespace vandrel::fakes
