#pragma once
// Importing a command file into the shortcut document: each group whose path passes the path check adds
// the words that no shortcut has yet, to the shortcut of the same path and parameters or to a new one.
// Words that a built-in rule claims are never bound from a file, and a file from elsewhere (see
// Provenance) is imported only after the user has seen what it adds.
//
// The import runs in stages, so that what may wait on the file system (reading the file, probing paths
// that may lie on the network) runs on a worker thread, and what touches the store runs on the interface
// thread in slices short enough to keep the windows answering.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ports/Dialogs.h"
#include "platform/ports/FileOrigin.h"
#include "platform/ports/FileSystem.h"
#include "session/CommandFile.h"
#include "session/CommandFileProvenance.h"
#include "session/LauncherFile.h"
#include "store/ShortcutStore.h"

namespace vandrel {

// What the import asks of the windows once it has run.
class ImportWindow {
 public:
  virtual ~ImportWindow() = default;
  // The launch popup with the "new" picture, for 5 seconds.
  virtual void showNewShortcuts() = 0;
};

using PathCheck = std::function<bool(const std::string& path)>;

// What is imported: a command file (.rcf), or another launcher's file (LauncherFile.h), whose entries
// become groups of a command file and go the same way, with a question before every such import and a
// box after it that names each word added, skipped and refused.
enum class ImportSource { CommandFile, LauncherFile };

// The question shown before a file from elsewhere is imported; true to go on.
using ImportQuestion = std::function<bool(const RiskQuestion& question)>;

class CommandFileImport {
 public:
  using Deadline = std::chrono::steady_clock::time_point;
  enum class Stage {
    Read,        // worker: read, split and drop the words a built-in rule claims
    DropBound,   // interface: drop the groups whose every word is bound already
    Ask,         // interface: a file from elsewhere waits for the user's answer
    CheckPaths,  // worker: the path checks
    Apply,       // interface: the groups into the store, saves held until the end
    Done,
  };

  // `path`: what was handed over; anything but an existing file imports nothing.
  explicit CommandFileImport(std::string path, ImportSource source = ImportSource::CommandFile)
      : path_(std::move(path)), source_(source) {}
  Stage stage() const { return stage_; }
  bool onWorker() const { return stage_ == Stage::Read || stage_ == Stage::CheckPaths; }

  // The worker stages touch the file system alone (through `files`, `origin` and `pathValid`), never
  // the store. A file that cannot be read raises vandrel::Error.
  void read(FileSystem& files, FileOrigin& origin, const AnsiToUtf8& ansiToUtf8);
  void checkPaths(const PathCheck& pathValid);

  // The interface stages go on until `deadline`, at least one group a call; the stage stays until done.
  void dropBound(const store::ShortcutStore& shortcuts, Deadline deadline);
  const RiskQuestion& question() const { return question_; }
  void answer(bool importIt);
  // A group the store refuses (a path XML cannot hold) raises vandrel::Error; `abandon` then.
  void apply(store::ShortcutStore& shortcuts, Deadline deadline);

  // At Done: the saves made (the store then announces its lists), the popup when anything was added, and
  // the text of a plain message when there is one to give (a file refused unread, words left out).
  std::optional<std::string> finish(store::ShortcutStore& shortcuts, ImportWindow& window);
  // Stops at any interface stage (after an error, or as the program closes), keeping and saving what
  // was applied.
  void abandon(store::ShortcutStore& shortcuts);

 private:
  CommandGroup groupAt(std::uint32_t start) const;
  std::vector<std::string> newWords(std::string_view commands, const store::ShortcutStore& shortcuts) const;
  void releaseSaves(store::ShortcutStore& shortcuts);
  bool fromLauncher() const { return source_ == ImportSource::LauncherFile; }
  // The launcher file's entries as a command file's text; false when it is refused.
  bool readLauncherFile();
  std::string launcherReport() const;

  std::string path_;
  ImportSource source_;
  Stage stage_ = Stage::Read;
  std::string text_;
  // Where each remaining group starts in the text: its three lines are read again from there.
  std::vector<std::uint32_t> groups_;
  std::size_t next_ = 0;  // the next group of an interface stage
  std::size_t kept_ = 0;  // the groups a filtering stage has kept so far, moved to the front
  Provenance provenance_ = Provenance::ThisComputer;
  std::size_t groupsInFile_ = 0;
  std::size_t wordsLeftOut_ = 0;
  std::size_t wordsOffered_ = 0;
  std::size_t listed_ = 0;            // the groups kept so far that the question lists
  std::vector<std::string> entries_;  // the first of them, as the question lists them
  RiskQuestion question_;
  std::optional<std::string> refusal_;
  bool declined_ = false;
  bool holdingSaves_ = false;
  bool added_ = false;
  // Of a launcher file: what it is, and each word the box after the import names.
  std::string launcherKind_;
  std::vector<std::string> wordsAdded_;
  std::vector<LauncherSkip> skipped_;
  std::vector<LauncherSkip> refused_;
};

struct CommandFileImportPorts {
  FileSystem& files;
  FileOrigin& origin;
  store::ShortcutStore& shortcuts;
  PathCheck pathValid;
  AnsiToUtf8 ansiToUtf8;
  // Without one, a file from elsewhere is not imported.
  ImportQuestion confirm = [](const RiskQuestion&) { return false; };
  ImportSource source = ImportSource::CommandFile;
};

// The whole import of `path` at once, on the calling thread. Gives the text of a plain message when there is
// one; a file that cannot be read raises vandrel::Error, and so does a group the store refuses, with the
// groups before it kept and saved.
std::optional<std::string> ImportCommandFile(const std::string& path, const CommandFileImportPorts& ports,
                                             ImportWindow& window);

}  // namespace vandrel
