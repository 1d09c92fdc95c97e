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
  texts_ = std::make_shared<std::vector<std::string>>();
  listed_ = 0;
  looks_.clear();
  reselect_ = reselect;
}

ShortcutList::Part ShortcutList::NextPart(int listWidth, DisplayScale scale) {
  if (wanted_) {
    texts_ = std::make_shared<const std::vector<std::string>>(
        ShortcutListTexts(store_.Shortcuts(), listTextWidth_, listWidth, scale));
    looks_.reserve(texts_->size());
    builtAt_ = scale;
    wanted_ = false;
    probes_.start(texts_);
  }
  Part part;
  part.count = std::min(texts_->size() - listed_, kFillPart);
  listed_ += part.count;
  part.more = listed_ < texts_->size();
  if (!part.more) {
    part.reselect = reselect_;
    reselect_.reset();
  }
  return part;
}

const std::string& ShortcutList::text(int index) const {
  static const std::string kNone;
  if (index < 0 || static_cast<std::size_t>(index) >= listed_) return kNone;
  return (*texts_)[static_cast<std::size_t>(index)];
}

PathLook ShortcutList::lookOf(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= std::min(looks_.size(), listed_)) return {};
  return looks_[static_cast<std::size_t>(index)];
}

std::pair<std::size_t, std::size_t> ShortcutList::TakeLooks() {
  const std::size_t first = looks_.size();
  for (const PathLook& look : probes_.take()) looks_.push_back(look);
  return {first, looks_.size()};
}

}  // namespace vandrel::panel
