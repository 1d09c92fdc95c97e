#pragma once
// Command files (.rcf): groups of three lines (target path, parameters, comma-separated command words),
// each group one shortcut to add. The lines are views into the file's text: a file of 16 MB may hold
// 16 million lines, and a string or a vector entry for each would take many times the file.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vandrel {

// Larger files are refused rather than read into memory.
inline constexpr std::uint64_t kMaxCommandFileBytes = 16 * 1024 * 1024;

struct CommandGroup {
  std::string_view path;
  std::string_view param;
  std::string_view commands;
  bool operator==(const CommandGroup&) const = default;
};

using AnsiToUtf8 = std::function<std::string(std::string_view)>;

// The file's bytes as UTF-8 text, up to a zero byte: without its byte-order mark when it has one, as they
// are when they are valid UTF-8, otherwise converted from the ANSI code page. Takes the bytes so that a
// UTF-8 file is not copied.
std::string CommandFileText(std::string bytes, const AnsiToUtf8& ansiToUtf8);

// The lines of a text one after the other. Lines end at CR LF, CR or LF; a break at the very end adds no
// empty line.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text) {}
  std::optional<std::string_view> next();

 private:
  std::string_view rest_;
};

std::size_t CountLines(std::string_view text);

// The groups of a text from the top, one after the other; none when the number of lines is not a
// multiple of 3 (`valid` then says so).
class CommandGroupReader {
 public:
  explicit CommandGroupReader(std::string_view text);
  bool valid() const { return valid_; }
  std::size_t groupCount() const { return valid_ ? lineCount_ / 3 : 0; }
  std::optional<CommandGroup> next();

 private:
  LineReader lines_;
  std::size_t lineCount_;
  bool valid_;
};

}  // namespace vandrel
