#include "panel/AddShortcutAction.h"

#include "store/PathChecks.h"

namespace vandrel::panel {

AddOutcome AddShortcutFromPage(store::ShortcutStore& store, FileSystem& files, const std::string& path,
                               const std::string& param, const std::vector<std::string>& words) {
  if (!store::PathValid(files, path)) return {kIncorrectPath, false};
  if (words.empty()) return {kNoCommands, false};
  // Saved before it returns; a document that is not open raises the error that says why.
  store.AddWordsToShortcut(path, param, words);
  return {kAddingSuccessful, true};
}

}  // namespace vandrel::panel
