#pragma once
// The user's known folders (SHGetKnownFolderPath).

#include "platform/ports/KnownFolders.h"

namespace vandrel::win32 {

class Win32KnownFolders : public KnownFolders {
 public:
  std::string roamingAppData() override;
  std::string localAppData() override;
  std::string system() override;
};

}  // namespace vandrel::win32
