#include "platform/win32/StartupTrace.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/ProcessLog.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

namespace {

struct TraceClock {
  bool enabled = false;
  LARGE_INTEGER frequency{};
  LARGE_INTEGER previous{};
  double previousMs = 0;  // since the process was created
};

std::uint64_t Ticks(const FILETIME& time) {
  return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// The process's age when first asked, from its creation time (100 ns units); later steps add the
// performance counter's finer steps to it.
TraceClock StartClock() {
  TraceClock clock;
  clock.enabled = GetEnvironmentVariableW(L"VANDREL_STARTUP_TRACE", nullptr, 0) > 0;
  if (!clock.enabled) return clock;
  QueryPerformanceFrequency(&clock.frequency);
  QueryPerformanceCounter(&clock.previous);
  FILETIME created, exited, kernel, user, now;
  GetSystemTimeAsFileTime(&now);
  if (GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
    clock.previousMs = static_cast<double>(Ticks(now) - Ticks(created)) / 10000.0;
  return clock;
}

}  // namespace

void TraceStartupStep(std::wstring_view step) {
  static TraceClock clock = StartClock();
  if (!clock.enabled) return;
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  const double sinceBefore =
      static_cast<double>(counter.QuadPart - clock.previous.QuadPart) * 1000.0 / clock.frequency.QuadPart;
  clock.previous = counter;
  clock.previousMs += sinceBefore;
  wchar_t times[64];
  std::swprintf(times, 64, L"%.1f ms (+%.1f): ", clock.previousMs, sinceBefore);
  const std::wstring text = times + std::wstring(step);
  traceToDebugger(L"start-up " + text);
  ReportToLog({.kind = LogKind::StartupStep, .text = toUtf8(text)});
}

}  // namespace vandrel::win32
