#include "commandbar/KeptHistory.h"

#include "commandbar/HistoryFile.h"
#include "platform/Error.h"
#include "platform/LogPlace.h"
#include "settings/HistorySetting.h"

namespace vandrel {

const LineHistory& KeptHistory::history() {
  load();
  return history_;
}

bool KeptHistory::keeps() {
  load();
  return keeps_;
}

void KeptHistory::entered(const std::u16string& line) {
  load();
  if (!keeps_) return;
  history_.add(line);
  save();
}

void KeptHistory::clear() {
  load();
  history_.clear();
  if (folder_.empty()) return;
  const std::string path = folder_ + std::string(kHistoryFileName);
  try {
    if (args_.files.fileExists(path) && !args_.files.removeFile(path))
      args_.traceProblem("clearing the history", "the file could not be removed");
  } catch (const Error& error) {
    args_.traceProblem("clearing the history", error.what());
  }
}

void KeptHistory::load() {
  if (loaded_) return;
  loaded_ = true;
  // The same folder as the log's: this machine's own.
  folder_ = LogPlaceOf(args_.knownFolders).folder;
  keeps_ = ReadHistorySetting(args_.registry) && !folder_.empty();
  if (!keeps_) return;
  try {
    if (std::optional<std::string> bytes =
            args_.files.readFile(folder_ + std::string(kHistoryFileName), kHistoryFileLimit))
      history_ = HistoryFromFile(*bytes);
  } catch (const Error& error) {
    // Begun again: the next line entered replaces what could not be read.
    args_.traceProblem("reading the history", error.what());
  }
}

void KeptHistory::save() {
  try {
    if (!args_.files.folderExists(folder_)) args_.files.createFolder(folder_);
    args_.files.replaceFile(folder_ + std::string(kHistoryFileName), HistoryFileBytes(history_), false);
  } catch (const Error& error) {
    args_.traceProblem("saving the history", error.what());
  }
}

}  // namespace vandrel
