#pragma once
// Line breaks for message box texts: a box grows as wide as its longest unbroken run of characters, so a
// long path would make it wider than the screen.

#include <cstddef>
#include <string>
#include <string_view>

namespace vandrel {

// `text` with a line break in every run of more than `maxRun` characters without white space: after the
// last backslash or slash that keeps the line within `maxRun`, or at `maxRun` when there is none. Counts
// and breaks whole UTF-8 characters; shorter runs and all white space stay as they are.
std::string WrapLongRuns(std::string_view text, std::size_t maxRun);

}  // namespace vandrel
