#pragma once
// The conflict copies a sync engine leaves of notes.txt in the data folder, merged into it by keeping
// both: the lines both versions share stay once, and the lines that only one of them has are kept, each
// part under a line that names the file it came from and when that was saved. Nothing is dropped. As
// with commands.xml, the result depends only on the two versions (the later one's part first), so that
// two machines merging at once write the same bytes.
//
// The merge is written only over the notes.txt it read (the save lock, ".bak"); the copy is then moved
// into the local folder's merged copies (ConflictCopyFolder.h). A copy that cannot be read is left where
// it is and told once for each version of it.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/ports/AnsiCodePage.h"
#include "platform/ports/FileSystem.h"
#include "store/ConflictCopyFolder.h"

namespace vandrel::panel {

// One version of the notes, as the memo shows them (NotesFile.h).
struct NotesVersion {
  std::string name;                 // of its file, as the line above its part names it
  std::uint64_t lastWriteTime = 0;  // in the system's units (100 ns from 1601, UTC)
  std::string text;
};

std::string MergeNotesVersions(const NotesVersion& file, const NotesVersion& copy);

class NotesCopyMerge {
 public:
  // `localFolder`: with its trailing backslash; empty: nothing is merged.
  NotesCopyMerge(FileSystem& files, AnsiCodePage& codePage, std::string localFolder)
      : files_(files),
        codePage_(codePage),
        haveLocalFolder_(!localFolder.empty()),
        folder_(files, std::move(localFolder)) {}

  // After a change in `dataFolder` (with its trailing backslash): merges the copies of notes.txt there,
  // and gives what one box is to tell of them; nothing when there is nothing to tell.
  std::optional<std::string> look(const std::string& dataFolder);

 private:
  FileSystem& files_;
  AnsiCodePage& codePage_;
  bool haveLocalFolder_;
  store::ConflictCopyFolder folder_;
  // Copies already told of, by name and last-write time.
  std::set<std::pair<std::string, std::uint64_t>> told_;
};

}  // namespace vandrel::panel
