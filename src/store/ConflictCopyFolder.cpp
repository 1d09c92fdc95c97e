#include "store/ConflictCopyFolder.h"

#include <algorithm>

#include "platform/Error.h"
#include "platform/ProcessLog.h"
#include "store/ConflictCopyName.h"

namespace vandrel::store {

std::string CopyStaysText(std::string_view copyName, std::string_view fileName) {
  return "The copy \"" + std::string(copyName) + "\" that a sync program made of " + std::string(fileName) +
         " was merged, but cannot be moved out of the data folder.";
}

std::string CopyUnreadText(std::string_view copyName, std::string_view fileName, std::string_view reason) {
  return "The copy \"" + std::string(copyName) + "\" that a sync program made of " + std::string(fileName) +
         " cannot be read (" + std::string(reason) + "). It is left as it is, and not merged.";
}

std::optional<std::string> OneBox(const std::vector<std::string>& parts) {
  if (parts.empty()) return std::nullopt;
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "\r\n\r\n") + part;
  return text;
}

std::vector<FolderEntry> ConflictCopyFolder::copiesOf(const std::string& dataFolder,
                                                      std::string_view fileName) {
  std::vector<FolderEntry> copies;
  try {
    for (FolderEntry& entry : files_.listFolder(dataFolder))
      if (!entry.isFolder && ConflictCopyEngine(entry.name, fileName)) copies.push_back(std::move(entry));
  } catch (const Error&) {
    return {};
  }
  std::sort(copies.begin(), copies.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return copies;
}

void ConflictCopyFolder::makeSyncFolder() {
  files_.createFolder(localFolder_);
  files_.createFolder(syncFolder());
}

bool ConflictCopyFolder::putAway(const std::string& copyPath, const std::string& name,
                                 const std::string& bytes) {
  makeSyncFolder();
  files_.createFolder(mergedCopiesFolder());
  // A name already taken there by another copy gets a number; one that holds these bytes is this copy,
  // kept by a merge that was cut short.
  for (int attempt = 1;; ++attempt) {
    const std::string kept =
        mergedCopiesFolder() + name + (attempt == 1 ? "" : "." + std::to_string(attempt));
    try {
      if (!files_.fileExists(kept))
        files_.putNewFile(kept, bytes);
      else if (files_.readFile(kept) != bytes)
        continue;
    } catch (const Error& error) {
      ReportToLog(
          {.kind = LogKind::Trace, .text = "keeping a merged copy", .reason = error.what(), .subject = kept});
      return false;
    }
    return files_.removeFile(copyPath);
  }
}

}  // namespace vandrel::store
