#pragma once
// The add page's Add button: checks the path and the collected words, then extends the shortcut with
// this path and these parameters or creates it.

#include <string>
#include <vector>

#include "platform/ports/Environment.h"
#include "platform/ports/FileSystem.h"
#include "store/ShortcutStore.h"

namespace vandrel::panel {

struct AddOutcome {
  std::string message;  // for a plain message box; empty: none
  bool stored = false;  // the store was asked (it announces its lists): the page is reset
};

inline constexpr char kIncorrectPath[] = "Incorrect path!";
inline constexpr char kNoCommands[] = "Error! No commands. \rPlease assign at leats one command.";
inline constexpr char kAddingSuccessful[] = "Adding succesfull.";

// The path is checked with its environment variables expanded, and stored as typed.
AddOutcome AddShortcutFromPage(store::ShortcutStore& store, FileSystem& files, Environment& environment,
                               const std::string& path, const std::string& param,
                               const std::vector<std::string>& words);

}  // namespace vandrel::panel
