#pragma once
// What a save of the notes makes of notes.txt when it may have been changed from outside (another
// machine, through a synced folder) since the memo took its text: which notes are written, and what the
// memo shows then. Texts are the memo's: UTF-8, CR LF between lines, no break after the last.

#include <optional>
#include <string>
#include <string_view>

#include "platform/ports/Clock.h"

namespace vandrel::panel {

struct NotesMerge {
  std::string text;    // what the memo shows after the save
  bool write = false;  // false: the file holds these notes already
};

// `base`: the text the memo took when the file was last read or written; `ours`: the notes to save;
// `theirs`: what the file holds now, nothing when it is gone. When each side changed the notes, theirs
// is kept below ours under `keptLine`, which tells where it came from, so that neither text is lost.
NotesMerge MergeNotes(std::string_view base, std::string ours, std::optional<std::string> theirs,
                      std::string_view keptLine);

// The line above notes.txt's text when it is kept beside the memo's, naming the moment the file was
// found so; short enough to fit the narrow panel's memo on one line.
std::string KeptNotesLine(const LocalTime& found);

}  // namespace vandrel::panel
