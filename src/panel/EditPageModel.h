#pragma once
// The edit page's state and actions: the shortcuts as the list shows them, the selected entry and the
// shortcut it stands for (remembered at selection, so the boxes may be overwritten freely), the command
// grid, and saving, deleting and finding through the store. Path, parameters and words come from the
// records, never from reading the list's texts back.

#include <optional>
#include <string>
#include <vector>

#include "panel/CommandGrid.h"
#include "platform/ports/Environment.h"
#include "platform/ports/FileSystem.h"
#include "store/ShortcutStore.h"

namespace vandrel::panel {

class EditPageModel {
 public:
  EditPageModel(store::ShortcutStore& store, FileSystem& files, Environment& environment)
      : store_(store), files_(files), environment_(environment) {}

  // Opening the page: nothing selected, boxes and grid empty.
  void Open();

  // Selecting entry `index` fills the boxes and the grid and remembers the shortcut.
  void Select(int index);
  std::optional<int> selected() const { return selected_; }
  const std::string& pathBox() const { return pathBox_; }
  const std::string& paramBox() const { return paramBox_; }
  void setPathBox(std::string text) { pathBox_ = std::move(text); }
  void setParamBox(std::string text) { paramBox_ = std::move(text); }
  CommandGrid& grid() { return grid_; }
  CommandGrid::BoundCheck boundCheck() const;

  // Each returns whether the store was asked for the change (its notice then refills the list); the page
  // then selects the same entry again (Reselect).
  bool SavePathAndParams();
  // "Incorrect path!" when the path box holds no valid path; empty otherwise.
  std::string SaveCommands(bool& changed);
  // After the user confirmed; empties the boxes and the grid and leaves nothing selected. False when
  // nothing was selected.
  bool Delete();
  void Reselect();

  // The entry of the shortcut that owns `word`; nothing when none does.
  std::optional<int> Find(const std::string& word) const;

 private:
  store::ShortcutStore& store_;
  FileSystem& files_;
  Environment& environment_;  // the path is checked with its variables expanded
  std::optional<int> selected_;
  std::string pathBox_, paramBox_;
  std::string rememberedPath_, rememberedParam_;
  CommandGrid grid_;
};

}  // namespace vandrel::panel
