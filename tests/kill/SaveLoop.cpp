// The program that the kill test saves with and kills (kill-test.sh):
//   SaveLoop seed FOLDER COUNT   writes FOLDER\commands.xml with COUNT records
//   SaveLoop loop FOLDER         starts as the program does ("start N": N records), then adds one
//                                record after another, each saved before "saved N" is printed
//   SaveLoop check FOLDER N      after a kill: commands.xml is there, reads, and holds the records of
//                                the last printed save or of the one after it; the next start then
//                                keeps them all and leaves none of our temporary files
// Record k has the path C:\kill\k and the word wk, so any document is checked by its record count alone.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fakes/LatinCollation.h"
#include "platform/Error.h"
#include "platform/TemporaryName.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32FileSystem.h"
#include "store/DataFolderRecovery.h"
#include "store/ShortcutStore.h"
#include "store/xml/XmlDocument.h"

namespace {

using namespace vandrel;

struct Store {
  win32::Win32FileSystem files;
  fakes::LatinCollation collation;
  store::ShortcutStore shortcuts{files, collation};
};

std::string recordPath(int k) { return "C:\\kill\\" + std::to_string(k); }

void addRecord(store::ShortcutStore& shortcuts, int k) {
  shortcuts.AddShortcut(recordPath(k), "", {"w" + std::to_string(k)});
}

// The number of records when they are exactly records 0, 1, ...; -1 (with the reason printed) otherwise.
int consistentRecords(store::ShortcutStore& shortcuts) {
  const std::vector<store::ShortcutFields> records = shortcuts.Shortcuts();
  for (std::size_t k = 0; k < records.size(); ++k) {
    const std::string& path = records[k].path;
    if (path != recordPath(static_cast<int>(k))) {
      std::printf("torn: record %zu reads \"%s\"\n", k, path.substr(0, 40).c_str());
      return -1;
    }
  }
  return static_cast<int>(records.size());
}

// Written as text in one save: adding the records one by one would save 2,000 times.
int seed(const std::string& folder, int count) {
  std::string document = "<?xml version=\"1.0\"?><vandel>";
  for (int k = 0; k < count; ++k)
    document += "<shortcut><path>" + recordPath(k) + "</path><param></param><commands><command>w" +
                std::to_string(k) + "</command></commands></shortcut>";
  document += "</vandel>";
  win32::Win32FileSystem files;
  files.replaceFile(folder + "commands.xml", document, false);
  return 0;
}

int loop(const std::string& folder) {
  Store s;
  store::RecoverCommandsFile(s.files, folder, folder + "commands.xml");
  s.shortcuts.open(folder + "commands.xml");
  store::RemoveOurTemporaryFiles(s.files, folder);
  int count = consistentRecords(s.shortcuts);
  if (count < 0) return 1;
  std::printf("start %d\n", count);
  std::fflush(stdout);
  for (;;) {
    addRecord(s.shortcuts, count++);
    std::printf("saved %d\n", count);
    std::fflush(stdout);
  }
}

int ourTemporaryFiles(win32::Win32FileSystem& files, const std::string& folder) {
  int found = 0;
  for (const FolderEntry& entry : files.listFolder(folder))
    for (const char* saved : {"commands.xml", "commands.xml.bak"})
      if (IsTemporaryNameOf(entry.name, saved)) ++found;
  return found;
}

// Prints one line: "whole N", "lost ...", or "torn ...", and the temporary files left behind.
int check(const std::string& folder, int confirmed) {
  Store s;
  const std::string commandsPath = folder + "commands.xml";
  const std::optional<std::string> bytes = s.files.readFile(commandsPath);
  const int leftovers = ourTemporaryFiles(s.files, folder);
  if (!bytes) {
    std::printf("lost: commands.xml is missing (%d temporary files)\n", leftovers);
    return 1;
  }
  try {
    xml::Document::parse(*bytes);
  } catch (const xml::ParseError& error) {
    std::printf("torn: %s (%d temporary files)\n", error.what(), leftovers);
    return 1;
  }
  // The next start.
  store::RecoverCommandsFile(s.files, folder, commandsPath);
  s.shortcuts.open(commandsPath);
  store::RemoveOurTemporaryFiles(s.files, folder);
  const int count = consistentRecords(s.shortcuts);
  if (count < 0) return 1;
  if (count != confirmed && count != confirmed + 1) {
    std::printf("lost: %d records, the last save printed %d\n", count, confirmed);
    return 1;
  }
  if (const int left = ourTemporaryFiles(s.files, folder)) {
    std::printf("lost: %d temporary files still there after the next start\n", left);
    return 1;
  }
  std::printf("whole %d (%d temporary files before the next start)\n", count, leftovers);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) return 2;
  const std::wstring mode = argv[1];
  std::string folder = win32::toUtf8(argv[2]);
  if (folder.back() != '\\') folder += '\\';
  try {
    if (mode == L"seed" && argc == 4) return seed(folder, _wtoi(argv[3]));
    if (mode == L"loop") return loop(folder);
    if (mode == L"check" && argc == 4) return check(folder, _wtoi(argv[3]));
  } catch (const Error& error) {
    std::printf("error: %s\n", error.what());
    return 1;
  }
  return 2;
}
