#pragma once
// Command files (.rcf): groups of three lines (target path, parameters, comma-separated command words),
// each group one shortcut to add. The groups are views into the file's text, as LineReader gives its lines.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/LineReader.h"
#include "text/TextFileBytes.h"

namespace vandrel {

// Larger files are refused rather than read into memory.
inline constexpr std::uint64_t kMaxCommandFileBytes = 16 * 1024 * 1024;

struct CommandGroup {
  std::string_view path;
  std::string_view param;
  std::string_view commands;
  bool operator==(const CommandGroup&) const = default;
};

// The file's bytes as UTF-8 text (see TextFromFileBytes), up to a zero byte.
std::string CommandFileText(std::string bytes, const AnsiToUtf8& ansiToUtf8);

// The groups of a text from the top, one after the other; none when the number of lines is not a
// multiple of 3 (`valid` then says so).
class CommandGroupReader {
 public:
  explicit CommandGroupReader(std::string_view text);
  bool valid() const { return valid_; }
  std::optional<CommandGroup> next();

 private:
  LineReader lines_;
  bool valid_;
};

}  // namespace vandrel
