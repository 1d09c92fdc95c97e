#pragma once
// The shortcut store: the shortcut document commands.xml held in memory, its lookups and its changes.
// Every change is saved, whole, before the operation returns. The file on disk wins: a save finds out
// whether commands.xml is still the file last loaded or saved, and when another program (an editor, a
// second copy of this one) has changed it, reads it again and makes the changes not yet saved once more
// on what it holds. Until `open` succeeds the document is not open: lookups find nothing, a change raises
// an error that says why, and the file is never written.
//
// Whoever changes the document, the store tells its owner once that the lists changed, with the lists of
// the document in use; the owner passes that on to every window that shows them. The changes return
// nothing: what they did is seen in the lists, and what went wrong raises vandrel::Error, which the
// general error report tells.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ports/Collation.h"
#include "platform/ports/FileSystem.h"
#include "store/FileSettling.h"
#include "store/LoadResult.h"
#include "store/ShortcutIndex.h"
#include "store/ShortcutMerge.h"
#include "store/xml/XmlDocument.h"

namespace vandrel::store {

// What a command word opens.
struct ShortcutTarget {
  std::string path;
  std::string param;
};

// One record's fields, as the edit page takes them.
struct ShortcutFields {
  std::string path;
  std::string param;
  std::vector<std::string> words;
  bool operator==(const ShortcutFields&) const = default;
};

// What a look at commands.xml after a change in its folder found.
struct FileOnDiskCheck {
  bool reloaded = false;  // the document is the file's now (the lists have been announced)
  // The changed file cannot be read: told once for each version of it, nothing taken from it.
  std::optional<std::string> problem;
  // The file has changed and may still be changing: to be looked at again after this long, whether or
  // not the folder tells of another change.
  std::optional<std::chrono::milliseconds> lookAgainIn;
};

// Calls `visit` with each record of `document`, in document order.
template <typename Visit>
void ForEachRecord(xml::Document& document, Visit visit) {
  if (xml::Node* root = document.root())
    for (xml::Node* child = root->firstChild(); child; child = child->nextSibling())
      if (ShortcutRecord::isRecord(*child)) visit(ShortcutRecord(document, *child));
}

// commands.xml read, parsed and indexed, and its word lists made: the work of opening the document,
// done apart from the store so that it can run on a thread of its own.
struct PreparedDocument {
  std::optional<FileIdentity> identity;  // of the file read, also when it does not parse
  std::optional<std::string> failure;    // why the document cannot be opened: the text of open's error
  xml::Document document;
  std::unique_ptr<ShortcutIndex> index;
  LoadResult lists;  // Load's lists of this document
};

class ShortcutStore {
 public:
  // Told with the lists of the document in use after `open`, after every save, made or failed (the
  // document in memory holds the change either way), and after the file on disk was taken in; never
  // while saves are held.
  using ListsChanged = std::function<void(const LoadResult& lists)>;

  ShortcutStore(FileSystem& files, Collation& collation);
  // The one listener, the store's owner; an empty one tells no one.
  void setListsChanged(ListsChanged listsChanged) { listsChanged_ = std::move(listsChanged); }

