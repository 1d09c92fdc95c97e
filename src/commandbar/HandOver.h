#pragma once
// What the running instance does with the arguments a later start handed over, and what that later start
// says when they could not be handed over.

#include <string>
#include <vector>

namespace vandrel {

enum class HandOverAction { Nothing, CloseProgram, ImportCommandFile };

// What the running instance does with the arguments: the first one alone decides; "\x" (case-sensitive)
// closes the program, any other text is imported when it names an existing file, which the import finds
// out away from the windows (the path may name a network host).
HandOverAction HandOverActionFor(const std::vector<std::string>& arguments);

// What a later start tells the user when the running instance did not take its arguments: each one
// named, in quotes, on a line of its own, so that a command file that was not imported is known by its
// path.
std::string HandOverFailureMessage(const std::vector<std::string>& arguments);

}  // namespace vandrel
