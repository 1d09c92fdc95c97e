#pragma once
// The words that the bar's own rules give a meaning: a shortcut bound to one would take the line over
// from them, since shortcuts are looked up first. The manager panel's pages may bind the web ones on the
// user's own word; a command file may not.

#include <string_view>

namespace vandrel {

// `word` as it is stored (trimmed), compared as the typed line is: the input line is lower case, the
// rules compare exactly, so A to Z are folded. Backslash words, what rules 2 to 19 take
// (BuiltInCommands.h: "www." addresses, "g " and "y " searches, too), and anything holding "://".
bool ClaimedByBuiltInRule(std::string_view word);

}  // namespace vandrel
