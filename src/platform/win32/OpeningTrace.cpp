#include "platform/win32/OpeningTrace.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/win32/DebugTrace.h"

namespace vandrel::win32 {

namespace {

struct OpeningClock {
  bool enabled = GetEnvironmentVariableW(L"VANDREL_OPENING_TRACE", nullptr, 0) > 0;
  LARGE_INTEGER frequency{};
  LARGE_INTEGER begun{};
  DWORD queuedMs = 0;
};

OpeningClock& Clock() {
  static OpeningClock clock;
  return clock;
}

}  // namespace

void TraceOpeningBegin() {
  OpeningClock& clock = Clock();
  if (!clock.enabled) return;
  QueryPerformanceFrequency(&clock.frequency);
  QueryPerformanceCounter(&clock.begun);
  // Both in the same millisecond ticks; the message's time is when it was posted.
  clock.queuedMs = GetTickCount() - static_cast<DWORD>(GetMessageTime());
}

void TraceOpeningStep(std::wstring_view step) {
  const OpeningClock& clock = Clock();
  if (!clock.enabled || clock.frequency.QuadPart == 0) return;
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  const double sinceBegun =
      static_cast<double>(now.QuadPart - clock.begun.QuadPart) * 1000.0 / clock.frequency.QuadPart;
  wchar_t times[64];
  std::swprintf(times, 64, L"%.2f ms (queued %lu): ", sinceBegun, clock.queuedMs);
  traceToDebugger(L"opening " + std::wstring(times) + std::wstring(step));
}

}  // namespace vandrel::win32
