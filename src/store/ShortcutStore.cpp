#include "store/ShortcutStore.h"

#include <algorithm>
#include <set>

#include "platform/Error.h"
#include "store/CommandWord.h"
#include "store/CommandsFileFormat.h"
#include "store/CompletionWords.h"
#include "store/ShortcutListText.h"
#include "store/StorableText.h"
#include "text/AsciiCase.h"

namespace vandrel::store {

namespace {

std::string loadErrorText(const std::string& path, const xml::ParseError& error) {
  return path + ": " + error.reason() + " (line " + std::to_string(error.line()) + ")";
}

}  // namespace

ShortcutStore::ShortcutStore(FileSystem& files, TextWidth& listTextWidth, Collation& collation)
    : files_(files), listTextWidth_(listTextWidth), collation_(collation) {}

void ShortcutStore::open(const std::string& commandsPath) {
  open_ = false;
  index_.clear();
  document_ = xml::Document();
  commandsPath_ = commandsPath;

  std::optional<std::string> bytes = files_.readFile(commandsPath, kCommandsFileSizeLimit);
  if (!bytes) throw Error("Cannot open file \"" + commandsPath + "\". The file does not exist");
  try {
    // Comments of a hand-edited file are kept so that saving does not lose them.
    document_ = xml::Document::parse(
        std::move(*bytes),
        {.dropWhitespaceText = true, .keepComments = true, .maxTextBytes = kTextSizeLimit});
  } catch (const xml::ParseError& error) {
    throw Error(loadErrorText(commandsPath, error));
  }
  std::size_t records = 0, words = 0;
  forEachRecord([&](const ShortcutRecord& record) {
    ++records;
    record.forEachWord([&](std::string_view) { ++words; });
  });
  index_.reserve(records, words);
  forEachRecord([&](const ShortcutRecord& record) { index_.addRecord(record); });
  open_ = true;
}

void ShortcutStore::save() {
  if (!open_) return;
  if (heldSaves_ > 0) {
    savePutOff_ = true;
    return;
  }
  files_.replaceFile(commandsPath_, document_.serialize(), /*keepBackup=*/true);
}

void ShortcutStore::releaseSaves() {
  if (heldSaves_ == 0 || --heldSaves_ > 0 || !savePutOff_) return;
  savePutOff_ = false;
  save();
}

LoadResult ShortcutStore::Load() {
  LoadResult result;
  if (!open_) return result;
  std::vector<std::string_view> commandWords;
  forEachRecord([&](const ShortcutRecord& record) {
    record.forEachWord([&](std::string_view word) { commandWords.push_back(word); });
  });
  result.commandBarWords =
      std::make_shared<const std::vector<std::string>>(completionWords(commandWords, collation_));
  result.findBoxWords = result.commandBarWords;
  return result;
}

std::vector<std::string> ShortcutStore::ListTexts(int listWidth, DisplayScale scale) {
  std::vector<std::string> items;
  if (!open_) return items;
  std::vector<std::string_view> words;
  forEachRecord([&](const ShortcutRecord& record) {
    words.clear();
    record.forEachWord([&](std::string_view word) { words.push_back(word); });
    items.push_back(shortcutListText(record.path(), record.param(), words, listTextWidth_, scale,
                                     listWidth - scale.px(kListTextMargin)));
  });
  return items;
}

std::vector<ShortcutFields> ShortcutStore::Shortcuts() {
  std::vector<ShortcutFields> fields;
  if (!open_) return fields;
  forEachRecord([&](const ShortcutRecord& record) {
    ShortcutFields& shortcut =
        fields.emplace_back(ShortcutFields{std::string(record.path()), std::string(record.param()), {}});
    record.forEachWord([&](std::string_view word) { shortcut.words.emplace_back(word); });
  });
  return fields;
}

std::optional<std::size_t> ShortcutStore::PositionOfCommand(std::string_view word) const {
  const IndexedRecord* found = open_ ? index_.firstWithWord(word) : nullptr;
  if (!found) return std::nullopt;
  std::size_t position = 0;
  for (const xml::Node* child = document_.root()->firstChild(); child != found->node;
       child = child->nextSibling())
    if (ShortcutRecord::isRecord(*child)) ++position;
  return position;
}

ShortcutTarget ShortcutStore::FindPathByCommand(std::string_view word) const {
  if (!open_) return {};
  const IndexedRecord* found = index_.firstWithWord(word);
  if (!found) return {};
  return {std::string(found->path), std::string(found->param)};
}

const xml::Node* ShortcutStore::ShortcutExists(std::string_view path, std::string_view param) const {
  return open_ ? findRecord(path, param) : nullptr;
}

bool ShortcutStore::CommandValid(std::string_view word) const {
  if (word.empty() || word.front() == '\\') return false;
  // Asked of the index rather than through the path found: a word bound to a record whose path is empty
  // is bound all the same.
  return !open_ || !index_.firstWithWord(word);
}

bool ShortcutStore::AddShortcut(std::string_view path, std::string_view param,
                                const std::vector<std::string>& words) {
  xml::Node* root = open_ ? document_.root() : nullptr;
  if (!root) return false;
  requireStorableText(path, "path");
  requireStorableText(param, "parameters");
  const ShortcutRecord record = ShortcutRecord::append(document_, path, param);
  bindWords(record, index_.addRecord(record), words);
  save();
  return true;
}

bool ShortcutStore::AddCommands(std::string_view path, std::string_view param,
                                const std::vector<std::string>& words) {
  if (!open_) return false;
  const IndexedRecord* found = index_.firstWithPathAndParam(path, param);
  if (!found) {
    save();
    return false;
  }
  ShortcutRecord record(document_, *found->node);
  record.ensureCommands();
  bindWords(record, found->id, words);
  save();
  return true;
}

void ShortcutStore::EditShortcut(std::string_view oldPath, std::string_view newPath,
                                 std::string_view oldParam, std::string_view newParam) {
  if (equalsIgnoreAsciiCase(oldPath, newPath) && equalsIgnoreAsciiCase(oldParam, newParam)) return;
  if (!open_) return;
  const IndexedRecord* found = index_.firstWithPathAndParam(oldPath, oldParam);
  if (!found) return;
  const std::uint32_t id = found->id;

  // Whether the path may change is decided before the parameters change; the record itself cannot be the
  // one found, since its path equals the old path and the new one differs from it.
  const bool pathChanges =
      !newPath.empty() && !equalsIgnoreAsciiCase(newPath, oldPath) && !findRecord(newPath, newParam);
  requireStorableText(newParam, "parameters");
  if (pathChanges) requireStorableText(newPath, "path");

  ShortcutRecord record(document_, *found->node);
  record.setParam(newParam);
  if (pathChanges) record.setPath(newPath);
  index_.pathOrParamChanged(id, record);
  save();
}

void ShortcutStore::EditCommands(std::string_view path, std::string_view param,
                                 const std::vector<std::string>& wordsToAdd,
                                 const std::vector<std::string>& wordsToKeep) {
  if (!open_) return;
  const IndexedRecord* found = index_.firstWithPathAndParam(path, param);
  if (!found) return;

  const std::uint32_t id = found->id;
  ShortcutRecord record(document_, *found->node);
  std::set<std::string> keptKeys;
  for (const std::string& keep : wordsToKeep) keptKeys.insert(collation_.sortKey(keep));
  auto kept = [&](std::string_view word) { return keptKeys.count(collation_.sortKey(word)) != 0; };
  if (xml::Node* list = record.commands()) {
    for (xml::Node* child = list->firstChild(); child;) {
      xml::Node* next = child->nextSibling();
      if (ShortcutRecord::isWord(*child)) {
        const std::string_view word = document_.textOf(*child);
        if (!kept(word)) {
          index_.removeWord(id, word);
          list->removeChild(*child);
        }
      }
      child = next;
    }
  }
  save();
  AddCommands(path, param, wordsToAdd);
}

std::optional<LoadResult> ShortcutStore::DeleteShortcut(std::string_view path, std::string_view param) {
  if (!open_) return std::nullopt;
  // Exactly equal texts are also equal ignoring case, so the index gives every candidate, in order.
  for (const IndexedRecord* candidate : index_.withPathAndParam(path, param)) {
    if (candidate->path == path && candidate->param == param) {
      xml::Node* node = candidate->node;
      index_.removeRecord(candidate->id, ShortcutRecord(document_, *node));
      node->parent()->removeChild(*node);
      break;
    }
  }
  save();
  return Load();
}

const xml::Node* ShortcutStore::findRecord(std::string_view path, std::string_view param) const {
  const IndexedRecord* found = index_.firstWithPathAndParam(path, param);
  return found ? found->node : nullptr;
}

void ShortcutStore::bindWords(ShortcutRecord record, std::uint32_t id,
                              const std::vector<std::string>& words) {
  // Each word is tested as it will be stored, trimmed, so that a padded word can neither bind a word that
  // is already bound nor store an empty or backslash word. Each accepted word is bound before the next is
  // tested, so a list that repeats a word binds it once.
  for (const std::string& offered : words) {
    const std::string_view word = trimCommandWord(offered);
    if (!CommandValid(word) || !isStorableText(word)) continue;
    index_.addWord(id, record.appendWord(word));
  }
}

}  // namespace vandrel::store
