#pragma once
// The system's upper-casing table (CompareStringOrdinal ignoring case).

#include "text/TextCase.h"

namespace vandrel::win32 {

class Win32TextCase : public TextCase {
 public:
  bool equalIgnoringCase(std::u16string_view a, std::u16string_view b) override;
};

}  // namespace vandrel::win32
