#pragma once
// A data folder's conflict copies of one of its files (ConflictCopyName.h), and the machine's local
// folder where the merged ones are kept: "sync\merged copies\" in %LOCALAPPDATA%\Vandrel1.0\, which no
// sync engine carries. A merged copy is written there whole before it leaves the data folder, so that a
// kill at any instant loses neither.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ports/FileSystem.h"

namespace vandrel::store {

// What the one box after merging says of a copy of `fileName` that was merged but stays, or was not read.
std::string CopyStaysText(std::string_view copyName, std::string_view fileName);
std::string CopyUnreadText(std::string_view copyName, std::string_view fileName, std::string_view reason);
// The parts told of a look at the copies, as one box's text; nothing when there are none.
std::optional<std::string> OneBox(const std::vector<std::string>& parts);

class ConflictCopyFolder {
 public:
  // `localFolder`: with its trailing backslash.
  ConflictCopyFolder(FileSystem& files, std::string localFolder)
      : files_(files), localFolder_(std::move(localFolder)) {}

  // The copies of `fileName` in `dataFolder` (with its trailing backslash), by name; none when the folder
  // cannot be listed (which the look at the file itself tells).
  std::vector<FolderEntry> copiesOf(const std::string& dataFolder, std::string_view fileName);
  // The merged copy `name` at `copyPath`, whose bytes are `bytes`, moved into the merged copies; false,
  // the copy left where it is, when that cannot be done.
  bool putAway(const std::string& copyPath, const std::string& name, const std::string& bytes);

  // The folder of what merging keeps on this machine, and the one of the merged copies in it.
  std::string syncFolder() const { return localFolder_ + "sync\\"; }
  std::string mergedCopiesFolder() const { return syncFolder() + "merged copies\\"; }
  // Makes the local folder and its sync folder, which a base is then written into.
  void makeSyncFolder();

 private:
  FileSystem& files_;
  std::string localFolder_;
};

}  // namespace vandrel::store
