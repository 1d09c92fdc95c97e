#pragma once
// A shortcut document of a given size on a real file, opened in a store, for the benchmarks.

#include <string>

#include "TempFolderFileSystem.h"
#include "fakes/FixedTextWidth.h"
#include "fakes/LatinCollation.h"
#include "store/ShortcutStore.h"

namespace vandrel::bench {

inline constexpr int kListWidth = 300;

inline std::string wordOf(int record, int k) {
  return "t" + std::to_string(record) + static_cast<char>('a' + k);
}

// A commands.xml as the program writes it: no indentation, every fourth shortcut with parameters.
inline std::string shortcutDocument(int count) {
  std::string xml =
      "<?xml version=\"1.0\"?><vandel xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xsi:noNamespaceSchemaLocation=\"Structure.xsd\">";
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    xml += "<shortcut><path>C:\\Program Files\\Tool " + n + "\\tool" + n + ".exe</path><param>";
    if (i % 4 == 0) xml += "--profile " + n;
    xml += "</param><commands>";
    for (int k = 0; k < 3; ++k) xml += "<command>" + wordOf(i, k) + "</command>";
    xml += "</commands></shortcut>";
  }
  return xml + "</vandel>";
}

// A store opened over a real file holding `count` shortcuts.
struct OpenStore {
  explicit OpenStore(int count) : bytes(shortcutDocument(count)) { reopen(); }
  void reopen() {
    files.replaceFile(path, bytes, false);
    store.open(path);
  }

  TempFolderFileSystem files;
  fakes::FixedTextWidth width{7};
  fakes::LatinCollation collation;
  store::ShortcutStore store{files, width, collation};
  const std::string path = files.pathOf("commands.xml");
  const std::string bytes;
};

}  // namespace vandrel::bench
