#include "commandbar/BuiltInClaims.h"

#include "text/AsciiCase.h"
#include "text/BuiltInCommands.h"

namespace vandrel {

bool ClaimedByBuiltInRule(std::string_view word) {
  const std::string line = foldAsciiCase(word);
  // Every backslash word, not only the commands': the store binds none of them.
  return line.starts_with(kBuiltInCommandMark) || BuiltInCommandClaiming(line) ||
         line.find(kAddressSchemeEnd) != std::string::npos;
}

}  // namespace vandrel
