#include "store/ShortcutStore.h"

#include <algorithm>
#include <limits>
#include <set>

#include "platform/Error.h"
#include "platform/FileOnDisk.h"
#include "platform/MemoryFailure.h"
#include "store/CommandWord.h"
#include "store/CommandsFileFormat.h"
#include "store/CompletionWords.h"
#include "store/StorableText.h"
#include "text/AsciiCase.h"
#include "text/BuiltInCommands.h"

namespace vandrel::store {

namespace {

std::string loadErrorText(const std::string& path, const xml::ParseError& error) {
  return path + ": " + error.reason() + " (line " + std::to_string(error.line()) + ")";
}

std::string refusalText(const std::string& reason) {
  return "The shortcut file was changed and cannot be read: " + reason +
         ". The shortcuts stay as they were, and nothing is written over the file while it cannot be read.";
}

std::unique_ptr<ShortcutIndex> IndexOf(xml::Document& document) {
  auto index = std::make_unique<ShortcutIndex>();
  std::size_t records = 0, words = 0;
  ForEachRecord(document, [&](const ShortcutRecord& record) {
    ++records;
    record.forEachWord([&](std::string_view) { ++words; });
  });
  index->reserve(records, words);
  ForEachRecord(document, [&](const ShortcutRecord& record) { index->addRecord(record); });
  return index;
}

LoadResult ListsOf(xml::Document& document, Collation& collation) {
  std::vector<std::string_view> commandWords;
  ForEachRecord(document, [&](const ShortcutRecord& record) {
    record.forEachWord([&](std::string_view word) { commandWords.push_back(word); });
  });
  LoadResult lists;
  lists.commandBarWords =
      std::make_shared<const CompletionWordList>(completionWords(commandWords, collation));
  lists.findBoxWords = lists.commandBarWords;
  return lists;
}

}  // namespace

ShortcutStore::ShortcutStore(FileSystem& files, Collation& collation)
    : files_(files), collation_(collation), index_(std::make_unique<ShortcutIndex>()) {}

PreparedDocument ShortcutStore::prepare(const std::string& commandsPath) const {
  std::optional<FileIdentity> identity;
  try {
    return WithMemoryFailureNamed(commandsPath, [&] {
      PreparedDocument prepared;
      std::optional<FileOnDisk> file = ReadFileOnDisk(files_, commandsPath, kCommandsFileSizeLimit, identity);
      if (!file) throw Error("Cannot open file \"" + commandsPath + "\". The file does not exist");
      prepared.identity = identity;
      prepared.document = parseCommands(commandsPath, std::move(file->bytes));
      prepared.index = IndexOf(prepared.document);
      prepared.lists = ListsOf(prepared.document, collation_);
      return prepared;
    });
  } catch (const Error& error) {
    PreparedDocument failed;
    failed.identity = identity;
    failed.failure = error.what();
    return failed;
  }
}

void ShortcutStore::open(const std::string& commandsPath, PreparedDocument prepared) {
  open_ = false;
  commandsPath_ = commandsPath;
  refused_.reset();
  unexaminable_.reset();
  settling_.reset();
  unsaved_.clear();
  identity_.reset();
  if (prepared.failure) {
    index_ = std::make_unique<ShortcutIndex>();
    document_ = xml::Document();
    closedReason_ = *prepared.failure;
    // Told by the caller: the same file is not told again when its folder changes.
    refused_ = prepared.identity;
    throw Error(*prepared.failure);
  }
  document_ = std::move(prepared.document);
  index_ = std::move(prepared.index);
  identity_ = prepared.identity;
  open_ = true;
  announce(prepared.lists);
}

void ShortcutStore::open(const std::string& commandsPath) { open(commandsPath, prepare(commandsPath)); }

void ShortcutStore::requireOpen() const {
  if (open_) return;
  throw Error(closedReason_.empty()
                  ? std::string("Nothing was saved: the shortcut file is not open")
                  : "Nothing was saved: the shortcut file could not be read (" + closedReason_ + ")");
}

xml::Document ShortcutStore::parseCommands(const std::string& path, std::string bytes) {
  try {
    return ParseCommandsFile(path, std::move(bytes));
  } catch (const xml::ParseError& error) {
    throw Error(loadErrorText(path, error));
  }
}

void ShortcutStore::adopt(const FileIdentity& identity, xml::Document document) {
  document_ = std::move(document);
  identity_ = identity;
  refused_.reset();
  index_ = IndexOf(document_);
  open_ = true;
  closedReason_.clear();
  for (const Change& change : unsaved_) change();
}

void ShortcutStore::save() {
  if (!open_) return;
  if (heldSaves_ > 0) {
    savePutOff_ = true;
    return;
  }
  try {
    writeToFile();
  } catch (const Error&) {
    announce();
    throw;
  }
  announce();
}

void ShortcutStore::writeToFile() {
  // A file that keeps changing under every attempt is given up on for now.
  constexpr int kAttempts = 4;
  for (int attempt = 1;; ++attempt) {
    if (const std::optional<FileIdentity> written = files_.replaceFileIfUnchanged(
            commandsPath_, document_.serialize(), /*keepBackup=*/true, identity_)) {
      identity_ = written;
      unsaved_.clear();
      return;
    }
    if (attempt == kAttempts)
      throw Error("Nothing was saved: \"" + commandsPath_ +
                  "\" is being changed by another program. The change " + "is kept for the next save");
    std::optional<FileIdentity> seen;
    std::optional<FileOnDisk> file;
    xml::Document fresh;
    try {
      file = ReadFileOnDisk(files_, commandsPath_, kCommandsFileSizeLimit, seen);
      if (file) fresh = parseCommands(commandsPath_, std::move(file->bytes));
    } catch (const Error& error) {
      // Told here, so not again when the folder's change is looked at.
      refused_ = seen;
      throw Error("Nothing was saved: the shortcut file was changed by another program and cannot be read (" +
                  std::string(error.what()) + "). It is left as it is; the change is kept for the next save");
    }
    if (!file) {  // removed: written anew from the document in use
      identity_.reset();
      continue;
    }
    adopt(file->identity, std::move(fresh));
  }
}

void ShortcutStore::releaseSaves() {
  if (heldSaves_ == 0 || --heldSaves_ > 0 || !savePutOff_) return;
  savePutOff_ = false;
  save();
}

FileOnDiskCheck ShortcutStore::followFileOnDisk(std::chrono::milliseconds now) {
  if (commandsPath_.empty()) return {};
  std::optional<FileIdentity> seen;
  try {
    seen = files_.fileIdentity(commandsPath_);
  } catch (const Error& error) {
    // No version of the file to remember: told once while the same reason stands.
    settling_.reset();
    if (unexaminable_ == error.what()) return {};
    unexaminable_ = error.what();
    return {.reloaded = false, .problem = refusalText(*unexaminable_), .lookAgainIn = std::nullopt};
  }
  unexaminable_.reset();
  // A removed file is left to the next save, which writes it again.
  if (!seen || seen == identity_ || seen == refused_) {
    settling_.reset();
    return {};
  }
  if (const std::optional<std::chrono::milliseconds> wait = settling_.look(*seen, now))
    return {.reloaded = false, .problem = std::nullopt, .lookAgainIn = wait};
  settling_.reset();
  try {
    std::optional<FileOnDisk> file = ReadFileOnDisk(files_, commandsPath_, kCommandsFileSizeLimit, seen);
    if (!file) return {};
    adopt(file->identity, parseCommands(commandsPath_, std::move(file->bytes)));
  } catch (const Error& error) {
    // Remembered by its identity: told once, and neither read nor parsed again until it changes.
    refused_ = seen;
    return {.reloaded = false, .problem = refusalText(error.what()), .lookAgainIn = std::nullopt};
  }
  announce();
  return {.reloaded = true, .problem = std::nullopt, .lookAgainIn = std::nullopt};
}

void ShortcutStore::make(Change change) {
  change();
  unsaved_.push_back(std::move(change));
  save();
}

LoadResult ShortcutStore::Load() { return open_ ? ListsOf(document_, collation_) : LoadResult(); }

std::vector<ShortcutFields> ShortcutStore::Shortcuts() {
  return Shortcuts(0, std::numeric_limits<std::size_t>::max());
}

std::optional<ShortcutFields> ShortcutStore::ShortcutAt(std::size_t position) {
  std::vector<ShortcutFields> found = Shortcuts(position, 1);
  if (found.empty()) return std::nullopt;
  return std::move(found.front());
}

std::vector<ShortcutFields> ShortcutStore::Shortcuts(std::size_t first, std::size_t count) {
  std::vector<ShortcutFields> fields;
  if (!open_ || !document_.root()) return fields;
  std::size_t position = 0;
  for (xml::Node* child = document_.root()->firstChild(); child && fields.size() < count;
       child = child->nextSibling()) {
    if (!ShortcutRecord::isRecord(*child) || position++ < first) continue;
    const ShortcutRecord record(document_, *child);
    ShortcutFields& shortcut =
        fields.emplace_back(ShortcutFields{std::string(record.path()), std::string(record.param()), {}});
    record.forEachWord([&](std::string_view word) { shortcut.words.emplace_back(word); });
  }
  return fields;
}

std::size_t ShortcutStore::ShortcutCount() {
  std::size_t count = 0;
  if (open_) forEachRecord([&](const ShortcutRecord&) { ++count; });
  return count;
}

std::optional<std::size_t> ShortcutStore::PositionOfCommand(std::string_view word) const {
  const std::optional<IndexedRecord> found = open_ ? firstWithWord(word) : std::nullopt;
  if (!found) return std::nullopt;
  std::size_t position = 0;
  for (const xml::Node* child = document_.root()->firstChild(); child != found->node;
       child = child->nextSibling())
    if (ShortcutRecord::isRecord(*child)) ++position;
  return position;
}

ShortcutTarget ShortcutStore::FindPathByCommand(std::string_view word) const {
  if (!open_) return {};
  const std::optional<IndexedRecord> found = firstWithWord(word);
  if (!found) return {};
  const ShortcutRecord record(lookupDocument(), *found->node);
  return {std::string(record.path()), std::string(record.param())};
}

bool ShortcutStore::CommandValid(std::string_view word) const {
  if (word.empty() || word.front() == kBuiltInCommandMark) return false;
  // Asked of the index rather than through the path found: a word bound to a record whose path is empty
  // is bound all the same.
  return !open_ || !firstWithWord(word);
}

void ShortcutStore::makeAddition(std::string_view path, std::string_view param,
                                 const std::vector<std::string>& words, Addition addition) {
  requireOpen();
  // Checked even for a record that exists now: made again on a file changed on disk, the change may have
  // to create it.
  requireStorableText(path, "path");
  requireStorableText(param, "parameters");
  make([this, addition, path = std::string(path), param = std::string(param), words] {
    (this->*addition)(path, param, words);
  });
}

void ShortcutStore::AddShortcut(std::string_view path, std::string_view param,
                                const std::vector<std::string>& words) {
  makeAddition(path, param, words, &ShortcutStore::addShortcut);
}

void ShortcutStore::AddCommands(std::string_view path, std::string_view param,
                                const std::vector<std::string>& words) {
  requireOpen();
  if (!firstWithPathAndParam(path, param)) return save();
  make([this, path = std::string(path), param = std::string(param), words] {
    addCommands(path, param, words);
  });
}

void ShortcutStore::AddWordsToShortcut(std::string_view path, std::string_view param,
                                       const std::vector<std::string>& words) {
  makeAddition(path, param, words, &ShortcutStore::addWordsToShortcut);
}

void ShortcutStore::EditShortcut(std::string_view oldPath, std::string_view newPath,
                                 std::string_view oldParam, std::string_view newParam) {
  requireOpen();
  if (equalsIgnoreAsciiCase(oldPath, newPath) && equalsIgnoreAsciiCase(oldParam, newParam)) return;
  if (!firstWithPathAndParam(oldPath, oldParam)) return;
  requireStorableText(newParam, "parameters");
  // Needed only when the path changes; a path that changes nothing is never stored.
  if (!newPath.empty() && !equalsIgnoreAsciiCase(newPath, oldPath)) requireStorableText(newPath, "path");
  make([this, oldPath = std::string(oldPath), newPath = std::string(newPath),
        oldParam = std::string(oldParam),
        newParam = std::string(newParam)] { editShortcut(oldPath, newPath, oldParam, newParam); });
}

void ShortcutStore::EditCommands(std::string_view path, std::string_view param,
                                 const std::vector<std::string>& wordsToAdd,
                                 const std::vector<std::string>& wordsToKeep) {
  requireOpen();
  const std::optional<IndexedRecord> found = firstWithPathAndParam(path, param);
  if (!found) return;
  // What this edit removes is told apart from the words the record holds now, so that made again on a
  // file another copy changed meanwhile, it removes just those: a word that copy added stays.
  std::set<std::string> keptKeys;
  for (const std::string& keep : wordsToKeep) keptKeys.insert(collation_.sortKey(keep));
  std::set<std::string> removedKeys;
  ShortcutRecord(lookupDocument(), *found->node).forEachWord([&](std::string_view word) {
    std::string key = collation_.sortKey(word);
    if (keptKeys.count(key) == 0) removedKeys.insert(std::move(key));
  });
  make([this, path = std::string(path), param = std::string(param), wordsToAdd, removedKeys] {
    editCommands(path, param, wordsToAdd, removedKeys);
  });
}

void ShortcutStore::DeleteShortcut(std::string_view path, std::string_view param) {
  requireOpen();
  make([this, path = std::string(path), param = std::string(param)] { deleteShortcut(path, param); });
}

// The changes themselves, as they are made the first time and again on a file read anew: each finds its
// record in the document in use, and one that is no longer there changes nothing.

void ShortcutStore::addShortcut(const std::string& path, const std::string& param,
                                const std::vector<std::string>& words) {
  if (!document_.root()) return;
  const ShortcutRecord record = ShortcutRecord::append(document_, path, param);
  bindWords(record, index_->addRecord(record), words);
}

void ShortcutStore::addCommands(const std::string& path, const std::string& param,
                                const std::vector<std::string>& words) {
  if (const std::optional<IndexedRecord> found = firstWithPathAndParam(path, param))
    addWordsTo(*found, words);
}

void ShortcutStore::addWordsToShortcut(const std::string& path, const std::string& param,
                                       const std::vector<std::string>& words) {
  if (const std::optional<IndexedRecord> found = firstWithPathAndParam(path, param))
    addWordsTo(*found, words);
  else
    addShortcut(path, param, words);
}

void ShortcutStore::addWordsTo(const IndexedRecord& found, const std::vector<std::string>& words) {
  const std::uint32_t id = found.id;
  ShortcutRecord record(document_, *found.node);
  record.ensureCommands();
  bindWords(record, id, words);
}

void ShortcutStore::editShortcut(const std::string& oldPath, const std::string& newPath,
                                 const std::string& oldParam, const std::string& newParam) {
  const std::optional<IndexedRecord> found = firstWithPathAndParam(oldPath, oldParam);
  if (!found) return;
  const std::uint32_t id = found->id;
  // Whether the path may change is decided before the parameters change; the record itself cannot be the
  // one found, since its path equals the old path and the new one differs from it.
  const bool pathChanges =
      !newPath.empty() && !equalsIgnoreAsciiCase(newPath, oldPath) && !findRecord(newPath, newParam);
  ShortcutRecord record(document_, *found->node);
  record.setParam(newParam);
  if (pathChanges) record.setPath(newPath);
  index_->pathOrParamChanged(id, record);
}

void ShortcutStore::editCommands(const std::string& path, const std::string& param,
                                 const std::vector<std::string>& wordsToAdd,
                                 const std::set<std::string>& removedKeys) {
  const std::optional<IndexedRecord> found = firstWithPathAndParam(path, param);
  if (!found) return;
  const std::uint32_t id = found->id;
  ShortcutRecord record(document_, *found->node);
  if (xml::Node* list = record.commands()) {
    for (xml::Node* child = list->firstChild(); child;) {
      xml::Node* next = child->nextSibling();
      if (ShortcutRecord::isWord(*child)) {
        const std::string_view word = document_.textOf(*child);
        if (removedKeys.count(collation_.sortKey(word)) != 0) {
          index_->removeWord(id, word);
          list->removeChild(*child);
        }
      }
      child = next;
    }
  }
  addCommands(path, param, wordsToAdd);
}

void ShortcutStore::deleteShortcut(const std::string& path, const std::string& param) {
  // Exactly equal texts are also equal ignoring case, so the index gives every candidate, in order.
  for (const IndexedRecord& candidate : index_->withPathAndParam(document_, path, param)) {
    const ShortcutRecord record(document_, *candidate.node);
    if (record.path() == path && record.param() == param) {
      index_->removeRecord(candidate.id, record);
      candidate.node->parent()->removeChild(*candidate.node);
      return;
    }
  }
}

const xml::Node* ShortcutStore::findRecord(std::string_view path, std::string_view param) const {
  const std::optional<IndexedRecord> found = firstWithPathAndParam(path, param);
  return found ? found->node : nullptr;
}

xml::Document& ShortcutStore::lookupDocument() const {
  // A lookup changes no record; reading a text spread over several nodes may only join it in the arena.
  return const_cast<xml::Document&>(document_);
}

std::optional<IndexedRecord> ShortcutStore::firstWithWord(std::string_view word) const {
  return index_->firstWithWord(lookupDocument(), word);
}

std::optional<IndexedRecord> ShortcutStore::firstWithPathAndParam(std::string_view path,
                                                                  std::string_view param) const {
  return index_->firstWithPathAndParam(lookupDocument(), path, param);
}

void ShortcutStore::bindWords(ShortcutRecord record, std::uint32_t id,
                              const std::vector<std::string>& words) {
  // Each word is tested as it will be stored, trimmed, so that a padded word can neither bind a word that
  // is already bound nor store an empty or backslash word. Each accepted word is bound before the next is
  // tested, so a list that repeats a word binds it once.
  for (const std::string& offered : words) {
    const std::string_view word = trimCommandWord(offered);
    if (!CommandValid(word) || !isStorableText(word)) continue;
    index_->addWord(id, record.appendWord(word));
  }
}

}  // namespace vandrel::store
