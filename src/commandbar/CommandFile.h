#pragma once
// Command files (.rcf): groups of three lines (target path, parameters, comma-separated command words),
// each group one shortcut to add.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

// Larger files are refused rather than read into memory.
inline constexpr std::uint64_t kMaxCommandFileBytes = 16 * 1024 * 1024;

struct CommandGroup {
  std::string path;
  std::string param;
  std::string commands;
  bool operator==(const CommandGroup&) const = default;
};

using AnsiToUtf8 = std::function<std::string(std::string_view)>;

// The file's bytes as UTF-8 text, up to a zero byte: without its byte-order mark when it has one, as they
// are when they are valid UTF-8, otherwise converted from the ANSI code page.
std::string CommandFileText(std::string_view bytes, const AnsiToUtf8& ansiToUtf8);

// Lines end at CR LF, CR or LF; a break at the very end adds no empty line.
std::vector<std::string> CommandFileLines(std::string_view text);

// The groups from the top; nothing when the number of lines is not a multiple of 3.
std::optional<std::vector<CommandGroup>> CommandGroups(const std::vector<std::string>& lines);

}  // namespace vandrel
