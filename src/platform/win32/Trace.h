#pragma once
// The one path for Win32 failures that the user is not told about: each is written to the debugger
// output (under Wine: WINEDEBUG=+debugstr) with the call and the system's text for its error.

namespace vandrel::win32 {

// `call`: the function that failed, as "SetTimer". The error is GetLastError's.
void TraceFailure(const char* call);
// For calls that return their error code instead of setting the last error (the registry functions).
void TraceFailure(const char* call, unsigned long errorCode);

// For calls whose failure is traced and then borne: `Traced(SetWindowPos(...), "SetWindowPos")`.
inline bool Traced(bool succeeded, const char* call) {
  if (!succeeded) TraceFailure(call);
  return succeeded;
}

}  // namespace vandrel::win32
