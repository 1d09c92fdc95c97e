#include "platform/LogFile.h"

#include "platform/Error.h"

namespace vandrel {

LogFile::LogFile(FileSystem& files, std::string folder)
    : files_(files),
      folder_(std::move(folder)),
      current_(folder_ + std::string(kLogFileName)),
      old_(folder_ + std::string(kOldLogFileName)) {}

// Once, before the first write: the folder made, and a line cut short by a kill ended, so that it takes
// no line of this run with it.
void LogFile::findEnd() {
  if (endFound_) return;
  if (!files_.folderExists(folder_)) files_.createFolder(folder_);
  const std::uint64_t size = files_.fileSize(current_).value_or(0);
  if (size > kLogFileLimit) {
    turnOver();  // not written by us: kept as the old one
  } else if (size > 0) {
    const std::optional<std::string> bytes = files_.readFile(current_, kLogFileLimit);
    if (bytes && !bytes->empty() && bytes->back() != '\n') files_.appendToFile(current_, "\r\n");
  }
  endFound_ = true;
}

void LogFile::turnOver() {
  if (files_.fileExists(old_) && !files_.removeFile(old_))
    throw Error("Cannot remove the old log file \"" + old_ + "\"");
  if (!files_.renameIfAbsent(current_, old_))
    throw Error("Cannot rename the log file \"" + current_ + "\": \"" + old_ + "\" is still there");
}

void LogFile::append(const std::vector<std::string>& lines) {
  findEnd();
  std::uint64_t size = files_.fileSize(current_).value_or(0);
  std::string pending;
  auto writePending = [&] {
    if (pending.empty()) return;
    files_.appendToFile(current_, pending);
    size += pending.size();
    pending.clear();
  };
  for (const std::string& line : lines) {
    if (size + pending.size() > 0 && size + pending.size() + line.size() > kLogFileLimit) {
      writePending();
      turnOver();
      size = 0;
    }
    pending += line;
  }
  writePending();
}

}  // namespace vandrel
