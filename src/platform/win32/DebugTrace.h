#pragma once
// The trace of a failed call that the program goes on without: OutputDebugStringW, which a debugger
// shows, and Wine 8 prints on its warn+seh channel, and the log a user can send (ReportToLog). It is the
// one path for every failed Win32 call that the user is not told about. `what` names the call and what
// it was for, never a value: a path goes in `subject`, which the log names only when it is one of the
// program's own files.

#include <string_view>

namespace vandrel::win32 {

// "Vandel: <what> failed: <system message>", for the error code `error`.
void traceFailure(std::wstring_view what, unsigned long error);
// "Vandel: <what> <subject> failed: <system message>".
void traceFailure(std::wstring_view what, std::wstring_view subject, unsigned long error);

// "Vandel: <what> failed: <reason>", for a failure the program's own code describes.
void traceProblem(std::wstring_view what, std::string_view reason);

// For calls whose failure is traced and then borne: `traced(SetWindowPos(...), L"SetWindowPos")`, with
// GetLastError's code.
bool traced(bool succeeded, std::wstring_view what);

// To the debugger output alone, for what the log cannot take: its own failures.
void traceToDebugger(std::wstring_view line);

}  // namespace vandrel::win32
