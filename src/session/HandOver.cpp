#include "session/HandOver.h"

#include "commandbar/CommandInterpreter.h"

namespace vandrel {

HandOverAction HandOverActionFor(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments.front().empty()) return HandOverAction::Nothing;
  if (arguments.front() == "\\x") return HandOverAction::CloseProgram;
  return IsBackslashCommandWord(arguments.front()) ? HandOverAction::Nothing
                                                   : HandOverAction::ImportCommandFile;
}

std::vector<std::string> ArgumentsFromStartFolder(std::vector<std::string> arguments,
                                                  const FullPathOfFile& fullPathOfFile) {
  for (std::string& argument : arguments) {
    if (IsBackslashCommandWord(argument)) continue;
    if (std::optional<std::string> full = fullPathOfFile(argument)) argument = std::move(*full);
  }
  return arguments;
}

std::string HandOverFailureMessage(const std::vector<std::string>& arguments, HandOverFailure failure) {
  if (arguments.empty()) return "The running Vandrel did not answer in time.";
  std::string named;
  for (const std::string& argument : arguments) named += (named.empty() ? "\"" : " \"") + argument + "\"";
  if (failure == HandOverFailure::NotEncoded)
    return "Could not hand over to the running Vandrel: an argument holds a line break, which a hand-over "
           "cannot carry:\r\n" +
           named;
  return "Could not hand over to the running Vandrel, which did not answer in time:\r\n" + named;
}

}  // namespace vandrel
