#pragma once
// history.txt, the bar's history on this machine: the lines entered, most recent first, one a line, in
// UTF-8 with CR LF. Read bounded, as anyone may have written it; what does not read as a kept line is
// left out.

#include <cstdint>
#include <string>
#include <string_view>

#include "commandbar/LineHistory.h"

namespace vandrel {

inline constexpr std::string_view kHistoryFileName = "history.txt";
// Far above the most a full history takes (100 lines of 2,048 units, 3 bytes each at most).
inline constexpr std::uint64_t kHistoryFileLimit = 1 << 20;

// A line that is not UTF-8 is left out, as LineHistory leaves out what it does not keep. A byte-order
// mark before the first line is no part of it.
LineHistory HistoryFromFile(std::string_view bytes);
std::string HistoryFileBytes(const LineHistory& history);

}  // namespace vandrel
