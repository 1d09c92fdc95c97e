#include "panel/AddShortcutAction.h"

#include "store/PathChecks.h"

namespace vandrel::panel {

AddOutcome AddShortcutFromPage(store::ShortcutStore& store, FileSystem& files, const std::string& path,
                               const std::string& param, const std::vector<std::string>& words) {
  if (!store::PathValid(files, path)) return {kIncorrectPath, false};
  if (words.empty()) return {kNoCommands, false};
  // Each operation saves the document itself before it returns.
  const bool added = store.ShortcutExists(path, param) ? store.AddCommands(path, param, words)
                                                       : store.AddShortcut(path, param, words);
  return {added ? kAddingSuccessful : "", true};
}

}  // namespace vandrel::panel
