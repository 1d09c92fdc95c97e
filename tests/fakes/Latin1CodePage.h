#pragma once
// An ANSI code page for tests: ISO 8859-1, where each byte is the code point of the same number.

#include "platform/ports/AnsiCodePage.h"

namespace vandrel::fakes {

class Latin1CodePage : public AnsiCodePage {
 public:
  std::string toUtf8(std::string_view ansi) override;
  std::optional<std::string> fromUtf8(std::string_view utf8) override;
};

}  // namespace vandrel::fakes
