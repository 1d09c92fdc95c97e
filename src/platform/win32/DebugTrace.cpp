#include "platform/win32/DebugTrace.h"

#include <windows.h>

#include <string>

#include "platform/ProcessLog.h"
#include "platform/win32/SystemMessage.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

namespace {

void trace(std::wstring_view what, std::wstring_view subject, std::string_view reason, unsigned long error) {
  std::wstring line(what);
  if (!subject.empty()) line.append(L" ").append(subject);
  line.append(L" failed: ").append(toUtf16(reason));
  traceToDebugger(line);
  ReportToLog({.kind = LogKind::Trace,
               .text = toUtf8(what),
               .reason = std::string(reason),
               .subject = toUtf8(subject),
               .systemCode = error});
}

}  // namespace

void traceToDebugger(std::wstring_view line) {
  OutputDebugStringW((L"Vandel: " + std::wstring(line) + L"\n").c_str());
}

void traceProblem(std::wstring_view what, std::string_view reason) { trace(what, {}, reason, 0); }

void traceFailure(std::wstring_view what, unsigned long error) {
  trace(what, {}, systemMessage(error), error);
}

void traceFailure(std::wstring_view what, std::wstring_view subject, unsigned long error) {
  trace(what, subject, systemMessage(error), error);
}

bool traced(bool succeeded, std::wstring_view what) {
  if (!succeeded) traceFailure(what, GetLastError());
  return succeeded;
}

}  // namespace vandrel::win32
