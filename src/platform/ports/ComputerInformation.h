#pragma once
// What the info page asks of the running system: its identity, firmware, processor, memory and operating
// system, read anew at every call. A value the system cannot give comes back empty, or 0.

#include <cstdint>
#include <string>

namespace vandrel {

struct ComputerFacts {
  // identification
  std::string registeredCompany, registeredOwner, computerName, domainName, workgroup, ipAddress;
  // firmware; the release date already in the user's short date format
  std::string biosCopyright, biosName, biosDate, biosExtendedInfo;
  // processor
  std::string cpuManufacturer, cpuName;
  unsigned cpuFamily = 0, cpuModel = 0;  // 0 to 255
  unsigned processorCount = 0;
  unsigned normalFrequencyMHz = 0;
  unsigned l2CacheKB = 0;
  bool is64Bits = false;
  // memory, in bytes
  std::uint64_t totalPhysicalMemory = 0, totalPageFileMemory = 0, totalVirtualMemory = 0;
  // operating system
  std::string productName, productId, servicePack;
  unsigned versionBuild = 0;
};

class ComputerInformation {
 public:
  virtual ~ComputerInformation() = default;
  virtual ComputerFacts read() = 0;
};

}  // namespace vandrel
