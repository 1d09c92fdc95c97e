// Any bytes, as a command file: the text splits into lines that cover it whole (each line starts where
// the break before it ends, and a break is CR LF, CR or LF), the groups are those lines by three, and
// the word filter takes any text. The download mark has a target of its own (DownloadMarkFuzz).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "commandbar/BuiltInClaims.h"
#include "session/CommandFile.h"
#include "text/LineReader.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The length of the break at `at`, which must be one.
std::size_t BreakAt(std::string_view text, std::size_t at) {
  Check(at < text.size() && (text[at] == '\r' || text[at] == '\n'));
  return text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string text =
      vandrel::CommandFileText(bytes, [](std::string_view ansi) { return std::string(ansi); });
  Check(text.find('\0') == std::string::npos);

  std::size_t at = 0, lines = 0;
  for (vandrel::LineReader reader(text); std::optional<std::string_view> line = reader.next(); ++lines) {
    Check(line->data() == text.data() + at);
    Check(line->find_first_of("\r\n") == std::string_view::npos);
    at += line->size();
    if (at < text.size()) at += BreakAt(text, at);
    vandrel::ClaimedByBuiltInRule(*line);
  }
  Check(at == text.size());
  Check(lines == vandrel::CountLines(text));

  vandrel::CommandGroupReader groups(text);
  Check(groups.valid() == (lines % 3 == 0));
  std::size_t count = 0;
  while (std::optional<vandrel::CommandGroup> group = groups.next()) {
    Check(group->path.data() >= text.data() &&
          group->commands.data() + group->commands.size() <= text.data() + text.size());
    ++count;
  }
  Check(count == (groups.valid() ? lines / 3 : 0));
  return 0;
}
