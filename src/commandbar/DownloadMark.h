#pragma once
// The mark a browser or mail program leaves on a file it saved from elsewhere: the "Zone.Identifier"
// stream beside the file's data, a small INI text whose [ZoneTransfer] section names the zone it came
// from.

#include <cstdint>
#include <string_view>

namespace vandrel {

inline constexpr std::string_view kZoneIdentifierStream = "Zone.Identifier";
// A mark is a few hundred bytes; anything larger is not read.
inline constexpr std::uint64_t kMaxZoneIdentifierBytes = 64 * 1024;

// Whether the stream's text says the Internet (ZoneId 3) or an untrusted site (4). Section and key
// names ignore case and blanks around them; a UTF-16 text with its byte-order mark is read as well.
bool MarksADownload(std::string_view zoneIdentifier);

}  // namespace vandrel
