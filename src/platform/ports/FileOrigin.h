#pragma once
// Where the system places a file that the program is handed: on a drive mapped to another computer or
// not, and in which of its security zones.

#include <cstdint>
#include <optional>
#include <string>

namespace vandrel {

// The zones the system knows by these numbers; it may define others of its own.
inline constexpr std::uint32_t kZoneThisComputer = 0;
inline constexpr std::uint32_t kZoneLocalIntranet = 1;

class FileOrigin {
 public:
  virtual ~FileOrigin() = default;
  // Whether drive `letter` ('A' to 'Z') is mapped to a share of another computer.
  virtual bool isNetworkDrive(char letter) = 0;
  // The security zone of the file at the full path `path`; nothing when the system cannot tell (the
  // reason traced). Both are safe to call from any thread.
  virtual std::optional<std::uint32_t> zoneOf(const std::string& path) = 0;
};

}  // namespace vandrel
