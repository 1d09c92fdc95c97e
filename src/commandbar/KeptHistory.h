#pragma once
// The bar's history as this machine keeps it: history.txt in the local application-data folder
// (%LOCALAPPDATA%\Vandrel1.0\), which no sync engine carries, read at its first use and saved whole after
// each line entered. The setting VandrelHistory "0" keeps none. A file that cannot be read or saved is
// traced, and the bar goes on with what it has.

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "commandbar/LineHistory.h"
#include "platform/ports/FileSystem.h"
#include "platform/ports/KnownFolders.h"
#include "platform/ports/Registry.h"

namespace vandrel {

struct KeptHistoryArgs {
  FileSystem& files;
  Registry& registry;
  KnownFolders& knownFolders;
  // `what` names what failed, `reason` why.
  std::function<void(std::string_view what, std::string_view reason)> traceProblem;
};

class KeptHistory {
 public:
  explicit KeptHistory(KeptHistoryArgs args) : args_(std::move(args)) {}

  // Empty when the setting keeps none.
  const LineHistory& history();
  // False when the setting keeps none, or the machine has no local folder to keep it in.
  bool keeps();
  // A line entered with Enter, as typed.
  void entered(const std::u16string& line);
  // Forgets every line, the file's too, also when the setting keeps none.
  void clear();

 private:
  // The setting and the file, at the first use.
  void load();
  void save();

  KeptHistoryArgs args_;
  bool loaded_ = false;
  bool keeps_ = false;
  std::string folder_;  // with its trailing backslash; empty: nowhere to keep it
  LineHistory history_;
};

}  // namespace vandrel
