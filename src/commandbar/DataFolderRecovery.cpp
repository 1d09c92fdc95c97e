#include "commandbar/DataFolderRecovery.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/Error.h"
#include "platform/TemporaryName.h"
#include "store/CommandsFileFormat.h"
#include "store/xml/XmlDocument.h"

namespace vandrel {
namespace {

constexpr std::string_view kCommandsName = "commands.xml";
constexpr std::string_view kBackupName = "commands.xml.bak";
constexpr std::string_view kSavedNames[] = {kCommandsName, kBackupName, "notes.txt"};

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
};

ReadCopy readCopy(FileSystem& files, const std::string& path) {
  try {
    std::optional<std::string> bytes = files.readFile(path, store::kCommandsFileSizeLimit);
    if (!bytes) return {std::nullopt, "it is gone"};
    xml::Document::parse(*bytes);
    return {std::move(bytes), {}};
  } catch (const xml::ParseError& error) {
    return {std::nullopt, error.what()};
  } catch (const Error& error) {
    return {std::nullopt, error.what()};
  }
}

}  // namespace

std::optional<std::string> RecoverCommandsFile(FileSystem& files, const std::string& dataDir,
                                               const std::string& commandsPath) {
  if (files.folderExists(commandsPath))
    throw Error("Cannot open file \"" + commandsPath + "\". A folder has that name");
  const std::vector<FolderEntry> entries = files.listFolder(dataDir);

  std::optional<std::string> restored;
  if (!files.fileExists(commandsPath)) {
    std::string backupFailure;
    for (const FolderEntry& candidate : restoreCandidates(entries)) {
      ReadCopy copy = readCopy(files, dataDir + candidate.name);
      if (copy.bytes) {
        files.replaceFile(commandsPath, *copy.bytes, false);
        restored = candidate.name == kBackupName
                       ? "commands.xml was missing. The shortcuts were restored from commands.xml.bak."
                       : "commands.xml was missing. The shortcuts were restored from the copy that an "
                         "interrupted save left behind.";
        break;
      }
      if (candidate.name == kBackupName) backupFailure = copy.failure;
    }
    // The backup is the last copy of the shortcuts: a new empty document must not rotate it away.
    if (!restored && !backupFailure.empty())
      throw Error("commands.xml is missing, and its backup \"" + dataDir + std::string(kBackupName) +
                  "\" cannot be read: " + backupFailure);
  }

  for (const FolderEntry& entry : entries)
    if (isOurTemporaryFile(entry)) files.removeFile(dataDir + entry.name);
  return restored;
}

}  // namespace vandrel
