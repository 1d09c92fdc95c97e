#include "platform/win32/Win32ComputerInformation.h"

// winsock2 before windows.h, and iphlpapi after both, for the adapter addresses.
#include <winsock2.h>
//
#include <windows.h>
//
#include <cpuid.h>
#include <iphlpapi.h>
#include <lm.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

namespace {

constexpr wchar_t kCurrentVersion[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
constexpr wchar_t kBiosKey[] = L"HARDWARE\\DESCRIPTION\\System\\BIOS";
constexpr wchar_t kProcessorKey[] = L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0";

// A value the machine simply lacks is not worth a trace; any other failure is.
void TraceUnlessMissing(LSTATUS status) {
  if (status != ERROR_FILE_NOT_FOUND) traceFailure(L"RegGetValueW", static_cast<unsigned long>(status));
}

std::string MachineString(const wchar_t* key, const wchar_t* name) {
  std::wstring buffer;
  for (;;) {
    DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    LSTATUS status = RegGetValueW(HKEY_LOCAL_MACHINE, key, name, RRF_RT_REG_SZ, nullptr,
                                  buffer.empty() ? nullptr : buffer.data(), &bytes);
    if (status == ERROR_MORE_DATA || (status == ERROR_SUCCESS && buffer.empty())) {
      buffer.assign(bytes / sizeof(wchar_t) + 1, L'\0');
      continue;
    }
    if (status != ERROR_SUCCESS) {
      TraceUnlessMissing(status);
      return {};
    }
    buffer.resize(bytes / sizeof(wchar_t));
    while (!buffer.empty() && buffer.back() == L'\0') buffer.pop_back();
    return toUtf8(buffer);
  }
}

unsigned MachineNumber(const wchar_t* key, const wchar_t* name) {
  DWORD value = 0, bytes = sizeof value;
  LSTATUS status = RegGetValueW(HKEY_LOCAL_MACHINE, key, name, RRF_RT_REG_DWORD, nullptr, &value, &bytes);
  if (status != ERROR_SUCCESS) TraceUnlessMissing(status);
  return status == ERROR_SUCCESS ? value : 0;
}

std::string ComputerName(COMPUTER_NAME_FORMAT format) {
  DWORD size = 0;
  if (GetComputerNameExW(format, nullptr, &size)) return {};  // no such name: a computer in no domain
  std::wstring name(size, L'\0');
  if (GetLastError() != ERROR_MORE_DATA || !GetComputerNameExW(format, name.data(), &size)) {
    traceFailure(L"GetComputerNameExW", GetLastError());
    return {};
  }
  name.resize(size);
  return toUtf8(name);
}

std::string Workgroup() {
  LPBYTE info = nullptr;
  NET_API_STATUS status = NetWkstaGetInfo(nullptr, 100, &info);
  if (status != NERR_Success) {
    traceFailure(L"NetWkstaGetInfo", status);
    return {};
  }
  std::string group = toUtf8(reinterpret_cast<WKSTA_INFO_100*>(info)->wki100_langroup);
  NetApiBufferFree(info);
  return group;
}

// The first IPv4 address of an adapter that is up and is not the loopback.
std::string IpAddress() {
  std::vector<unsigned char> buffer(16 * 1024);
  const ULONG flags = GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER;
  ULONG size = static_cast<ULONG>(buffer.size());
  ULONG status;
  while ((status = GetAdaptersAddresses(AF_INET, flags, nullptr,
                                        reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()), &size)) ==
         ERROR_BUFFER_OVERFLOW)
    buffer.resize(size);
  if (status != ERROR_SUCCESS) {
    if (status != ERROR_NO_DATA) traceFailure(L"GetAdaptersAddresses", status);
    return {};
  }
  for (auto* adapter = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()); adapter;
       adapter = adapter->Next) {
    if (adapter->OperStatus != IfOperStatusUp || adapter->IfType == IF_TYPE_SOFTWARE_LOOPBACK) continue;
    for (auto* address = adapter->FirstUnicastAddress; address; address = address->Next) {
      const SOCKADDR* socket = address->Address.lpSockaddr;
      if (!socket || socket->sa_family != AF_INET) continue;
      const auto* bytes =
          reinterpret_cast<const unsigned char*>(&reinterpret_cast<const SOCKADDR_IN*>(socket)->sin_addr);
      char text[16];
      std::snprintf(text, sizeof text, "%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
      return text;
    }
  }
  return {};
}

struct Firmware {
  std::string vendor, version, releaseDate, systemMaker, systemProduct;
};

// The texts of the SMBIOS "BIOS information" (type 0) and "system information" (type 1) structures.
Firmware FirmwareFromSmbios() {
  Firmware firmware;
  constexpr DWORD kRawSmbios = 0x52534D42;  // "RSMB"
  UINT size = GetSystemFirmwareTable(kRawSmbios, 0, nullptr, 0);
  if (size == 0) {
    traceFailure(L"GetSystemFirmwareTable", GetLastError());
    return firmware;
  }
  std::vector<unsigned char> raw(size);
  if (GetSystemFirmwareTable(kRawSmbios, 0, raw.data(), size) != size || size < 8) {
    traceFailure(L"GetSystemFirmwareTable", GetLastError());
    return firmware;
  }
  DWORD length;
  std::memcpy(&length, raw.data() + 4, sizeof length);
  const unsigned char* table = raw.data() + 8;
  const unsigned char* end = table + std::min<size_t>(length, size - 8);
  for (const unsigned char* at = table; at + 4 <= end;) {
    const unsigned char type = at[0], formatted = at[1];
    if (formatted < 4 || at + formatted > end) break;
    // The structure's strings follow its formatted part, each NUL-ended, the set ended by a second NUL.
    std::vector<std::string> strings;
    const unsigned char* s = at + formatted;
    while (s < end && *s) {
      const unsigned char* stop =
          static_cast<const unsigned char*>(std::memchr(s, 0, static_cast<size_t>(end - s)));
      if (!stop) stop = end;
      strings.emplace_back(reinterpret_cast<const char*>(s), static_cast<size_t>(stop - s));
      s = stop + 1;
    }
    auto text = [&](size_t offset) -> std::string {
      if (offset >= formatted || at[offset] == 0 || at[offset] > strings.size()) return {};
      return strings[at[offset] - 1];
    };
    if (type == 0) {
      firmware.vendor = text(4);
      firmware.version = text(5);
      firmware.releaseDate = text(8);
    } else if (type == 1) {
      firmware.systemMaker = text(4);
      firmware.systemProduct = text(5);
    } else if (type == 127) {
      break;  // end of table
    }
    at = (s < end && *s == 0 && strings.empty()) ? s + 2 : s + 1;
  }
  return firmware;
}

Firmware ReadFirmware() {
  Firmware firmware = FirmwareFromSmbios();
  auto fill = [](std::string& value, const wchar_t* name) {
    if (value.empty()) value = MachineString(kBiosKey, name);
  };
  fill(firmware.vendor, L"BIOSVendor");
  fill(firmware.version, L"BIOSVersion");
  fill(firmware.releaseDate, L"BIOSReleaseDate");
  fill(firmware.systemMaker, L"SystemManufacturer");
  fill(firmware.systemProduct, L"SystemProductName");
  return firmware;
}

// The firmware writes its date as mm/dd/yyyy (mm/dd/yy before 2000); empty when it is not one.
std::string ShortDate(const std::string& firmwareDate) {
  unsigned month = 0, day = 0, year = 0;
  char tail = 0;
  if (std::sscanf(firmwareDate.c_str(), "%u/%u/%u%c", &month, &day, &year, &tail) != 3) return {};
  if (year < 100) year += 1900;
  SYSTEMTIME date{};
  date.wYear = static_cast<WORD>(year);
  date.wMonth = static_cast<WORD>(month);
  date.wDay = static_cast<WORD>(day);
  wchar_t text[80];
  if (month < 1 || month > 12 || day < 1 || day > 31 ||
      !GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &date, nullptr, text, 80, nullptr)) {
    traceFailure(L"GetDateFormatEx", GetLastError());
    return {};
  }
  return toUtf8(text);
}

