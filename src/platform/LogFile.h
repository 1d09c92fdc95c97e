#pragma once
// The log's two files in its folder: Vandrel.log, the current one, and Vandrel.log.1 before it. Neither
// passes kLogFileLimit: when a line would take the current one past it, the current one becomes the old
// one, the oldest going. Lines are added whole or not at all; a kill while one is written may leave it
// cut at the end of the file, and the next line added starts on a line of its own all the same.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ports/FileSystem.h"

namespace vandrel {

inline constexpr std::uint64_t kLogFileLimit = 1 << 20;
inline constexpr std::string_view kLogFileName = "Vandrel.log";
inline constexpr std::string_view kOldLogFileName = "Vandrel.log.1";

class LogFile {
 public:
  // `folder` with its trailing backslash; made when first written to.
  LogFile(FileSystem& files, std::string folder);

  // `lines` (each ending in a line break, each far below the limit) added at the end, in as few writes
  // as the limit allows. Raises vandrel::Error when a write fails: the lines it held are not in the
  // file, nor are those after them.
  void append(const std::vector<std::string>& lines);

 private:
  void findEnd();
  void turnOver();

  FileSystem& files_;
  std::string folder_;
  std::string current_;
  std::string old_;
  bool endFound_ = false;
};

}  // namespace vandrel