  // Reads and parses `commandsPath`, which every later save writes. Throws vandrel::Error when the file
  // cannot be read, is not well-formed or passes a limit of CommandsFileFormat.h (the text names the
  // parser's reason and line), or when memory runs out while it is read (the text names the file); the
  // document then stays closed, and every change says so.
  void open(const std::string& commandsPath);
  // The reading and parsing of open, and the lists of Load, for open(commandsPath, prepared). It asks only
  // the file system and the collation, and changes nothing: it may run on another thread while the
  // store is used, as long as nothing else asks those two from two threads at once. A failure, memory
  // that runs out included, is kept in the result as the text of open's error.
  PreparedDocument prepare(const std::string& commandsPath) const;
  // open, with the document `prepare` made of `commandsPath`; its lists are the ones announced.
  void open(const std::string& commandsPath, PreparedDocument prepared);
  bool isOpen() const { return open_; }
  // Writes the whole document to the commands path, crash-safely, keeping the replaced file as ".bak".
  // A file changed meanwhile is read again first and the unsaved changes made on it; one that then does
  // not parse is left as it is. Throws vandrel::Error when the file cannot be written or read again; the
  // document in memory keeps every change for the next save. Does nothing when the document is not open.
  void save();
  // After a change in the data folder, at `now` on a steady clock: a commands.xml that is no longer the
  // file loaded or saved last is loaded (also into a document that could not be opened), with the
  // unsaved changes made on it again, once it has settled (FileSettling.h); until then the result says
  // when to look again. Its own saves change nothing. A changed file that cannot be read is reported
  // once for each version (its identity), and the document in use stays as it is.
  FileOnDiskCheck followFileOnDisk(std::chrono::milliseconds now);
  // Between these two, the changes' own saves are put off, and releaseSaves makes the one save they
  // need (a long import then writes the file once, not once per change). Pairs may nest.
  void holdSaves() { ++heldSaves_; }
  void releaseSaves();
  // Whether a change now would be saved only at releaseSaves.
  bool savesHeld() const { return heldSaves_ > 0; }

  // Both completion word lists, which are one shared list.
  LoadResult Load();
  // Every record's fields, in document order: what the shortcut list shows. Empty when the document is
  // not open.
  std::vector<ShortcutFields> Shortcuts();
  // The fields of the record at `position` in document order, without copying the others; nothing past
  // the last record or when the document is not open.
  std::optional<ShortcutFields> ShortcutAt(std::size_t position);
  // Up to `count` records' fields from `first` on, in document order: a long list taken a part at a time.
  std::vector<ShortcutFields> Shortcuts(std::size_t first, std::size_t count);
  std::size_t ShortcutCount();
  // The place in document order of the first record that has `word` among its words; nothing when none.
  std::optional<std::size_t> PositionOfCommand(std::string_view word) const;

  // The path and parameters of the first record (in document order) that has `word` among its words,
  // ignoring case, untrimmed; two empty texts when none has.
  ShortcutTarget FindPathByCommand(std::string_view word) const;
  // Whether `word` may still be bound: not empty, not a backslash command, and bound to no record.
  bool CommandValid(std::string_view word) const;

  // Each change raises vandrel::Error when the document is not open, saying that nothing was saved and
  // why the file could not be opened.

  // Appends a record and gives it the words that may be bound.
  // A path or parameters that XML cannot hold (StorableText.h) raise vandrel::Error and change nothing;
  // such a word is refused like a bound one.
  void AddShortcut(std::string_view path, std::string_view param, const std::vector<std::string>& words);
  // Gives the record with this path and parameters the words that may be bound; without such a record it
  // adds nothing, and saves all the same.
  void AddCommands(std::string_view path, std::string_view param, const std::vector<std::string>& words);
  // Gives the words that may be bound to the first record with this path and parameters (ignoring case,
  // untrimmed), or to a new one appended when there is none: one change, so that made again on a file
  // that another program changed, it extends the record that file holds. A path or parameters that XML
  // cannot hold raise vandrel::Error and change nothing.
  void AddWordsToShortcut(std::string_view path, std::string_view param,
                          const std::vector<std::string>& words);
  // Changes the parameters, and the path unless that would take another record's path and parameters.
  // New texts that XML cannot hold raise vandrel::Error and change nothing.
  void EditShortcut(std::string_view oldPath, std::string_view newPath, std::string_view oldParam,
                    std::string_view newParam);
  // Removes the words not in `wordsToKeep` (the user's locale, ignoring case), then AddCommands; one save,
  // so that ".bak" keeps the document as it was before the whole edit. Made again on a file another
  // program changed, it removes only the words it removed from the record as it was here, and adds only
  // `wordsToAdd`: a word the other program added stays, and one it removed is not put back.
  void EditCommands(std::string_view path, std::string_view param, const std::vector<std::string>& wordsToAdd,
                    const std::vector<std::string>& wordsToKeep);
  // Removes the first record with exactly this path and parameters, and saves.
  void DeleteShortcut(std::string_view path, std::string_view param);
  // Merges a sync engine's conflict copy of commands.xml (one that parses) into the document, against
  // `base` (ShortcutMerge.h), and saves: one change, so that a file changed meanwhile is merged as it
  // then is. Gives what the merge brought, as last made.
  MergeReport MergeConflictCopy(const CommandsVersion& copy, const std::optional<std::string>& base);
  // The document as a save writes it; empty when it is not open.
  std::string DocumentBytes() const { return open_ ? document_.serialize() : std::string(); }

