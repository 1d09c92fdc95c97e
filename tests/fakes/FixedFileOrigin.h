#pragma once
// Where files lie, for tests: the drives in `networkDrives` are mapped to shares, and a path has the zone
// `zones` gives it (nothing: the system could not tell), this computer's when it is not there.

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/ports/FileOrigin.h"

namespace vandrel::fakes {

class FixedFileOrigin : public FileOrigin {
 public:
  bool isNetworkDrive(char letter) override { return networkDrives.contains(letter); }
  std::optional<std::uint32_t> zoneOf(const std::string& path) override {
    auto it = zones.find(path);
    return it == zones.end() ? kZoneThisComputer : it->second;
  }

  std::set<char> networkDrives;
  std::map<std::string, std::optional<std::uint32_t>> zones;
};

}  // namespace vandrel::fakes
