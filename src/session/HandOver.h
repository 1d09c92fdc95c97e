#pragma once
// What the running instance does with the arguments a later start handed over, and what that later start
// says when they could not be handed over.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vandrel {

enum class HandOverAction { Nothing, CloseProgram, ImportCommandFile };

// What the running instance does with the arguments: the first one alone decides; "\x" (case-sensitive)
// closes the program, another backslash command word does nothing, any other text is imported when it
// names an existing file, which the import finds out away from the windows (the path may name a network
// host).
HandOverAction HandOverActionFor(const std::vector<std::string>& arguments);

// The full path of a file that `argument` names from the current folder; nothing when it names none.
using FullPathOfFile = std::function<std::optional<std::string>(const std::string& argument)>;

// The arguments as a start takes them, before it leaves its current folder for the system folder: each
// that names a file, by its full path; a backslash command word as it was given, which names no file even
// where the drive's root holds one of that name.
std::vector<std::string> ArgumentsFromStartFolder(std::vector<std::string> arguments,
                                                  const FullPathOfFile& fullPathOfFile);

enum class HandOverFailure {
  NotAnswered,  // the running instance did not take them in time
  NotEncoded,   // they could not be handed over as they are: one holds a line break
};

// What a later start tells the user when the running instance did not get its arguments: each one
// named, in quotes, so that a command file that was not imported is known by its path.
std::string HandOverFailureMessage(const std::vector<std::string>& arguments,
                                   HandOverFailure failure = HandOverFailure::NotAnswered);

}  // namespace vandrel
