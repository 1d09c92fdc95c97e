#pragma once
// Where commands.xml and notes.txt live when the user chooses: the setting "VandrelDataFolder" under
// HKEY_CURRENT_USER\SOFTWARE\Vandrel names a folder of the user's own, such as one that a sync program
// keeps alike on several machines. Read at start, never written.

#include <optional>
#include <string>

#include "platform/ports/Registry.h"

namespace vandrel {

// The folder the setting names, with a trailing backslash; nothing when the value is missing or empty.
// Raises vandrel::Error for a value that is not a folder's full path ("D:\..." or "\\server\share\...",
// in UTF-8, without a control character or one of < > " | ? * and without a colon but the drive's): a
// relative one would be taken from the current folder, the system folder; a device's ("\\?\...",
// "\\.\...") or a stream's is no folder.
std::optional<std::string> ReadDataFolderSetting(Registry& registry);
// The same for the value as it was read.
std::optional<std::string> DataFolderOfSetting(std::string value);

}  // namespace vandrel
