#pragma once
// A shortcut store over in-memory files, with a text width of one pixel per character and a collation
// that folds a few Latin-1 letters, for the store's tests.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "fakes/FixedTextWidth.h"
#include "fakes/LatinCollation.h"
#include "fakes/MemoryFileSystem.h"
#include "panel/ShortcutListText.h"
#include "store/ShortcutStore.h"

namespace vandrel::store::testing {

inline constexpr const char* kCommandsPath = "C:\\Users\\me\\AppData\\Roaming\\Vandrel1.0\\commands.xml";
// Wide enough that no test's words wrap.
inline constexpr int kWideList = 10000;

struct Shortcut {
  std::string path;
  std::string param;
  std::vector<std::string> words;
};

// A commands.xml as the program writes it, holding `shortcuts` in this order.
inline std::string commandsXml(const std::vector<Shortcut>& shortcuts) {
  std::string xml =
      "<?xml version=\"1.0\" ?>\r\n<vandel xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xsi:noNamespaceSchemaLocation=\"Structure.xsd\">";
  for (const Shortcut& s : shortcuts) {
    xml += "<shortcut><path>" + s.path + "</path><param>" + s.param + "</param><commands>";
    for (const std::string& word : s.words) xml += "<command>" + word + "</command>";
    xml += "</commands></shortcut>";
  }
  return xml + "</vandel>\r\n";
}

struct StoreRig {
  fakes::MemoryFileSystem files;
  fakes::FixedTextWidth width;
  fakes::LatinCollation collation;
  ShortcutStore store{files, collation};
  std::chrono::milliseconds clock{0};  // a steady clock's time

  StoreRig() = default;
  explicit StoreRig(const std::vector<Shortcut>& shortcuts) { open(commandsXml(shortcuts)); }

  void open(const std::string& fileBytes) {
    files.files[kCommandsPath] = fileBytes;
    store.open(kCommandsPath);
  }
  std::string& file() { return files.files[kCommandsPath]; }
  // A look at commands.xml after a change in its folder, and the looks that the window's timer makes
  // after it while the file settles, `clock` moving on by each wait.
  FileOnDiskCheck followFileOnDisk() {
    FileOnDiskCheck check = store.followFileOnDisk(clock);
    while (check.lookAgainIn) {
      clock += *check.lookAgainIn;
      check = store.followFileOnDisk(clock);
    }
    return check;
  }
  // The shortcut list's items, as the edit page builds them from the records.
  std::vector<std::string> items() { return panel::ShortcutListTexts(store.Shortcuts(), width, kWideList); }
  // The list items that the saved file gives when opened afresh.
  std::vector<std::string> savedItems() {
    StoreRig fresh;
    fresh.open(file());
    return fresh.items();
  }
};

}  // namespace vandrel::store::testing
