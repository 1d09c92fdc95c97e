#pragma once
// Asks a drive for its size with the system's "insert a disk" dialog switched off for the query.

#include "platform/ports/Drives.h"

namespace vandrel::win32 {

class Win32Drives : public Drives {
 public:
  bool hasMedium(char letter) override;
};

}  // namespace vandrel::win32
