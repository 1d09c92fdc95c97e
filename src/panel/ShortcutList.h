#pragma once
// The edit page's shortcut list: one entry per record, in document order. The list view keeps no text of
// its own: it asks this model for the text, height and look of the entries it draws. The texts are built
// from the records, wrapped to the list's width, and handed to the list view a part at a time, so a long
// list keeps neither start-up nor a change waiting. What each path names, and its icon, is looked at once
// per fill on a worker thread, so drawing an entry asks nothing of the file system or the shell.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "panel/PathProbes.h"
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

  ShortcutList(store::ShortcutStore& store, TextWidth& listTextWidth, PathProbes::LookAt lookAt)
      : store_(store), listTextWidth_(listTextWidth), probes_(std::move(lookAt)) {}

  // The list view was emptied: the entries are built again from the records at the next part.
  // `reselect`: the entry to select once the last part is in.
  void Empty(std::optional<int> reselect = std::nullopt);
  // The user chose an entry: no earlier one is selected again.
  void forgetReselect() { reselect_.reset(); }

  struct Part {
    std::size_t count = 0;        // entries for the list view, after those handed out before
    bool more = false;            // another part follows
    std::optional<int> reselect;  // with the last part: the entry to select again
  };
  // The next part, the list being `listWidth` pixels wide at `scale` when its texts are built.
  Part NextPart(int listWidth, DisplayScale scale);

  // The entries handed out.
  std::size_t size() const { return texts_.size(); }
  // Entry `index`'s text, lines separated by CR (the path, "params: ...", "commands: ..."); empty for one
  // not handed out.
  const std::string& text(int index) const;
  // The entry a character typed in the list goes to, as in a list that keeps its texts: the first after
  // `after` (-1: from the top), round to the top again, whose text begins with `typed` (A to Z folded).
  std::optional<int> EntryStartingWith(std::string_view typed, int after) const;
  // What entry `index` shows of its path: Pending until it has been looked at.
  PathLook lookOf(int index) const;
  // Takes what the worker found since the last call. Gives the entries whose look it changed, as the
  // first and one past the last.
  std::pair<std::size_t, std::size_t> TakeLooks();
  // Looks are still to come for this fill.
  bool looking() const { return !probes_.done(); }
  // The scale the entries were last built at.
  DisplayScale builtAt() const { return builtAt_; }

 private:
  store::ShortcutStore& store_;
  TextWidth& listTextWidth_;
  bool wanted_ = false;             // the entries are to be built from the records
  std::size_t records_ = 0;         // of the fill: the texts keep their place, which the worker reads
  std::vector<std::string> texts_;  // of the entries handed out, space made for all at once
  std::vector<PathLook> looks_;     // of the first entries, as found
  int wrapWidth_ = 0;               // of the words' lines
  DisplayScale builtAt_;
  std::optional<int> reselect_;
  PathProbes probes_;  // last: it lets go of the texts first
};

}  // namespace vandrel::panel
