#pragma once
// The shortcut document commands.xml: UTF-8 XML whose root holds one `shortcut` record per shortcut, in the
// order they were added, each with `path`, `param` and `commands` (one `command` per word).

#include <cstdint>
#include <string_view>

namespace vandrel::store {

// What start-up writes when commands.xml is missing: three lines, each ended by CR LF, plain ASCII.
inline constexpr std::string_view kNewCommandsFile =
    "<?xml version=\"1.0\" ?>\r\n"
    "<vandel xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
    " xsi:noNamespaceSchemaLocation=\"Structure.xsd\">\r\n"
    "</vandel>\r\n";

// Largest commands.xml the program opens, and longest single text in it: larger ones are refused before
// they are held in memory, so that no file can make the program freeze or run out of memory.
inline constexpr std::uint64_t kCommandsFileSizeLimit = 256ull << 20;
inline constexpr std::size_t kTextSizeLimit = 1u << 20;

// Element names, matched exactly with their case. Reading takes the root and the records whatever their
// names; only writing uses kShortcut and kCommand.
inline constexpr std::string_view kShortcut = "shortcut";
inline constexpr std::string_view kPath = "path";
inline constexpr std::string_view kParam = "param";
inline constexpr std::string_view kCommands = "commands";
inline constexpr std::string_view kCommand = "command";

}  // namespace vandrel::store
