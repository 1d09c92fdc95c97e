#include "panel/NotesCopyMerge.h"

#include <cstdio>
#include <tuple>
#include <vector>

#include "panel/NotesActions.h"
#include "panel/NotesFile.h"
#include "platform/Error.h"
#include "platform/FileOnDisk.h"

namespace vandrel::panel {
namespace {

constexpr char kNotesFile[] = "notes.txt";

// "2027-01-04 15:30 UTC": the same on every machine, whatever its time zone.
std::string UtcMinute(std::uint64_t fileTime) {
  constexpr std::int64_t kSecondsFrom1601To1970 = 11644473600;
  const std::int64_t seconds = static_cast<std::int64_t>(fileTime / 10000000) - kSecondsFrom1601To1970;
  const std::int64_t days = (seconds >= 0 ? seconds : seconds - 86399) / 86400;
  const std::int64_t minuteOfDay = (seconds - days * 86400) / 60;
  // The civil date of a day count from 1970-01-01 (the proleptic Gregorian calendar).
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  const std::int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
  const std::int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
  const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  char text[40];
  std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld %02lld:%02lld UTC", static_cast<long long>(year),
                static_cast<long long>(month), static_cast<long long>(day),
                static_cast<long long>(minuteOfDay / 60), static_cast<long long>(minuteOfDay % 60));
  return text;
}

std::string Heading(const NotesVersion& version) {
  return version.name + ", saved " + UtcMinute(version.lastWriteTime) + ":";
}

}  // namespace

std::string MergeNotesVersions(const NotesVersion& file, const NotesVersion& copy) {
  const bool fileIsLater = std::tie(file.lastWriteTime, file.text) >= std::tie(copy.lastWriteTime, copy.text);
  const NotesVersion& later = fileIsLater ? file : copy;
  const NotesVersion& earlier = fileIsLater ? copy : file;
  const std::vector<std::string> laterLines = SplitLines(later.text);
  const std::vector<std::string> earlierLines = SplitLines(earlier.text);
  // The lines both begin and end with.
  std::size_t head = 0;
  while (head < laterLines.size() && head < earlierLines.size() && laterLines[head] == earlierLines[head])
    ++head;
  std::size_t tail = 0;
  while (tail < laterLines.size() - head && tail < earlierLines.size() - head &&
         laterLines[laterLines.size() - 1 - tail] == earlierLines[earlierLines.size() - 1 - tail])
    ++tail;
  // One version holds all of the other's lines and more: it is the merge.
  if (head + tail == earlierLines.size()) return later.text;
  if (head + tail == laterLines.size()) return earlier.text;
  std::vector<std::string> merged(laterLines.begin(), laterLines.begin() + static_cast<std::ptrdiff_t>(head));
  const auto keep = [&](const NotesVersion& version, const std::vector<std::string>& lines) {
    if (!merged.empty() && !merged.back().empty()) merged.emplace_back();
    merged.push_back(Heading(version));
    merged.insert(merged.end(), lines.begin() + static_cast<std::ptrdiff_t>(head),
                  lines.end() - static_cast<std::ptrdiff_t>(tail));
  };
  keep(later, laterLines);
  keep(earlier, earlierLines);
  if (tail > 0) merged.emplace_back();
  merged.insert(merged.end(), laterLines.end() - static_cast<std::ptrdiff_t>(tail), laterLines.end());
  return JoinLines(merged);
}

std::optional<std::string> NotesCopyMerge::look(const std::string& dataFolder) {
  if (!haveLocalFolder_) return std::nullopt;
  const std::string notesPath = dataFolder + kNotesFile;
  std::vector<std::string> told;
  for (const FolderEntry& copy : folder_.copiesOf(dataFolder, kNotesFile)) {
    if (told_.count({copy.name, copy.lastWriteTime})) continue;
    const std::string copyPath = dataFolder + copy.name;
    try {
      std::optional<FileOnDisk> copied = ReadFileOnDisk(files_, copyPath, kNotesFileSizeLimit);
      std::optional<FileOnDisk> notes = ReadFileOnDisk(files_, notesPath, kNotesFileSizeLimit);
      if (!copied) continue;
      const std::string copyBytes = copied->bytes;
      const NotesVersion theirs{copy.name, copied->identity.lastWriteTime,
                                JoinLines(NotesFromFile(std::move(copied->bytes), codePage_))};
      const NotesVersion ours{kNotesFile, notes ? notes->identity.lastWriteTime : 0,
                              notes ? JoinLines(NotesFromFile(std::move(notes->bytes), codePage_)) : ""};
      const std::string merged = MergeNotesVersions(ours, theirs);
      if (merged != ours.text) {
        const std::string bytes = NotesFileBytes(SplitLines(merged), codePage_);
        if (bytes.size() > kNotesFileSizeLimit)
          throw Error("The notes would be larger than " + std::to_string(kNotesFileSizeLimit >> 20) + " MB");
        // Changed meanwhile: merged at the next look, with what it then holds.
        const std::optional<FileIdentity> expected = notes ? std::optional(notes->identity) : std::nullopt;
        if (!files_.replaceFileIfUnchanged(notesPath, bytes, /*keepBackup=*/true, expected)) continue;
        told.push_back(
            "The notes of another machine were merged into notes.txt: what only one machine had is "
            "kept, under a line naming where it came from.");
      }
      if (!folder_.putAway(copyPath, copy.name, copyBytes)) {
        told_.insert({copy.name, copy.lastWriteTime});
        told.push_back(store::CopyStaysText(copy.name, kNotesFile));
      }
    } catch (const Error& error) {
      told_.insert({copy.name, copy.lastWriteTime});
      told.push_back(store::CopyUnreadText(copy.name, kNotesFile, error.what()));
    }
  }
  return store::OneBox(told);
}

}  // namespace vandrel::panel
