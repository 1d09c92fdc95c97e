#pragma once
// A failed call that the user is not told about goes to the debugger's output, with the system's reason.

namespace vandrel::win32 {

// `call` names what failed; the reason is GetLastError's (or `errorCode` when given).
void TraceFailure(const char* call);
void TraceFailure(const char* call, unsigned long errorCode);

}  // namespace vandrel::win32
