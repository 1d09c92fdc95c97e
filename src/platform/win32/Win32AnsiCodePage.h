#pragma once
// The ANSI code page port on the system's active code page (CP_ACP).

#include "platform/ports/AnsiCodePage.h"

namespace vandrel::win32 {

class Win32AnsiCodePage : public AnsiCodePage {
 public:
  std::string toUtf8(std::string_view ansi) override;
  std::optional<std::string> fromUtf8(std::string_view utf8) override;
};

}  // namespace vandrel::win32
