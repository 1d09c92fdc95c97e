#pragma once
// The shortcut document commands.xml: UTF-8 XML whose root holds one `shortcut` record per shortcut, in the
// order they were added, each with `path`, `param` and `commands` (one `command` per word).

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/xml/XmlDocument.h"

namespace vandrel::store {

// What start-up writes when commands.xml is missing: three lines, each ended by CR LF, plain ASCII.
inline constexpr std::string_view kNewCommandsFile =
    "<?xml version=\"1.0\" ?>\r\n"
    "<vandel xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
    " xsi:noNamespaceSchemaLocation=\"Structure.xsd\">\r\n"
    "</vandel>\r\n";

// Largest commands.xml the program opens, and longest single text in it (a path, parameters or word, and
// as much any attribute value, comment, processing instruction or entity value): larger ones are refused
// before they are held in memory, so that no file can make the program freeze or run out of memory.
inline constexpr std::uint64_t kCommandsFileSizeLimit = 256ull << 20;
inline constexpr std::size_t kTextSizeLimit = 1u << 20;
// What the document of a file of N bytes holds, while it is parsed and after: at most 8 times N, or 64 MB
// for a file below 8 MB (xml::kMemoryFactor, xml::kMinMemoryLimit), whatever the file holds; one that
// would need more is refused as well. For the largest file that is 2 GB. The texts that lookups read and
// that are spread over several nodes (split by a comment, say) are joined once each, which adds at most
// the file's texts once more; the index and the word lists come beside it.
static_assert(std::max<std::uint64_t>(xml::kMinMemoryLimit, xml::kMemoryFactor* kCommandsFileSizeLimit) <=
                  2ull << 30,
              "the document of the largest file holds at most 2 GB");

// `bytes`, read from `path`, as the document every reading of commands.xml makes: the store's opens and
// reloads, and start-up's look at the copies a missing or damaged file may be restored from, so that a
// copy put in place is one the store opens. Comments and processing instructions are kept, so that a save
// does not lose those of a hand-edited file. Raises xml::ParseError for bytes that are not a well-formed
// document within the limits above, and vandrel::Error naming `path` when memory runs out.
xml::Document ParseCommandsFile(const std::string& path, std::string bytes);

// Element names, matched exactly with their case. Reading takes the root and the records whatever their
// names; only writing uses kShortcut and kCommand.
inline constexpr std::string_view kShortcut = "shortcut";
inline constexpr std::string_view kPath = "path";
inline constexpr std::string_view kParam = "param";
inline constexpr std::string_view kCommands = "commands";
inline constexpr std::string_view kCommand = "command";

}  // namespace vandrel::store
