#include "panel/ShortcutList.h"

#include <algorithm>

#include "panel/ShortcutListText.h"
#include "platform/EnvironmentExpansion.h"
#include "store/PathChecks.h"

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
  wanted_ = true;
  unlisted_.clear();
  listed_ = 0;
  kinds_.clear();
  reselect_ = reselect;
}

ShortcutList::Part ShortcutList::NextPart(int listWidth, DisplayScale scale) {
  if (wanted_) {
    unlisted_ = ShortcutListTexts(store_.Shortcuts(), listTextWidth_, listWidth, scale);
    kinds_.reserve(unlisted_.size());
    builtAt_ = scale;
    wanted_ = false;
  }
  Part part;
  const std::size_t count = std::min(unlisted_.size() - listed_, kFillPart);
  part.texts.reserve(count);
  for (std::size_t i = listed_; i < listed_ + count; ++i) {
    // The path is the text's first line.
    const std::string& text = unlisted_[i];
    kinds_.push_back(KindOfPath(files_, environment_, text.substr(0, text.find('\r'))));
    part.texts.push_back(std::move(unlisted_[i]));
  }
  listed_ += count;
  part.more = listed_ < unlisted_.size();
  if (!part.more) {
    unlisted_ = {};
    listed_ = 0;
    part.reselect = reselect_;
    reselect_.reset();
  }
  return part;
}

PathKind ShortcutList::kindOf(int index) const {
  if (index < 0 || index >= static_cast<int>(kinds_.size())) return PathKind::Missing;
  return kinds_[static_cast<size_t>(index)];
}

}  // namespace vandrel::panel
