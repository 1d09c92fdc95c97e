// Any bytes as notes.txt: the notes read from them are lines without a break, in UTF-8; the file the
// notes page writes of them reads back as the same lines and is written again byte for byte; and the
// memo that shows them, saved unchanged, writes that same file. The same bytes as what a user typed
// into the memo: the file saved of it reads back as the same lines.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fakes/Latin1CodePage.h"
#include "panel/NotesFile.h"
#include "text/Utf8Text.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vandrel::fakes::Latin1CodePage ansi;
  const std::vector<std::string> lines =
      vandrel::panel::NotesFromFile(std::string(reinterpret_cast<const char*>(data), size), ansi);
  for (const std::string& line : lines) {
    Check(line.find_first_of("\r\n") == std::string::npos);
    Check(vandrel::IsUtf8(line));
  }
  const std::string written = vandrel::panel::NotesFileBytes(lines, ansi);
  Check(vandrel::panel::NotesFromFile(written, ansi) == lines);
  Check(vandrel::panel::NotesFileBytes(vandrel::panel::NotesFromFile(written, ansi), ansi) == written);
  const std::string memo = vandrel::panel::JoinLines(lines);
  Check(vandrel::panel::NotesFileBytes(vandrel::panel::SplitLines(memo), ansi) == written);

  const std::vector<std::string> typed = vandrel::panel::SplitLines(
      vandrel::WellFormedUtf8(std::string(reinterpret_cast<const char*>(data), size)));
  Check(vandrel::panel::NotesFromFile(vandrel::panel::NotesFileBytes(typed, ansi), ansi) == typed);
  return 0;
}
