#pragma once
// What start-up does about a data folder that a crash, a full disk or a user's hand left in an odd state,
// the other half of the store's saves: a missing commands.xml is restored from its backup or from a whole
// temporary file of ours, a damaged one is offered the same restore and kept beside it, and our temporary
// files are cleared away once commands.xml opens. A copy is read as the store reads commands.xml. Nothing
// here writes over a file.

#include <optional>
#include <string>

#include "platform/ports/Clock.h"
#include "platform/ports/Dialogs.h"
#include "platform/ports/FileSystem.h"

namespace vandrel::store {

// `dataDir` ends with a backslash; `commandsPath` is dataDir + "commands.xml". When commands.xml is
// missing, the newest of commands.xml.bak and our temporary files of commands.xml that parses is put in
// its place; the result is then the text telling the user so. Throws vandrel::Error, changing nothing,
// when a folder has the name commands.xml, when commands.xml cannot be examined, or when commands.xml is
// missing and the folder cannot be listed, or a backup is there but none of the copies reads.
std::optional<std::string> RecoverCommandsFile(FileSystem& files, const std::string& dataDir,
                                               const std::string& commandsPath);

// After commands.xml failed to open with `openFailure`: when it does not parse and a copy does (the
// newest, as above), asks whether to restore that copy. Yes keeps the damaged file as
// commands.xml.damaged-YYYYMMDD-HHMMSS in local time ("-2", "-3", ... added while the name is taken), puts
// the copy in its place and says so; the result is then true. False, changing nothing, when commands.xml
// parses after all or cannot be read, when no copy parses, and after No. Throws vandrel::Error, naming
// `openFailure` too and changing nothing, when the folder cannot be listed.
bool RestoreDamagedCommandsFile(FileSystem& files, Dialogs& dialogs, Clock& clock, const std::string& dataDir,
                                const std::string& commandsPath, const std::string& openFailure);

// Removes our temporary files of commands.xml, its backup and notes.txt: what saves cut short left.
// Throws vandrel::Error, removing nothing, when the folder cannot be listed.
void RemoveOurTemporaryFiles(FileSystem& files, const std::string& dataDir);

}  // namespace vandrel::store
