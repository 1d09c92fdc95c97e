#pragma once
// The line the log file gets for one report: its moment in UTC to the millisecond, what kind of event
// it was, and what LoggedText keeps of its texts, with a trace's error code:
//
//   2026-12-26T03:15:00.123Z error box: Cannot open file "(withheld)". Access is denied
//   2026-12-26T03:15:00.456Z trace: CreateFileW (withheld) failed: Access is denied [error 5]
//
// A line holds no line break of its own (a box's are blanks here) and ends in CR LF; each text is cut
// to kLongestLoggedText bytes, so that a line stays far below the size of a log file.

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/LogReport.h"

namespace vandrel {

inline constexpr std::size_t kLongestLoggedText = 1000;

std::string UtcTimestamp(std::chrono::system_clock::time_point at);

// `ownFolders`: as LoggedText takes them.
std::string LogLine(const LogReport& report, const std::vector<std::string>& ownFolders);

}  // namespace vandrel
