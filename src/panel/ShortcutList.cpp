#include "panel/ShortcutList.h"

#include <algorithm>

#include "panel/ShortcutListText.h"
#include "store/PathChecks.h"

namespace vandrel::panel {

PathKind KindOfPath(FileSystem& files, const std::string& path) {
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
  records_ = {};
  texts_ = {};
  looks_ = {};
  reselect_ = reselect;
}

ShortcutList::Part ShortcutList::NextPart(int listWidth, DisplayScale scale) {
  if (wanted_) {
    // The paths go to the worker at once; the texts, which are measured, are built a part at a time.
    records_ = store_.Shortcuts();
    auto paths = std::make_shared<std::vector<std::string>>();
    paths->reserve(records_.size());
    for (const store::ShortcutFields& record : records_) paths->push_back(record.path);
    probes_.start(std::move(paths));
    texts_.reserve(records_.size());
    looks_.reserve(records_.size());
    wrapWidth_ = WordsLineWidth(listWidth, scale);
    builtAt_ = scale;
    wanted_ = false;
  }
  Part part;
  // Once filled, no records are kept.
  part.count = std::min(records_.size() - std::min(records_.size(), texts_.size()), kFillPart);
  const std::size_t end = texts_.size() + part.count;
  for (std::size_t i = texts_.size(); i < end; ++i)
    texts_.push_back(ShortcutListText(records_[i], listTextWidth_, builtAt_, wrapWidth_));
  part.more = texts_.size() < records_.size();
  if (!part.more) {
    records_ = {};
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
