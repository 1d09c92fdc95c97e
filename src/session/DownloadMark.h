#pragma once
// The mark a browser or mail program leaves on a file it saved from elsewhere: the "Zone.Identifier"
// stream beside the file's data, a small INI text whose [ZoneTransfer] section names the zone it came
// from. A mark is trusted only to clear a file: one that cannot be read, or that names any zone but this
// computer or the local intranet, or none, marks a download.

#include <cstdint>
#include <string_view>

#include "platform/ports/FileSystem.h"

namespace vandrel {

inline constexpr std::string_view kZoneIdentifierStream = "Zone.Identifier";
// A mark is a few hundred bytes; a larger one is not read, and marks a download.
inline constexpr std::uint64_t kMaxZoneIdentifierBytes = 64 * 1024;

enum class DownloadMark {
  None,        // no mark, or one that names this computer or the local intranet
  Download,    // a mark that names another zone, or none
  Unreadable,  // a mark that is there but could not be read, or is too large to be one
};

// Whether the mark's text clears the file: a ZoneId of 0 or 1 in its [ZoneTransfer] section, and no
// other ZoneId there. Section and key names ignore case and blanks around them; a UTF-8 byte-order mark
// is passed over, and a UTF-16 text with its byte-order mark is read as well.
bool MarkClearsFile(std::string_view zoneIdentifier);

DownloadMark DownloadMarkOf(const StreamReading& mark);

}  // namespace vandrel
