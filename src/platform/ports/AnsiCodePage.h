#pragma once
// The system's ANSI code page, for the text files that are kept in it.

#include <optional>
#include <string>
#include <string_view>

namespace vandrel {

class AnsiCodePage {
 public:
  virtual ~AnsiCodePage() = default;
  virtual std::string toUtf8(std::string_view ansi) = 0;
  // Nothing when some character has no place in the code page.
  virtual std::optional<std::string> fromUtf8(std::string_view utf8) = 0;
};

}  // namespace vandrel