 private:
  // A change made on the document, kept until it is saved, so that it can be made again on the file
  // another program wrote meanwhile.
  using Change = std::function<void()>;
  void requireOpen() const;
  // The writing of save: each round either writes, or finds the file changed and takes it in.
  void writeToFile();
  // The lists are made only for a listener: without one a change costs no sorting of the words.
  void announce() {
    if (listsChanged_) listsChanged_(Load());
  }
  void announce(const LoadResult& lists) {
    if (listsChanged_) listsChanged_(lists);
  }
  // Makes `change` and saves it.
  void make(Change change);
  // An addition of words to the record with this path and parameters, which may append it.
  using Addition = void (ShortcutStore::*)(const std::string& path, const std::string& param,
                                           const std::vector<std::string>& words);
  // Makes `addition` as a change, once the texts are known to be storable.
  void makeAddition(std::string_view path, std::string_view param, const std::vector<std::string>& words,
                    Addition addition);
  static xml::Document parseCommands(const std::string& path, std::string bytes);
  // Takes `document` as the one in use, read from the file `identity` names, and makes the unsaved changes
  // on it.
  void adopt(const FileIdentity& identity, xml::Document document);
  void addShortcut(const std::string& path, const std::string& param, const std::vector<std::string>& words);
  void addCommands(const std::string& path, const std::string& param, const std::vector<std::string>& words);
  void addWordsToShortcut(const std::string& path, const std::string& param,
                          const std::vector<std::string>& words);
  void addWordsTo(const IndexedRecord& found, const std::vector<std::string>& words);
  void editShortcut(const std::string& oldPath, const std::string& newPath, const std::string& oldParam,
                    const std::string& newParam);
  // Removes the words whose collation keys are `removedKeys`, then adds `wordsToAdd` as addCommands does.
  void editCommands(const std::string& path, const std::string& param,
                    const std::vector<std::string>& wordsToAdd, const std::set<std::string>& removedKeys);
  void deleteShortcut(const std::string& path, const std::string& param);
  const xml::Node* findRecord(std::string_view path, std::string_view param) const;
  // The index's lookups in the document in use.
  xml::Document& lookupDocument() const;
  std::optional<IndexedRecord> firstWithWord(std::string_view word) const;
  std::optional<IndexedRecord> firstWithPathAndParam(std::string_view path, std::string_view param) const;
  void bindWords(ShortcutRecord record, std::uint32_t id, const std::vector<std::string>& words);
  // Calls `visit` with each record, in document order.
  template <typename Visit>
  void forEachRecord(Visit visit) {
    ForEachRecord(document_, visit);
  }

  FileSystem& files_;
  Collation& collation_;
  ListsChanged listsChanged_;
  std::string commandsPath_;
  xml::Document document_;
  std::unique_ptr<ShortcutIndex> index_;  // never null; apart, as the tables point into it
  bool open_ = false;
  std::string closedReason_;  // why the document could not be opened
  // The file last loaded or saved; a different one on disk was written by someone else.
  std::optional<FileIdentity> identity_;
  // The version of a changed file that cannot be read, already told.
  std::optional<FileIdentity> refused_;
  // Why the file cannot be examined at all, already told.
  std::optional<std::string> unexaminable_;
  // The changed file being waited out before it is read.
  FileSettling settling_;
  std::vector<Change> unsaved_;
  int heldSaves_ = 0;
  bool savePutOff_ = false;
};

}  // namespace vandrel::store