std::string Trimmed(std::string text) {
  size_t first = text.find_first_not_of(' ');
  size_t last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string{} : text.substr(first, last - first + 1);
}

void ReadProcessor(ComputerFacts& facts) {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (__get_cpuid(0, &a, &b, &c, &d)) {
    char vendor[13] = {};
    std::memcpy(vendor, &b, 4);
    std::memcpy(vendor + 4, &d, 4);
    std::memcpy(vendor + 8, &c, 4);
    facts.cpuManufacturer = vendor;
  }
  if (__get_cpuid(1, &a, &b, &c, &d)) {
    unsigned family = (a >> 8) & 0xF, model = (a >> 4) & 0xF;
    if (family == 0xF) family += (a >> 20) & 0xFF;
    if (family == 0x6 || family >= 0xF) model |= ((a >> 16) & 0xF) << 4;
    facts.cpuFamily = std::min(family, 255u);
    facts.cpuModel = model;
  }
  const unsigned extended = __get_cpuid_max(0x80000000u, nullptr);
  if (extended >= 0x80000004u) {
    char brand[49] = {};
    for (unsigned leaf = 0; leaf < 3; ++leaf) {
      __get_cpuid(0x80000002u + leaf, &a, &b, &c, &d);
      unsigned words[4] = {a, b, c, d};
      std::memcpy(brand + leaf * 16, words, 16);
    }
    facts.cpuName = Trimmed(brand);
  }
  if (extended >= 0x80000001u && __get_cpuid(0x80000001u, &a, &b, &c, &d)) facts.is64Bits = (d >> 29) & 1;
  if (extended >= 0x80000006u && __get_cpuid(0x80000006u, &a, &b, &c, &d)) facts.l2CacheKB = c >> 16;
  facts.processorCount = GetActiveProcessorCount(ALL_PROCESSOR_GROUPS);
  if (facts.processorCount == 0) traceFailure(L"GetActiveProcessorCount", GetLastError());
  facts.normalFrequencyMHz = MachineNumber(kProcessorKey, L"~MHz");
}

