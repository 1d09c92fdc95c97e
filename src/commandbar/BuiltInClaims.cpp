#include "commandbar/BuiltInClaims.h"

#include "text/AsciiCase.h"

namespace vandrel {

bool ClaimedByBuiltInRule(std::string_view word) {
  const std::string line = foldAsciiCase(word);
  return line.starts_with('\\') || line.starts_with("www.") || line.starts_with("g ") ||
         line.starts_with("y ") || line.find("://") != std::string::npos;
}

}  // namespace vandrel
