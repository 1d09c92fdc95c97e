#pragma once
// The registry port on the Windows registry (HKEY_CURRENT_USER).

#include "platform/ports/Registry.h"

namespace vandrel::win32 {

class Win32Registry : public Registry {
 public:
  std::optional<std::string> readString(std::string_view key, std::string_view name) override;
  void writeString(std::string_view key, std::string_view name, std::string_view value,
                   bool createKey) override;
  void deleteValue(std::string_view key, std::string_view name) override;
};

}  // namespace vandrel::win32
