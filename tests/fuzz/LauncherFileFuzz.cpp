// Any text, as a launcher's file: the INI reader gives its values in the order of their lines or names the
// line that does not read, and the import either reads entries whose words and targets a command file
// can hold or refuses the file with a reason; nothing else escapes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "session/LauncherFile.h"
#include "text/IniText.h"
#include "text/LineReader.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool HoldsBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::size_t lines = vandrel::CountLines(text);
  try {
    std::size_t last = 0;
    for (const vandrel::IniValue& value : vandrel::ReadIniText(text)) {
      Check(value.line > last && value.line <= lines);
      Check(!value.section.empty() && !value.key.empty());
      last = value.line;
    }
  } catch (const vandrel::IniError& error) {
    Check(error.line() >= 1 && error.line() <= lines);
  }
  try {
    const vandrel::LauncherFileContent content = vandrel::ReadLauncherFile(text);
    Check(!content.kind.empty());
    for (const vandrel::LauncherShortcut& shortcut : content.shortcuts) {
      Check(!shortcut.word.empty() && !shortcut.path.empty());
      Check(shortcut.word.find(',') == std::string::npos);
      Check(!HoldsBreak(shortcut.word) && !HoldsBreak(shortcut.path) && !HoldsBreak(shortcut.param));
    }
  } catch (const vandrel::LauncherFileRefused& refused) {
    Check(std::string_view(refused.what()).find("It is none of the files") != std::string_view::npos);
  }
  return 0;
}
