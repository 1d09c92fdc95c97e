#include <windows.h>
#include <gtest/gtest.h>

#include <thread>

#include "platform/win32/Utf16.h"
#include "platform/win32/Win32ComputerInformation.h"

namespace vandrel::win32 {
namespace {

constexpr wchar_t kCurrentVersion[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";

// Sets a machine-wide value for the test's life and puts the old one back.
class MachineValue {
 public:
  MachineValue(const wchar_t* name, const std::wstring& value) : name_(name) {
    RegOpenKeyExW(HKEY_LOCAL_MACHINE, kCurrentVersion, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key_);
    DWORD bytes = 0;
    had_ = RegQueryValueExW(key_, name, nullptr, nullptr, nullptr, &bytes) == ERROR_SUCCESS;
    if (had_) {
      old_.resize(bytes / sizeof(wchar_t));
      RegQueryValueExW(key_, name, nullptr, nullptr, reinterpret_cast<BYTE*>(old_.data()), &bytes);
    }
    set(value);
  }
  ~MachineValue() {
    if (had_)
      RegSetValueExW(key_, name_, 0, REG_SZ, reinterpret_cast<const BYTE*>(old_.data()),
                     static_cast<DWORD>(old_.size() * sizeof(wchar_t)));
    else
      RegDeleteValueW(key_, name_);
    RegCloseKey(key_);
  }
  bool opened() const { return key_ != nullptr; }

 private:
  void set(const std::wstring& value) {
    RegSetValueExW(key_, name_, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  }
  const wchar_t* name_;
  HKEY key_ = nullptr;
  bool had_ = false;
  std::wstring old_;
};

TEST(Win32ComputerInformation, ReadsTheRunningSystem) {
  ComputerFacts facts = Win32ComputerInformation().read();

  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1];
  DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
  ASSERT_TRUE(GetComputerNameW(name, &size));
  EXPECT_EQ(facts.computerName, toUtf8(name));

  EXPECT_EQ(facts.cpuManufacturer.size(), 12u) << facts.cpuManufacturer;  // a CPUID vendor id
  EXPECT_FALSE(facts.cpuName.empty());
  EXPECT_FALSE(facts.cpuName.starts_with(' '));
  EXPECT_GT(facts.cpuFamily, 0u);
  EXPECT_TRUE(facts.is64Bits);  // this is an x64 program
  EXPECT_EQ(facts.processorCount, std::thread::hardware_concurrency());

  MEMORYSTATUSEX memory{};
  memory.dwLength = sizeof memory;
  ASSERT_TRUE(GlobalMemoryStatusEx(&memory));
  EXPECT_EQ(facts.totalPhysicalMemory, memory.ullTotalPhys);
  EXPECT_EQ(facts.totalVirtualMemory, memory.ullTotalVirtual);

  EXPECT_FALSE(facts.productName.empty());
  EXPECT_GT(facts.versionBuild, 0u);
}

TEST(Win32ComputerInformation, ReadsTheRegisteredNamesAnew) {
  MachineValue company(L"RegisteredOrganization", L"Org \u00e9 one");
  MachineValue owner(L"RegisteredOwner", L"Owner one");
  ASSERT_TRUE(company.opened());
  Win32ComputerInformation information;
  ComputerFacts first = information.read();
  EXPECT_EQ(first.registeredCompany, "Org \xc3\xa9 one");
  EXPECT_EQ(first.registeredOwner, "Owner one");
  {
    MachineValue changed(L"RegisteredOwner", L"Owner two");
    EXPECT_EQ(information.read().registeredOwner, "Owner two");
  }
}

}  // namespace
}  // namespace vandrel::win32
