#pragma once
// Computer information from the running Windows: the registry, the computer's names, the network
// adapters, the firmware's SMBIOS tables (the BIOS registry values when they are missing), CPUID, the
// memory status and the OS version.

#include "platform/ports/ComputerInformation.h"

namespace vandrel::win32 {

class Win32ComputerInformation : public ComputerInformation {
 public:
  ComputerFacts read() override;
};

}  // namespace vandrel::win32
