#include "panel/NotesMerge.h"

#include <cstdio>

namespace vandrel::panel {

NotesMerge MergeNotes(std::string_view base, std::string ours, std::optional<std::string> theirs,
                      std::string_view keptLine) {
  // Unchanged outside, or removed there (written again, as a missing one is made at every opening).
  if (!theirs || *theirs == base) return {std::move(ours), true};
  if (ours == base || ours == *theirs) return {std::move(*theirs), false};
  // Emptied outside while changed here: there is no text of theirs to keep.
  if (theirs->empty()) return {std::move(ours), true};
  std::string both = std::move(ours);
  if (!both.empty()) both += "\r\n\r\n";
  both.append(keptLine).append("\r\n").append(*theirs);
  return {std::move(both), true};
}

std::string KeptNotesLine(const LocalTime& found) {
  char moment[32];
  std::snprintf(moment, sizeof moment, "%04d-%02d-%02d %02d:%02d", found.year, found.month, found.day,
                found.hour, found.minute);
  return std::string("notes.txt as changed outside Vandrel, ") + moment + ":";
}

}  // namespace vandrel::panel
