#pragma once
// What the log keeps of a text the program showed or traced: its words, never its values. The program's
// messages put each value they name (a path, a command word, a character of typed or copied text, a
// setting) in quotation marks, and each such value is withheld unless it is a path of the program's own
// files. A path in the program's own folders is kept whole; a file of the program's own name elsewhere
// (the data folder a setting chose) keeps its name.

#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

// What stands in the log for what was left out.
inline constexpr std::string_view kWithheld = "(withheld)";

// `path` as the log may name it: whole when it lies in one of `ownFolders` (each with its trailing
// backslash); "(withheld)\" and its name when that is one of the program's own file names (commands.xml,
// notes.txt, the log and what is kept beside them, structure.xsd); otherwise "(withheld)".
std::string LoggedPath(std::string_view path, const std::vector<std::string>& ownFolders);

// `text` with each quoted value ("..." or '...') given as LoggedPath gives it. A quote opens a value
// at the start or after a blank or an opening bracket, and the value runs to the last quote of its kind
// that is followed by the end, a blank or punctuation before the next quote that may open another, so
// that a value holding quotes of its own is withheld whole; one never closed runs to the end.
std::string LoggedText(std::string_view text, const std::vector<std::string>& ownFolders);

}  // namespace vandrel
