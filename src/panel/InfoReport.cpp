#include "panel/InfoReport.h"

#include <cmath>

namespace vandrel {

std::string Megabytes(std::uint64_t bytes) {
  // nearbyint rounds in the default mode, to nearest with ties to even.
  double megabytes = std::nearbyint(static_cast<double>(bytes) / 1048576.0);
  return std::to_string(static_cast<std::uint64_t>(megabytes)) + " MB";
}

std::vector<InfoRow> InfoReportRows(const ComputerFacts& f) {
  auto number = [](unsigned n) { return std::to_string(n); };
  return {
      {"COMPUTER", ""},
      {"   Company : ", f.registeredCompany},
      {"   Owner : ", f.registeredOwner},
      {" BASIC INFO", ""},
      {"   Computer name : ", f.computerName},
      {"   Domain name : ", f.domainName},
      {"   Workgroup : ", f.workgroup},
      {"   IPAdress : ", f.ipAddress},
      {"BIOS", ""},
      {"   BIOS Copyright: ", f.biosCopyright},
      {"   BIOS Name: ", f.biosName},
      {"   BIOS Date: ", f.biosDate},
      {"   BIOS Extended Info: ", f.biosExtendedInfo},
      {"CPU", ""},
      {"   CPU Manufacturer: ", f.cpuManufacturer},
      {"   CPU Name: ", f.cpuName},
      {"   CPU Family: ", number(f.cpuFamily)},
      {"   CPU Model: ", number(f.cpuModel)},
      {"   CPUs: ", number(f.processorCount)},
      // The figure is in megahertz; a bare " Hz" would misstate it a millionfold.
      {"   CPU Normal Frequency: ", number(f.normalFrequencyMHz) + " MHz"},
      {"   CPU L2 Cache: ", number(f.l2CacheKB)},
      {"   CPU is64Bits: ", f.is64Bits ? "Yes" : "No"},
      {"MEMORY", ""},
      {"   RAM Memory : ", Megabytes(f.totalPhysicalMemory)},
      {"   Total Page File Memory: ", Megabytes(f.totalPageFileMemory)},
      {"   Total Virtual Memory: ", Megabytes(f.totalVirtualMemory)},
      {"OPERATING SYSTEM", ""},
      {"   OS name: ", f.productName},
      {"   VersionBuild : ", number(f.versionBuild)},
      {"   ProductID : ", f.productId},
      {"   ServicePack version : ", f.servicePack},
  };
}

}  // namespace vandrel
