#pragma once
// The shortcut document commands.xml: UTF-8 XML whose root holds one `shortcut` record per shortcut, in the
// order they were added, each with `path`, `param` and `commands` (one `command` per word).

#include <string_view>

namespace vandrel::store {

// What start-up writes when commands.xml is missing: three lines, each ended by CR LF, plain ASCII.
inline constexpr std::string_view kNewCommandsFile =
    "<?xml version=\"1.0\" ?>\r\n"
    "<vandel xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
    " xsi:noNamespaceSchemaLocation=\"Structure.xsd\">\r\n"
    "</vandel>\r\n";

// Element names, matched exactly with their case. Reading takes the root and the records whatever their
// names; only writing uses kShortcut and kCommand.
inline constexpr std::string_view kShortcut = "shortcut";
inline constexpr std::string_view kPath = "path";
inline constexpr std::string_view kParam = "param";
inline constexpr std::string_view kCommands = "commands";
inline constexpr std::string_view kCommand = "command";

}  // namespace vandrel::store
