#include "panel/AddShortcutAction.h"

#include "platform/EnvironmentExpansion.h"
#include "store/PathChecks.h"

namespace vandrel::panel {

AddOutcome AddShortcutFromPage(store::ShortcutStore& store, FileSystem& files, Environment& environment,
                               const std::string& path, const std::string& param,
                               const std::vector<std::string>& words) {
  if (!store::PathValid(files, ExpandEnvironmentVariables(path, environment))) return {kIncorrectPath, false};
  if (words.empty()) return {kNoCommands, false};
  // Saved before it returns; a document that is not open raises the error that says why.
  store.AddWordsToShortcut(path, param, words);
  return {kAddingSuccessful, true};
}

}  // namespace vandrel::panel
