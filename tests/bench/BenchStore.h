#pragma once
// A shortcut document of a given size on a real file, opened in a store, for the benchmarks.

#include <string>

#include "CommandsXml.h"
#include "TempFolderFileSystem.h"
#include "fakes/FixedTextWidth.h"
#include "fakes/LatinCollation.h"
#include "store/ShortcutStore.h"

namespace vandrel::bench {

// A store opened over a real file holding `count` shortcuts.
struct OpenStore {
  explicit OpenStore(int count) : bytes(commandsXml(count)) { reopen(); }
  void reopen() {
    files.replaceFile(path, bytes, false);
    store.open(path);
  }

  TempFolderFileSystem files;
  fakes::FixedTextWidth width{7};
  fakes::LatinCollation collation;
  store::ShortcutStore store{files, collation};
  const std::string path = files.pathOf("commands.xml");
  const std::string bytes;
};

}  // namespace vandrel::bench
