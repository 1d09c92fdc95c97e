#include "session/ConflictCopyMerge.h"

#include <vector>

#include "platform/Error.h"
#include "platform/ProcessLog.h"
#include "store/CommandsFileFormat.h"
#include "store/xml/XmlParser.h"

namespace vandrel {
namespace {

constexpr char kCommandsFile[] = "commands.xml";

}  // namespace

ConflictCopyMerge::ConflictCopyMerge(FileSystem& files, store::ShortcutStore& store, std::string localFolder)
    : files_(files),
      store_(store),
      haveLocalFolder_(!localFolder.empty()),
      folder_(files, std::move(localFolder)) {}

std::optional<std::string> ConflictCopyMerge::look(const std::string& dataFolder, bool tookInFile) {
  // While saves are held (an import), a merge would reach the file only later: the copy may not leave
  // before it is saved, so it waits for the look that the held save's write brings.
  if (!haveLocalFolder_ || !store_.isOpen() || store_.savesHeld()) return std::nullopt;
  const std::vector<FolderEntry> copies = folder_.copiesOf(dataFolder, kCommandsFile);
  if (copies.empty()) {
    if (tookInFile) keepBase();
    return std::nullopt;
  }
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
      told.push_back(store::CopyUnreadText(copy.name, kCommandsFile,
                                           error.reason() + ", line " + std::to_string(error.line())));
      continue;
    } catch (const Error& error) {
      told_.insert({copy.name, copy.lastWriteTime});
      told.push_back(store::CopyUnreadText(copy.name, kCommandsFile, error.what()));
      continue;
    }
    const store::MergeReport report = store_.MergeConflictCopy({*bytes, copy.lastWriteTime}, readBase());
    keepBase();
    if (!folder_.putAway(copyPath, copy.name, *bytes)) {
      told_.insert({copy.name, copy.lastWriteTime});
      told.push_back(store::CopyStaysText(copy.name, kCommandsFile));
    }
    if (report.changesFile() || !report.clashes.empty()) told.push_back(store::MergeReportText(report));
  }
  return store::OneBox(told);
}

std::optional<std::string> ConflictCopyMerge::readBase() {
  // A base that cannot be read or does not parse is no base: nothing is then taken for deleted.
  try {
    std::optional<std::string> base = files_.readFile(basePath(), store::kCommandsFileSizeLimit);
    if (base) store::ParseCommandsFile(basePath(), *base);
    return base;
  } catch (const xml::ParseError& error) {
    ReportToLog({.kind = LogKind::Trace,
                 .text = "reading the base of a merge",
                 .reason = error.reason(),
                 .subject = basePath()});
  } catch (const Error& error) {
    ReportToLog({.kind = LogKind::Trace,
                 .text = "reading the base of a merge",
                 .reason = error.what(),
                 .subject = basePath()});
  }
  return std::nullopt;
}

void ConflictCopyMerge::keepBase() {
  const std::string bytes = store_.DocumentBytes();
  try {
    if (files_.readFile(basePath()) == bytes) return;
    folder_.makeSyncFolder();
    files_.replaceFile(basePath(), bytes, /*keepBackup=*/false);
  } catch (const Error& error) {
    // Without a base the next merge keeps what either side deleted: nothing is lost.
    ReportToLog({.kind = LogKind::Trace,
                 .text = "keeping the base of a merge",
                 .reason = error.what(),
                 .subject = basePath()});
  }
}

}  // namespace vandrel
