#pragma once
// The user's locale ordering, without regard to case: the sort keys of LCMapStringEx, which order texts
// exactly as CompareStringEx does.

#include "platform/ports/Collation.h"

namespace vandrel::win32 {

class Win32Collation : public Collation {
 public:
  std::string sortKey(std::string_view text) override;
};

}  // namespace vandrel::win32
