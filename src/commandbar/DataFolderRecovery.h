#pragma once
// What start-up does about a data folder that a crash, a full disk or a user's hand left in an odd state,
// before commands.xml is opened: a missing commands.xml is restored from its backup or from a whole
// temporary file of ours, and our temporary files are cleared away.

#include <optional>
#include <string>

#include "platform/ports/FileSystem.h"

namespace vandrel {

// `dataDir` ends with a backslash; `commandsPath` is dataDir + "commands.xml". When commands.xml is
// missing, the newest of commands.xml.bak and our temporary files of commands.xml that parses is put in
// its place; the result is then the text telling the user so. Our temporary files of commands.xml, its
// backup and notes.txt are removed once commands.xml is whole (or there is nothing to restore: a first
// start). Throws vandrel::Error, changing nothing, when a folder has the name commands.xml, or when
// commands.xml is missing and a backup is there but none of the copies reads.
std::optional<std::string> RecoverCommandsFile(FileSystem& files, const std::string& dataDir,
                                               const std::string& commandsPath);

}  // namespace vandrel
