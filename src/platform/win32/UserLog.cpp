#include "platform/win32/UserLog.h"

#include <windows.h>

#include <chrono>
#include <string>

#include "platform/LogPlace.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {
namespace {

// Finding the folder loads the shell, which the bar does not need to be ready: the first write waits
// until the start is well over.
constexpr std::chrono::seconds kFirstWrite{2};

}  // namespace

UserLog::UserLog()
    : log_({.files = files_,
            .findPlace = [this] { return LogPlaceOf(folders_); },
            .traceFailure = [](const std::string& failure) { traceToDebugger(toUtf16(failure)); },
            .firstWrite = kFirstWrite}),
      installed_(log_) {}

void LogProgramStart() {
  ReportToLog(
      {.kind = LogKind::Start, .text = "Vandrel 1.001, process " + std::to_string(GetCurrentProcessId())});
}

}  // namespace vandrel::win32
