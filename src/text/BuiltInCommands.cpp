#include "text/BuiltInCommands.h"

namespace vandrel {

std::optional<BuiltInClaim> BuiltInCommandClaiming(std::string_view line) {
  for (const BuiltInCommand& command : kBuiltInCommands)
    for (const BuiltInWord& word : command.words)
      if (command.match == WordMatch::Exact ? line == word.text : line.starts_with(word.text))
        return BuiltInClaim{&command, word.text};
  return std::nullopt;
}

}  // namespace vandrel
