#pragma once
// Reads shell links through the shell's link object. COM must be initialised on the calling thread (see
// ComApartment); without it every link reads as unreadable.

#include "platform/ports/ShellLinks.h"

namespace vandrel::win32 {

class Win32ShellLinks : public ShellLinks {
 public:
  std::string targetOf(const std::string& linkPath) override;
};

}  // namespace vandrel::win32
