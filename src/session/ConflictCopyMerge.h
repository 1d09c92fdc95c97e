#pragma once
// The conflict copies a sync engine leaves of commands.xml in the data folder (ConflictCopyName.h),
// merged into it and moved away, and the base each merge is made against: the last version of
// commands.xml this machine took in from the folder while no conflict copy was there, kept with the
// merged copies in the machine's local folder (ConflictCopyFolder.h), which no engine carries.
//
// A merge is saved as every change is (the file on disk wins, the lock, ".bak"); only then is the copy
// moved into the merged copies, and the base becomes the merged document. A copy that does not parse is
// left where it is and told once for each version of it.

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/ports/FileSystem.h"
#include "store/ConflictCopyFolder.h"
#include "store/ShortcutStore.h"

namespace vandrel {

class ConflictCopyMerge {
 public:
  // `localFolder`: with its trailing backslash; empty: no base is kept and no copy merged.
  ConflictCopyMerge(FileSystem& files, store::ShortcutStore& store, std::string localFolder);

  // After the store has looked at commands.xml in `dataFolder` (with its trailing backslash):
  // `tookInFile` when it has just opened or reloaded it. Merges the copies there, oldest name first, and
  // gives what one box is to tell of them, nothing when there is nothing to tell. Nothing is merged while
  // the store's saves are held. Raises vandrel::Error when a merge cannot be saved; its copy then stays.
  std::optional<std::string> look(const std::string& dataFolder, bool tookInFile);

  std::string basePath() const { return folder_.syncFolder() + "commands.xml"; }
  std::string mergedCopiesFolder() const { return folder_.mergedCopiesFolder(); }

 private:
  std::optional<std::string> readBase();
  void keepBase();

  FileSystem& files_;
  store::ShortcutStore& store_;
  bool haveLocalFolder_;
  store::ConflictCopyFolder folder_;
  // Copies already told of, by name and last-write time: not read again until they change.
  std::set<std::pair<std::string, std::uint64_t>> told_;
};

}  // namespace vandrel
