#include "session/CommandFileImport.h"

#include <limits>

#include "commandbar/BuiltInClaims.h"
#include "session/ImportQuestionText.h"
#include "session/ProgramScriptOrAddress.h"
#include "store/CommandWord.h"
#include "store/Explode.h"
#include "text/CountOf.h"
#include "text/VisibleMarks.h"

namespace vandrel {
namespace {

using Clock = std::chrono::steady_clock;

// The items of a commands line that a file may bind, as written: not empty once trimmed, and claimed by
// no built-in rule. Gives the number of the claimed ones.
template <typename Visit>
std::size_t forEachImportableItem(std::string_view commands, Visit visit) {
  store::TStrArray items;
  store::Explode(items, ",", commands);
  std::size_t claimed = 0;
  for (const std::string& item : items) {
    const std::string_view word = store::trimCommandWord(item);
    if (word.empty()) continue;
    if (ClaimedByBuiltInRule(word))
      ++claimed;
    else
      visit(item);
  }
  return claimed;
}

}  // namespace

void CommandFileImport::read(FileSystem& files, FileOrigin& origin, const AnsiToUtf8& ansiToUtf8) {
  stage_ = Stage::Done;
  // A hand-over that names no file (a folder, a mistyped name) does nothing; a typed line is told.
  const std::string named = (fromLauncher() ? "The file \"" : "The command file \"") + path_ + "\"";
  if (!files.fileExists(path_)) {
    if (fromLauncher()) refusal_ = named + " was not imported: there is no such file.";
    return;
  }
  if (files.fileSize(path_).value_or(0) > kMaxCommandFileBytes) {
    refusal_ = named + " is larger than 16 MB and was not imported.";
    return;
  }
  // The limit again: the file may have grown since.
  std::optional<std::string> bytes = files.readFile(path_, kMaxCommandFileBytes);
  if (!bytes) {
    if (fromLauncher()) refusal_ = named + " was not imported: there is no such file.";
    return;
  }
  text_ = CommandFileText(std::move(*bytes), ansiToUtf8);
  if (fromLauncher() && !readLauncherFile()) return;
  // Offsets into the text: a UTF-8 text converted from 16 MB of ANSI stays far below 4 GB.
  static_assert(3 * kMaxCommandFileBytes < std::numeric_limits<std::uint32_t>::max());
  CommandGroupReader reader(text_);
  if (!reader.valid()) return;
  while (std::optional<CommandGroup> group = reader.next()) {
    ++groupsInFile_;
    bool offers = false;
    const std::size_t claimed =
        forEachImportableItem(group->commands, [&](const std::string&) { offers = true; });
    wordsLeftOut_ += claimed;
    // A launcher's entry has one word.
    if (fromLauncher() && claimed > 0)
      skipped_.push_back({std::string(group->commands), "the bar's own commands claim it"});
    if (offers) groups_.push_back(static_cast<std::uint32_t>(group->path.data() - text_.data()));
  }
  if (groups_.empty()) return;
  provenance_ = ProvenanceOf(path_, files, origin);
  stage_ = Stage::DropBound;
}

bool CommandFileImport::readLauncherFile() {
  try {
    LauncherFileContent content = ReadLauncherFile(text_);
    launcherKind_ = std::move(content.kind);
    skipped_ = std::move(content.skipped);
    std::string groups;
    for (const LauncherShortcut& shortcut : content.shortcuts)
      groups.append(shortcut.path)
          .append("\n")
          .append(shortcut.param)
          .append("\n")
          .append(shortcut.word)
          .append("\n");
    text_ = std::move(groups);
    return true;
  } catch (const LauncherFileRefused& refused) {
    refusal_ = "The file \"" + path_ + "\" was not imported. " + refused.what();
    return false;
  }
}

CommandGroup CommandFileImport::groupAt(std::uint32_t start) const {
  LineReader lines(std::string_view(text_).substr(start));
  const std::string_view path = lines.next().value_or("");
  const std::string_view param = lines.next().value_or("");
  return {path, param, lines.next().value_or("")};
}

std::vector<std::string> CommandFileImport::newWords(std::string_view commands,
                                                     const store::ShortcutStore& shortcuts) const {
  std::vector<std::string> words;
  forEachImportableItem(commands, [&](const std::string& item) {
    if (shortcuts.FindPathByCommand(item).path.empty()) words.emplace_back(store::trimCommandWord(item));
  });
  return words;
}

void CommandFileImport::dropBound(const store::ShortcutStore& shortcuts, Deadline deadline) {
  do {
    if (next_ == groups_.size()) {
      groups_.resize(kept_);
      next_ = kept_ = 0;
      if (groups_.empty()) {
        stage_ = Stage::Done;
      } else if (fromLauncher()) {
        question_ = LauncherImportQuestionText(path_, launcherKind_, provenance_, wordsOffered_, listed_,
                                               std::move(entries_));
        stage_ = Stage::Ask;
      } else if (provenance_ != Provenance::ThisComputer) {
        question_ = ImportQuestionText(path_, provenance_, groupsInFile_, wordsOffered_, listed_,
                                       std::move(entries_));
        stage_ = Stage::Ask;
      } else {
        stage_ = Stage::CheckPaths;
      }
      return;
    }
    const std::uint32_t start = groups_[next_++];
    const CommandGroup group = groupAt(start);
    const std::vector<std::string> words = newWords(group.commands, shortcuts);
    if (words.empty()) {
      if (fromLauncher()) skipped_.push_back({std::string(group.commands), "a shortcut has it already"});
      continue;
    }
    groups_[kept_++] = start;
    wordsOffered_ += words.size();
    // What a launcher's file adds is listed whole: the user asked for it by a line, not by a file's type.
    if (fromLauncher() ||
        (provenance_ != Provenance::ThisComputer && OpensProgramScriptOrAddress(group.path))) {
      if (entries_.size() < kMostListedEntries)
        entries_.push_back(ImportQuestionEntry(words, group.path, group.param));
      ++listed_;
    }
  } while (Clock::now() < deadline);
}

void CommandFileImport::answer(bool importIt) {
  declined_ = !importIt;
  stage_ = importIt ? Stage::CheckPaths : Stage::Done;
}

void CommandFileImport::checkPaths(const PathCheck& pathValid) {
  std::size_t kept = 0;
  for (const std::uint32_t start : groups_) {
    const CommandGroup group = groupAt(start);
    if (pathValid(std::string(group.path)))
      groups_[kept++] = start;
    else if (fromLauncher())
      refused_.push_back(
          {std::string(group.commands), "its target " + std::string(group.path) + " is not there"});
  }
  groups_.resize(kept);
  stage_ = groups_.empty() ? Stage::Done : Stage::Apply;
}

void CommandFileImport::apply(store::ShortcutStore& shortcuts, Deadline deadline) {
  if (!holdingSaves_) {
    shortcuts.holdSaves();
    holdingSaves_ = true;
  }
  do {
    if (next_ == groups_.size()) {
      stage_ = Stage::Done;
      return;
    }
    const CommandGroup group = groupAt(groups_[next_++]);
    // Asked again: the store may have changed while the paths were checked.
    const std::vector<std::string> words = newWords(group.commands, shortcuts);
    if (words.empty()) continue;
    shortcuts.AddWordsToShortcut(group.path, group.param, words);
    added_ = true;
    if (fromLauncher()) wordsAdded_.insert(wordsAdded_.end(), words.begin(), words.end());
  } while (Clock::now() < deadline);
}

void CommandFileImport::releaseSaves(store::ShortcutStore& shortcuts) {
  if (!holdingSaves_) return;
  holdingSaves_ = false;
  shortcuts.releaseSaves();
}

std::optional<std::string> CommandFileImport::finish(store::ShortcutStore& shortcuts, ImportWindow& window) {
  releaseSaves(shortcuts);
  if (added_) window.showNewShortcuts();
  if (refusal_) return refusal_;
  if (fromLauncher() && !declined_) return launcherReport();
  if (wordsLeftOut_ == 0 || declined_) return std::nullopt;
  return CountOf(wordsLeftOut_, "command word", "command words") + " of the command file \"" + path_ + "\" " +
         (wordsLeftOut_ == 1 ? "was" : "were") +
         " left out: a command file cannot bind words that begin with \"\\\", \"www.\", \"g \" or \"y \", or "
         "that hold \"://\", since the bar gives them a meaning of its own.";
}

namespace {

// A box shows what a screen can hold: the rest of a long list is counted.
constexpr std::size_t kMostNamedInTheBox = 30;

std::string Listed(const std::vector<LauncherSkip>& entries) {
  std::string text;
  for (std::size_t i = 0; i < entries.size() && i < kMostNamedInTheBox; ++i)
    text += (i == 0 ? "" : "; ") + WithInvisiblesMarked(entries[i].entry) + " (" +
            WithInvisiblesMarked(entries[i].reason) + ")";
  if (entries.size() > kMostNamedInTheBox)
    text += "; and " + std::to_string(entries.size() - kMostNamedInTheBox) + " more";
  return text;
}

}  // namespace

std::string CommandFileImport::launcherReport() const {
  std::string text = "From " + launcherKind_ + " in \"" + WithInvisiblesMarked(path_) + "\":\n";
  if (wordsAdded_.empty()) {
    text += "No command word was added.";
  } else {
    text += "Added " + CountOf(wordsAdded_.size(), "command word", "command words") + ":";
    for (std::size_t i = 0; i < wordsAdded_.size() && i < kMostNamedInTheBox; ++i)
      text += (i == 0 ? " " : ", ") + WithInvisiblesMarked(wordsAdded_[i]);
    if (wordsAdded_.size() > kMostNamedInTheBox)
      text += " and " + std::to_string(wordsAdded_.size() - kMostNamedInTheBox) + " more";
    text += ".";
  }
  if (!skipped_.empty())
    text += "\nSkipped " + std::to_string(skipped_.size()) + ": " + Listed(skipped_) + ".";
  if (!refused_.empty())
    text += "\nRefused " + std::to_string(refused_.size()) + ": " + Listed(refused_) + ".";
  return text;
}

void CommandFileImport::abandon(store::ShortcutStore& shortcuts) {
  stage_ = Stage::Done;
  releaseSaves(shortcuts);
}

std::optional<std::string> ImportCommandFile(const std::string& path, const CommandFileImportPorts& ports,
                                             ImportWindow& window) {
  CommandFileImport import(path, ports.source);
  const CommandFileImport::Deadline noDeadline = CommandFileImport::Deadline::max();
  try {
    for (;;) {
      switch (import.stage()) {
        case CommandFileImport::Stage::Read:
          import.read(ports.files, ports.origin, ports.ansiToUtf8);
          break;
        case CommandFileImport::Stage::DropBound:
          import.dropBound(ports.shortcuts, noDeadline);
          break;
        case CommandFileImport::Stage::Ask:
          import.answer(ports.confirm(import.question()));
          break;
        case CommandFileImport::Stage::CheckPaths:
          import.checkPaths(ports.pathValid);
          break;
        case CommandFileImport::Stage::Apply:
          import.apply(ports.shortcuts, noDeadline);
          break;
        case CommandFileImport::Stage::Done:
          return import.finish(ports.shortcuts, window);
      }
    }
  } catch (...) {
    import.abandon(ports.shortcuts);
    throw;
  }
}

}  // namespace vandrel
