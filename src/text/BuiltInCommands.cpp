#include "text/BuiltInCommands.h"

namespace vandrel {
namespace {

bool Matches(WordMatch match, std::string_view line, std::string_view word) {
  switch (match) {
    case WordMatch::Exact:
      return line == word;
    case WordMatch::BeginsWith:
      return line.starts_with(word);
    case WordMatch::Alone:
      return line.starts_with(word) && (line.size() == word.size() || line[word.size()] == ' ');
  }
  return false;
}

}  // namespace

std::optional<BuiltInClaim> BuiltInCommandClaiming(std::string_view line) {
  for (const BuiltInCommand& command : kBuiltInCommands)
    for (const BuiltInWord& word : command.words)
      if (Matches(command.match, line, word.text)) return BuiltInClaim{&command, word.text};
  return std::nullopt;
}

}  // namespace vandrel
