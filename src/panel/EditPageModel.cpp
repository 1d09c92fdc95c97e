#include "panel/EditPageModel.h"

#include "panel/AddShortcutAction.h"
#include "platform/EnvironmentExpansion.h"
#include "store/PathChecks.h"

namespace vandrel::panel {

void EditPageModel::Open() {
  selected_.reset();
  pathBox_.clear();
  paramBox_.clear();
  rememberedPath_.clear();
  rememberedParam_.clear();
  grid_.Clear();
}

void EditPageModel::Select(int index) {
  if (index < 0) return;
  const std::optional<store::ShortcutFields> found = store_.ShortcutAt(static_cast<std::size_t>(index));
  if (!found) return;
  const store::ShortcutFields& shortcut = *found;
  selected_ = index;
  pathBox_ = rememberedPath_ = shortcut.path;
  paramBox_ = rememberedParam_ = shortcut.param;
  grid_.Fill(shortcut.words);
}

CommandGrid::BoundCheck EditPageModel::boundCheck() const {
  return [this](const std::string& word) { return !store_.FindPathByCommand(word).path.empty(); };
}

bool EditPageModel::SavePathAndParams() {
  if (!selected_) return false;
  store_.EditShortcut(rememberedPath_, pathBox_, rememberedParam_, paramBox_);
  return true;
}

std::string EditPageModel::SaveCommands(bool& changed) {
  changed = false;
  if (!selected_) return {};
  if (!store::PathValid(files_, ExpandEnvironmentVariables(pathBox_, environment_))) return kIncorrectPath;
  grid_.Leave(boundCheck());  // every word looked up afresh
  GridWords words = grid_.Words();
  store_.EditCommands(rememberedPath_, rememberedParam_, words.added, words.all);
  changed = true;
  return {};
}

bool EditPageModel::Delete() {
  if (!selected_) return false;
  store_.DeleteShortcut(rememberedPath_, rememberedParam_);
  Open();
  return true;
}

void EditPageModel::Reselect() {
  if (selected_) Select(*selected_);
}

std::optional<int> EditPageModel::Find(const std::string& word) const {
  std::optional<std::size_t> position = store_.PositionOfCommand(word);
  if (!position) return std::nullopt;
  return static_cast<int>(*position);
}

}  // namespace vandrel::panel
