#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "panel/InfoReport.h"

namespace vandrel {
namespace {

TEST(InfoReport, WritesEveryFactIntoItsRow) {
  ComputerFacts f;
  f.registeredCompany = "Acme";
  f.registeredOwner = "Ann";
  f.computerName = "BOX";
  f.domainName = "corp.example";
  f.workgroup = "WORKGROUP";
  f.ipAddress = "10.0.0.7";
  f.biosCopyright = "Firmware Co";
  f.biosName = "1.2.3";
  f.biosDate = "05/06/2021";
  f.biosExtendedInfo = "Board X";
  f.cpuManufacturer = "GenuineIntel";
  f.cpuName = "Some CPU";
  f.cpuFamily = 6;
  f.cpuModel = 158;
  f.processorCount = 8;
  f.normalFrequencyMHz = 3600;
  f.l2CacheKB = 256;
  f.is64Bits = true;
  f.totalPhysicalMemory = 1ull << 30;
  f.totalPageFileMemory = 3ull << 29;
  f.totalVirtualMemory = 1ull << 47;
  f.productName = "Windows 10 Pro";
  f.versionBuild = 19045;
  f.productId = "00330-0000";
  f.servicePack = "Service Pack 1";

  const std::vector<InfoRow> expected = {
      {"COMPUTER", ""},
      {"   Company : ", "Acme"},
      {"   Owner : ", "Ann"},
      {" BASIC INFO", ""},
      {"   Computer name : ", "BOX"},
      {"   Domain name : ", "corp.example"},
      {"   Workgroup : ", "WORKGROUP"},
      {"   IPAdress : ", "10.0.0.7"},
      {"BIOS", ""},
      {"   BIOS Copyright: ", "Firmware Co"},
      {"   BIOS Name: ", "1.2.3"},
      {"   BIOS Date: ", "05/06/2021"},
      {"   BIOS Extended Info: ", "Board X"},
      {"CPU", ""},
      {"   CPU Manufacturer: ", "GenuineIntel"},
      {"   CPU Name: ", "Some CPU"},
      {"   CPU Family: ", "6"},
      {"   CPU Model: ", "158"},
      {"   CPUs: ", "8"},
      {"   CPU Normal Frequency: ", "3600 MHz"},
      {"   CPU L2 Cache: ", "256"},
      {"   CPU is64Bits: ", "Yes"},
      {"MEMORY", ""},
      {"   RAM Memory : ", "1024 MB"},
      {"   Total Page File Memory: ", "1536 MB"},
      {"   Total Virtual Memory: ", "134217728 MB"},
      {"OPERATING SYSTEM", ""},
      {"   OS name: ", "Windows 10 Pro"},
      {"   VersionBuild : ", "19045"},
      {"   ProductID : ", "00330-0000"},
      {"   ServicePack version : ", "Service Pack 1"},
  };
  EXPECT_EQ(InfoReportRows(f), expected);
}

// The value of the one row with `label`; a missing or repeated row fails the test.
std::string ValueOf(const std::vector<InfoRow>& rows, std::string_view label) {
  std::vector<std::string> values;
  for (const InfoRow& row : rows)
    if (row.label == label) values.push_back(row.value);
  EXPECT_EQ(values.size(), 1u) << "rows labelled \"" << label << "\"";
  return values.empty() ? "(missing)" : values.front();
}

TEST(InfoReport, ValuesTheSystemCannotGiveShowEmptyOrZero) {
  std::vector<InfoRow> rows = InfoReportRows(ComputerFacts{});
  ASSERT_EQ(rows.size(), 31u);
  const struct {
    const char* label;
    const char* value;
  } kCases[] = {
      {"   Company : ", ""},       {"   BIOS Date: ", ""},
      {"   CPU Family: ", "0"},    {"   CPU Normal Frequency: ", "0 MHz"},
      {"   CPU is64Bits: ", "No"}, {"   RAM Memory : ", "0 MB"},
  };
  for (const auto& c : kCases) EXPECT_EQ(ValueOf(rows, c.label), c.value) << c.label;
}

TEST(Megabytes, RoundsHalvesToTheEvenNeighbour) {
  const struct {
    std::uint64_t bytes;
    const char* expected;
  } kCases[] = {
      {0, "0 MB"},
      {1048576 / 2 - 1, "0 MB"},
      {1048576 / 2, "0 MB"},
      {1048576 / 2 + 1, "1 MB"},
      {1048576 + 1048576 / 2, "2 MB"},
      {2 * 1048576 + 1048576 / 2, "2 MB"},
      {3 * 1048576 + 1048576 / 2, "4 MB"},
      {1ull << 30, "1024 MB"},
      {~0ull, "17592186044416 MB"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Megabytes(c.bytes), c.expected) << c.bytes;
}

}  // namespace
}  // namespace vandrel
