#pragma once
// The user's locale ordering, without regard to case, from CompareStringEx.

#include "platform/ports/Collation.h"

namespace vandrel::win32 {

class Win32Collation : public Collation {
 public:
  int compareIgnoreCase(std::string_view a, std::string_view b) override;
};

}  // namespace vandrel::win32
