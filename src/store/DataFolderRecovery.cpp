#include "store/DataFolderRecovery.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/Error.h"
#include "platform/MemoryFailure.h"
#include "platform/TemporaryName.h"
#include "store/CommandsFileFormat.h"

namespace vandrel::store {
namespace {

constexpr std::string_view kCommandsName = "commands.xml";
constexpr std::string_view kBackupName = "commands.xml.bak";
constexpr std::string_view kSavedNames[] = {kCommandsName, kBackupName, "notes.txt", "notes.txt.bak"};
// Far more than a user makes by hand; beyond it something else is wrong.
constexpr int kDamagedNameAttempts = 100;

bool isOurTemporaryFile(const FolderEntry& entry) {
  return !entry.isFolder &&
         std::any_of(std::begin(kSavedNames), std::end(kSavedNames),
                     [&](std::string_view saved) { return IsTemporaryNameOf(entry.name, saved); });
}

// The copies commands.xml may be restored from, newest first.
std::vector<FolderEntry> restoreCandidates(const std::vector<FolderEntry>& entries) {
  std::vector<FolderEntry> candidates;
  for (const FolderEntry& entry : entries)
    if (!entry.isFolder && (entry.name == kBackupName || IsTemporaryNameOf(entry.name, kCommandsName)))
      candidates.push_back(entry);
  std::stable_sort(candidates.begin(), candidates.end(), [](const FolderEntry& a, const FolderEntry& b) {
    return a.lastWriteTime > b.lastWriteTime;
  });
  return candidates;
}

struct ReadCopy {
  std::optional<std::string> bytes;  // when the copy parses
  std::string failure;               // why it does not
  bool damaged = false;              // read whole, but it does not parse
};

ReadCopy readCopy(FileSystem& files, const std::string& path) {
  try {
    return WithMemoryFailureNamed(path, [&]() -> ReadCopy {
      std::optional<std::string> bytes = files.readFile(path, kCommandsFileSizeLimit);
      if (!bytes) return {std::nullopt, "it is gone"};
      ParseCommandsFile(path, *bytes);
      return {std::move(bytes), {}};
    });
  } catch (const xml::ParseError& error) {
    return {std::nullopt, error.what(), true};
  } catch (const Error& error) {
    return {std::nullopt, error.what()};
  }
}

struct Copy {
  std::string name;
  std::string bytes;
};

// What `dataDir` holds. A listing that fails raises `context` followed by its reason: taken for an empty
// folder, it would hide the copies that are there.
std::vector<FolderEntry> listed(FileSystem& files, const std::string& dataDir, const std::string& context) {
  try {
    return files.listFolder(dataDir);
  } catch (const Error& error) {
    throw Error(context + error.what());
  }
}

// The newest copy that parses among `entries` of `dataDir`. `backupFailure`, when given, is set to why
// commands.xml.bak does not.
std::optional<Copy> newestCopyThatParses(FileSystem& files, const std::string& dataDir,
                                         const std::vector<FolderEntry>& entries,
                                         std::string* backupFailure = nullptr) {
  for (const FolderEntry& candidate : restoreCandidates(entries)) {
    ReadCopy copy = readCopy(files, dataDir + candidate.name);
    if (copy.bytes) return Copy{candidate.name, std::move(*copy.bytes)};
    if (candidate.name == kBackupName && backupFailure) *backupFailure = copy.failure;
  }
  return std::nullopt;
}

std::string restoredFrom(const Copy& copy) {
  return copy.name == kBackupName ? std::string(kBackupName)
                                  : "the copy that an interrupted save left behind";
}

std::string damagedName(const LocalTime& time, int attempt) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", time.year, time.month, time.day, time.hour,
                time.minute, time.second);
  std::string name = std::string(kCommandsName) + ".damaged-" + stamp;
  if (attempt > 1) name += "-" + std::to_string(attempt);
  return name;
}

// Gives the damaged file its new name, and gives that name.
std::string keepDamaged(FileSystem& files, const std::string& dataDir, const std::string& commandsPath,
                        const LocalTime& now) {
  for (int attempt = 1; attempt <= kDamagedNameAttempts; ++attempt) {
    std::string name = damagedName(now, attempt);
    if (files.renameIfAbsent(commandsPath, dataDir + name)) return name;
  }
  throw Error("Cannot keep the damaged \"" + commandsPath + "\": every name for it is taken");
}

}  // namespace

std::optional<std::string> RecoverCommandsFile(FileSystem& files, const std::string& dataDir,
                                               const std::string& commandsPath) {
  // A copy too large for the memory left is told as a copy that cannot be read; what else runs out is
  // told naming commands.xml.
  return WithMemoryFailureNamed(commandsPath, [&]() -> std::optional<std::string> {
    if (files.folderExists(commandsPath))
      throw Error("Cannot open file \"" + commandsPath + "\". A folder has that name");
    if (files.fileExists(commandsPath)) return std::nullopt;

    std::string backupFailure;
    std::optional<Copy> copy = newestCopyThatParses(
        files, dataDir,
        listed(files, dataDir, "commands.xml is missing, and no copy of it can be looked for: "),
        &backupFailure);
    // The backup is the last copy of the shortcuts: a new empty document must not rotate it away.
    if (!copy && !backupFailure.empty())
      throw Error("commands.xml is missing, and its backup \"" + dataDir + std::string(kBackupName) +
                  "\" cannot be read: " + backupFailure);
    if (!copy) return std::nullopt;
    files.putNewFile(commandsPath, copy->bytes);
    return "commands.xml was missing. The shortcuts were restored from " + restoredFrom(*copy) + ".";
  });
}

bool RestoreDamagedCommandsFile(FileSystem& files, Dialogs& dialogs, Clock& clock, const std::string& dataDir,
                                const std::string& commandsPath, const std::string& openFailure) {
  if (!readCopy(files, commandsPath).damaged) return false;
  const std::optional<Copy> copy = newestCopyThatParses(
      files, dataDir,
      listed(files, dataDir,
             "commands.xml cannot be read:\n" + openFailure + "\n\nNo copy of it can be looked for: "));
  if (!copy) return false;
  if (!dialogs.confirm("commands.xml cannot be read:\n" + openFailure + "\n\nRestore the shortcuts from " +
                       restoredFrom(*copy) + "? The damaged file is kept beside it under another name."))
    return false;
  // Renamed, not copied: the damaged bytes are never written over. A kill before the copy is in place
  // leaves commands.xml missing, which the next start restores from the same copy.
  const std::string keptAs = keepDamaged(files, dataDir, commandsPath, clock.now());
  files.putNewFile(commandsPath, copy->bytes);
  dialogs.showPlain("The damaged commands.xml was kept as " + keptAs + ". The shortcuts were restored from " +
                    restoredFrom(*copy) + ".");
  return true;
}

void RemoveOurTemporaryFiles(FileSystem& files, const std::string& dataDir) {
  for (const FolderEntry& entry :
       listed(files, dataDir, "What interrupted saves left in the data folder cannot be cleared away: "))
    if (isOurTemporaryFile(entry)) files.removeFile(dataDir + entry.name);
}

}  // namespace vandrel::store