void ReadOperatingSystem(ComputerFacts& facts) {
  facts.productName = MachineString(kCurrentVersion, L"ProductName");
  facts.productId = MachineString(kCurrentVersion, L"ProductId");
  // RtlGetVersion tells the true version, where GetVersionEx answers what the manifest allows.
  using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);
  auto rtlGetVersion = reinterpret_cast<RtlGetVersionFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  if (!rtlGetVersion || rtlGetVersion(&version) != 0) {
    traceFailure(L"RtlGetVersion", GetLastError());
    return;
  }
  facts.versionBuild = version.dwBuildNumber;
  facts.servicePack = toUtf8(version.szCSDVersion);
}

}  // namespace

ComputerFacts Win32ComputerInformation::read() {
  ComputerFacts facts;
  facts.registeredCompany = MachineString(kCurrentVersion, L"RegisteredOrganization");
  facts.registeredOwner = MachineString(kCurrentVersion, L"RegisteredOwner");
  facts.computerName = ComputerName(ComputerNameNetBIOS);
  facts.domainName = ComputerName(ComputerNameDnsDomain);
  facts.workgroup = Workgroup();
  facts.ipAddress = IpAddress();

  Firmware firmware = ReadFirmware();
  facts.biosCopyright = firmware.vendor;
  facts.biosName = firmware.version;
  facts.biosDate = ShortDate(firmware.releaseDate);
  facts.biosExtendedInfo = Trimmed(firmware.systemMaker + " " + firmware.systemProduct);

  ReadProcessor(facts);

  MEMORYSTATUSEX memory{};
  memory.dwLength = sizeof memory;
  if (GlobalMemoryStatusEx(&memory)) {
    facts.totalPhysicalMemory = memory.ullTotalPhys;
    facts.totalPageFileMemory = memory.ullTotalPageFile;
    facts.totalVirtualMemory = memory.ullTotalVirtual;
  } else {
    traceFailure(L"GlobalMemoryStatusEx", GetLastError());
  }

  ReadOperatingSystem(facts);
  return facts;
}

}  // namespace vandrel::win32
