#include "commandbar/HandOver.h"

namespace vandrel {

HandOverAction HandOverActionFor(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments.front().empty()) return HandOverAction::Nothing;
  return arguments.front() == "\\x" ? HandOverAction::CloseProgram : HandOverAction::ImportCommandFile;
}

std::string HandOverFailureMessage(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return "The running Vandrel did not answer in time.";
  std::string named;
  for (const std::string& argument : arguments) named += (named.empty() ? "\"" : " \"") + argument + "\"";
  return "Could not hand over to the running Vandrel, which did not answer in time:\r\n" + named;
}

}  // namespace vandrel
