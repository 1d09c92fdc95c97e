#pragma once
// The edit page's shortcut list: one entry per record, in document order. The entries' texts are built
// from the records, wrapped to the list's width, and handed to the list view a part at a time, so a long
// list keeps neither start-up nor a change waiting; the kind of each entry's path is worked out as its
// part is filled, so drawing an entry asks nothing of the file system.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "panel/ShortcutListEntry.h"
#include "platform/DisplayScale.h"
#include "platform/ports/Environment.h"
#include "platform/ports/FileSystem.h"
#include "platform/ports/TextWidth.h"
#include "store/ShortcutStore.h"

namespace vandrel::panel {

// What the path, its environment variables expanded, names on this machine, as the list shows it.
PathKind KindOfPath(FileSystem& files, Environment& environment, const std::string& path);

class ShortcutList {
 public:
  static constexpr std::size_t kFillPart = 1000;  // entries, a few milliseconds' work

  ShortcutList(store::ShortcutStore& store, FileSystem& files, Environment& environment,
               TextWidth& listTextWidth)
      : store_(store), files_(files), environment_(environment), listTextWidth_(listTextWidth) {}

  // The list view was emptied: the entries are built again from the records at the next part.
  // `reselect`: the entry to select once the last part is in.
  void Empty(std::optional<int> reselect = std::nullopt);
  // The user chose an entry: no earlier one is selected again.
  void forgetReselect() { reselect_.reset(); }

  struct Part {
    std::vector<std::string> texts;  // for the list view, after those handed out before
    bool more = false;               // another part follows
    std::optional<int> reselect;     // with the last part: the entry to select again
  };
  // The next part, the list being `listWidth` pixels wide at `scale` when its texts are built.
  Part NextPart(int listWidth, DisplayScale scale);

  // The kind of entry `index`'s path; Missing for one not yet filled.
  PathKind kindOf(int index) const;
  // The scale the entries were last built at.
  DisplayScale builtAt() const { return builtAt_; }

 private:
  store::ShortcutStore& store_;
  FileSystem& files_;
  Environment& environment_;
  TextWidth& listTextWidth_;
  bool wanted_ = false;                // the entries are to be built from the records
  std::vector<std::string> unlisted_;  // the texts, `listed_` of them handed out
  std::size_t listed_ = 0;
  std::vector<PathKind> kinds_;  // of the entries handed out
  DisplayScale builtAt_;
  std::optional<int> reselect_;
};

}  // namespace vandrel::panel
