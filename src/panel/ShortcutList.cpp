#include "panel/ShortcutList.h"

#include <algorithm>

#include "panel/ShortcutListText.h"
#include "platform/EnvironmentExpansion.h"
#include "store/PathChecks.h"
#include "text/AsciiCase.h"

namespace vandrel::panel {

PathKind KindOfPath(FileSystem& files, Environment& environment, const std::string& storedPath) {
  const std::string path = ExpandEnvironmentVariables(storedPath, environment);
  switch (files.probePath(path)) {
    case PathEntry::Folder:
      return PathKind::Folder;
    case PathEntry::File:
      return PathKind::File;
    case PathEntry::Nothing:
      break;
  }
  return store::PathValid(files, path) ? PathKind::OtherValid : PathKind::Missing;
}

void ShortcutList::Empty(std::optional<int> reselect) {
  probes_.stop();
  wanted_ = true;
  records_ = 0;
  texts_ = {};
  looks_ = {};
  reselect_ = reselect;
}

ShortcutList::Part ShortcutList::NextPart(int listWidth, DisplayScale scale) {
  if (wanted_) {
    // Space for every text at once, so none moves while the worker reads the paths.
    records_ = store_.ShortcutCount();
    texts_.reserve(records_);
    looks_.reserve(records_);
    probes_.start(texts_.data());
    wrapWidth_ = WordsLineWidth(listWidth, scale);
    builtAt_ = scale;
    wanted_ = false;
  }
  Part part;
  // Built a part at a time from the records, which the store keeps: no copy of them all is made.
  const std::size_t asked = std::min(records_ - texts_.size(), kFillPart);
  for (const store::ShortcutFields& record : store_.Shortcuts(texts_.size(), asked)) {
    texts_.push_back(ShortcutListText(record, listTextWidth_, builtAt_, wrapWidth_));
    ++part.count;
  }
  // Fewer records than counted: the document changed, and the refill that follows builds them anew.
  if (part.count < asked) records_ = texts_.size();
  part.more = texts_.size() < records_;
  probes_.publish(texts_.size(), !part.more);
  if (!part.more) {
    part.reselect = reselect_;
    reselect_.reset();
  }
  return part;
}

const std::string& ShortcutList::text(int index) const {
  static const std::string kNone;
  if (index < 0 || static_cast<std::size_t>(index) >= texts_.size()) return kNone;
  return texts_[static_cast<std::size_t>(index)];
}

std::optional<int> ShortcutList::EntryStartingWith(std::string_view typed, int after) const {
  const std::size_t count = texts_.size();
  if (typed.empty() || count == 0) return std::nullopt;
  const std::size_t first = after < 0 ? 0 : (static_cast<std::size_t>(after) + 1) % count;
  for (std::size_t step = 0; step < count; ++step) {
    const std::size_t index = (first + step) % count;
    if (startsWithIgnoreAsciiCase(texts_[index], typed)) return static_cast<int>(index);
  }
  return std::nullopt;
}

PathLook ShortcutList::lookOf(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= std::min(looks_.size(), texts_.size())) return {};
  return looks_[static_cast<std::size_t>(index)];
}

std::pair<std::size_t, std::size_t> ShortcutList::TakeLooks() {
  const std::size_t first = looks_.size();
  for (const PathLook& look : probes_.take()) looks_.push_back(look);
  return {first, looks_.size()};
}

}  // namespace vandrel::panel
