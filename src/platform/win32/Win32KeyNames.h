#pragma once
// Key names of the current keyboard layout (GetKeyNameTextW).

#include "platform/ports/KeyNames.h"

namespace vandrel::win32 {

class Win32KeyNames : public KeyNames {
 public:
  std::string nameOf(unsigned virtualKey) override;
  std::string lowerCase(std::string_view text) override;
};

}  // namespace vandrel::win32
