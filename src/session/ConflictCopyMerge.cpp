#include "session/ConflictCopyMerge.h"

#include <algorithm>
#include <vector>

#include "platform/Error.h"
#include "platform/ProcessLog.h"
#include "store/CommandsFileFormat.h"
#include "store/ConflictCopyName.h"
#include "store/xml/XmlParser.h"

namespace vandrel {
namespace {

constexpr char kCommandsFile[] = "commands.xml";

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "\r\n\r\n") + part;
  return text;
}

}  // namespace

ConflictCopyMerge::ConflictCopyMerge(FileSystem& files, store::ShortcutStore& store, std::string localFolder)
    : files_(files), store_(store), localFolder_(std::move(localFolder)) {}

std::optional<std::string> ConflictCopyMerge::look(const std::string& dataFolder, bool tookInFile) {
  if (localFolder_.empty() || !store_.isOpen()) return std::nullopt;
  std::vector<FolderEntry> copies;
  // A folder that cannot be listed is told by the store's own look at commands.xml.
  try {
    for (FolderEntry& entry : files_.listFolder(dataFolder))
      if (!entry.isFolder && store::ConflictCopyEngine(entry.name, kCommandsFile))
        copies.push_back(std::move(entry));
  } catch (const Error&) {
    return std::nullopt;
  }
  if (copies.empty()) {
    if (tookInFile) keepBase();
    return std::nullopt;
  }
  std::sort(copies.begin(), copies.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  std::vector<std::string> told;
  for (const FolderEntry& copy : copies) {
    if (told_.count({copy.name, copy.lastWriteTime})) continue;
    const std::string copyPath = dataFolder + copy.name;
    std::optional<std::string> bytes;
    try {
      bytes = files_.readFile(copyPath, store::kCommandsFileSizeLimit);
      if (!bytes) continue;
      store::ParseCommandsFile(copyPath, *bytes);
    } catch (const xml::ParseError& error) {
      told_.insert({copy.name, copy.lastWriteTime});
      told.push_back("The copy \"" + copy.name +
                     "\" that a sync program made of commands.xml cannot be read: " + error.reason() +
                     " (line " + std::to_string(error.line()) + "). It is left as it is, and not merged.");
      continue;
    } catch (const Error& error) {
      told_.insert({copy.name, copy.lastWriteTime});
      told.push_back("The copy \"" + copy.name +
                     "\" that a sync program made of commands.xml cannot be read (" + error.what() +
                     "). It is left as it is, and not merged.");
      continue;
    }
    const store::MergeReport report = store_.MergeConflictCopy({*bytes, copy.lastWriteTime}, readBase());
    keepBase();
    if (!putAway(copyPath, copy.name, *bytes)) {
      told_.insert({copy.name, copy.lastWriteTime});
      told.push_back("The copy \"" + copy.name +
                     "\" that a sync program made of commands.xml was merged, but cannot be moved out of the "
                     "data folder.");
    }
    if (report.changesFile() || !report.clashes.empty()) told.push_back(store::MergeReportText(report));
  }
  if (told.empty()) return std::nullopt;
  return Joined(told);
}

std::optional<std::string> ConflictCopyMerge::readBase() {
  // A base that cannot be read or does not parse is no base: nothing is then taken for deleted.
  try {
    std::optional<std::string> base = files_.readFile(basePath(), store::kCommandsFileSizeLimit);
    if (base) store::ParseCommandsFile(basePath(), *base);
    return base;
  } catch (const xml::ParseError&) {
  } catch (const Error&) {
  }
  return std::nullopt;
}

void ConflictCopyMerge::keepBase() {
  const std::string bytes = store_.DocumentBytes();
  try {
    if (files_.readFile(basePath()) == bytes) return;
    files_.createFolder(localFolder_);
    files_.createFolder(syncFolder());
    files_.replaceFile(basePath(), bytes, /*keepBackup=*/false);
  } catch (const Error& error) {
    // Without a base the next merge keeps what either side deleted: nothing is lost.
    ReportToLog({.kind = LogKind::Trace,
                 .text = "keeping the base of a merge",
                 .reason = error.what(),
                 .subject = basePath()});
  }
}

bool ConflictCopyMerge::putAway(const std::string& copyPath, const std::string& name,
                                const std::string& bytes) {
  files_.createFolder(localFolder_);
  files_.createFolder(syncFolder());
  files_.createFolder(mergedCopiesFolder());
  for (int attempt = 1;; ++attempt) {
    const std::string kept =
        mergedCopiesFolder() + name + (attempt == 1 ? "" : "." + std::to_string(attempt));
    try {
      if (files_.fileExists(kept)) {
        if (files_.readFile(kept) != bytes) continue;
      } else {
        files_.putNewFile(kept, bytes);
      }
      break;
    } catch (const Error& error) {
      // Kept nowhere else: it stays in the data folder, merged.
      ReportToLog(
          {.kind = LogKind::Trace, .text = "keeping a merged copy", .reason = error.what(), .subject = kept});
      return false;
    }
  }
  return files_.removeFile(copyPath);
}

}  // namespace vandrel
