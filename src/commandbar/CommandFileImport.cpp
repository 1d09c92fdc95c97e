#include "commandbar/CommandFileImport.h"

#include <limits>

#include "commandbar/BuiltInClaims.h"
#include "commandbar/DownloadMark.h"
#include "store/CommandWord.h"
#include "store/Explode.h"
#include "text/Utf8Text.h"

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

// A line of the question stays short, so that a long path cannot push the rest out of the box.
std::string shortened(std::string text) {
  constexpr std::size_t kMaxBytes = 100;
  if (text.size() <= kMaxBytes) return text;
  return std::string(Utf8Prefix(text, kMaxBytes)) + "...";
}

std::string entryText(const std::string& word, const CommandGroup& group) {
  std::string target(group.path);
  if (!group.param.empty()) target += " " + std::string(group.param);
  return shortened(word) + " -> " + shortened(target);
}

std::string countOf(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

void CommandFileImport::read(FileSystem& files, const AnsiToUtf8& ansiToUtf8) {
  stage_ = Stage::Done;
  // A hand-over that names no file (a folder, a mistyped name) does nothing.
  if (!files.fileExists(path_)) return;
  if (files.fileSize(path_).value_or(0) > kMaxCommandFileBytes) {
    refusal_ = "The command file \"" + path_ + "\" is larger than 16 MB and was not imported.";
    return;
  }
  // The limit again: the file may have grown since.
  std::optional<std::string> bytes = files.readFile(path_, kMaxCommandFileBytes);
  if (!bytes) return;
  const std::optional<std::string> mark =
      files.readStream(path_, std::string(kZoneIdentifierStream), kMaxZoneIdentifierBytes);
  downloaded_ = mark && MarksADownload(*mark);
  text_ = CommandFileText(std::move(*bytes), ansiToUtf8);
  // Offsets into the text: a UTF-8 text converted from 16 MB of ANSI stays far below 4 GB.
  static_assert(3 * kMaxCommandFileBytes < std::numeric_limits<std::uint32_t>::max());
  CommandGroupReader reader(text_);
  if (!reader.valid()) return;
  while (std::optional<CommandGroup> group = reader.next()) {
    bool offers = false;
    wordsLeftOut_ += forEachImportableItem(group->commands, [&](const std::string&) { offers = true; });
    if (offers) groups_.push_back(static_cast<std::uint32_t>(group->path.data() - text_.data()));
  }
  stage_ = groups_.empty() ? Stage::Done : Stage::DropBound;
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

std::string CommandFileImport::downloadQuestion() const {
  std::string list;
  for (const std::string& entry : entries_) list += entry + "\n";
  if (wordsOffered_ > entries_.size())
    list += "and " + std::to_string(wordsOffered_ - entries_.size()) + " more\n";
  return "The command file \"" + path_ +
         "\" was saved from the Internet. Import it only if you trust where it came from.\n\nIt adds " +
         countOf(wordsOffered_, "command word", "command words") + ":\n" + list + "\nImport it?";
}

void CommandFileImport::dropBound(const store::ShortcutStore& shortcuts, Deadline deadline) {
  do {
    if (next_ == groups_.size()) {
      groups_.resize(kept_);
      next_ = kept_ = 0;
      if (groups_.empty()) {
        stage_ = Stage::Done;
      } else if (downloaded_) {
        question_ = downloadQuestion();
        stage_ = Stage::Ask;
      } else {
        stage_ = Stage::CheckPaths;
      }
      return;
    }
    const std::uint32_t start = groups_[next_++];
    const CommandGroup group = groupAt(start);
    const std::vector<std::string> words = newWords(group.commands, shortcuts);
    if (words.empty()) continue;
    groups_[kept_++] = start;
    wordsOffered_ += words.size();
    for (const std::string& word : words)
      if (entries_.size() < kQuestionEntries) entries_.push_back(entryText(word, group));
  } while (Clock::now() < deadline);
}

void CommandFileImport::answer(bool importIt) {
  declined_ = !importIt;
  stage_ = importIt ? Stage::CheckPaths : Stage::Done;
}

void CommandFileImport::checkPaths(const PathCheck& pathValid) {
  std::size_t kept = 0;
  for (const std::uint32_t start : groups_)
    if (pathValid(std::string(groupAt(start).path))) groups_[kept++] = start;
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
    // The group's path passed: the lists are reloaded whether or not it adds anything.
    applied_ = true;
    // Asked again: the store may have changed while the paths were checked.
    const std::vector<std::string> words = newWords(group.commands, shortcuts);
    if (words.empty()) continue;
    shortcuts.AddWordsToShortcut(group.path, group.param, words);
    added_ = true;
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
  if (applied_) window.reloadLists();
  if (refusal_) return refusal_;
  if (wordsLeftOut_ == 0 || declined_) return std::nullopt;
  return countOf(wordsLeftOut_, "command word", "command words") + " of the command file \"" + path_ + "\" " +
         (wordsLeftOut_ == 1 ? "was" : "were") +
         " left out: a command file cannot bind words that begin with \"\\\", \"www.\", \"g \" or \"y \", or "
         "that hold \"://\", since the bar gives them a meaning of its own.";
}

void CommandFileImport::abandon(store::ShortcutStore& shortcuts, ImportWindow& window) {
  stage_ = Stage::Done;
  releaseSaves(shortcuts);
  if (applied_) window.reloadLists();
}

std::optional<std::string> ImportCommandFile(const std::string& path, const CommandFileImportPorts& ports,
                                             ImportWindow& window) {
  CommandFileImport import(path);
  const CommandFileImport::Deadline noDeadline = CommandFileImport::Deadline::max();
  try {
    for (;;) {
      switch (import.stage()) {
        case CommandFileImport::Stage::Read:
          import.read(ports.files, ports.ansiToUtf8);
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
    import.abandon(ports.shortcuts, window);
    throw;
  }
}

}  // namespace vandrel
